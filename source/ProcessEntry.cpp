// Process entry: registers the class lists of every layer, reads the engine's command line and
// runs the application loop with the game object on its stage until the application exits.
#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/backend/WindowBackend.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/FlxState.h"
#include "platform/lime/system/CommandLine.h"
#include "platform/lime/system/System.h"
#include "platform/lime/utils/Preloader.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Application.h"
#include "platform/openfl/display/Stage.h"
#include "source/GameClasses.h"

namespace {
// The first screen until the game's title screen exists: an empty state.
flixel::FlxStateRef makeFirstState() { return std::make_shared<flixel::FlxState>(); }
}  // namespace

int main(int argc, char** argv) {
    platform::registerClasses();
    registerGameClasses();

    std::vector<std::string_view> args(argv + 1, argv + argc);
    auto parsed = lime::parseCommandLine(args);
    if (!parsed.ok()) {
        fmt::print(stderr, "{}\n", parsed.error());
        return 2;
    }
    lime::EngineOptions options = parsed.value();
    if (options.video == lime::VideoBackend::Window && !backend::hasDisplay()) {
        fmt::print(stderr, "no display ($DISPLAY and $WAYLAND_DISPLAY are unset); run with --headless\n");
        return 1;
    }

    auto app = std::make_shared<openfl::Application>(options);
    lime::WindowAttributes attributes;
    attributes.width = 1280;
    attributes.height = 720;
    attributes.frameRate = 24;
    attributes.title = "Tunekonight : Veldor Engine";
    lime::System::__parseArguments(attributes);
    if (!app->createWindow(attributes)) return app->exitCode();

    app->preloader->onComplete.push_back([] {
        auto game = std::make_shared<flixel::FlxGame>(1280, 720, makeFirstState, 1, 60, 60, true, false);
        openfl::Lib::current()->addChild(game);
    });
    app->preloader->load();
    int code = app->exec();
    lime::System::exit(code);
    return code;
}
