#include "source/shell/ContentErrorReturn.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/lime/app/Application.h"
#include "runtime/log/CrashHandler.h"
#include "runtime/log/Log.h"
#include "source/editors/ChartingState.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/StoryMenuState.h"
#include "source/shell/ContentError.h"

namespace {

// The screens between a song menu and the song, the song itself and the chart editor's test play:
// a failure there goes back to the song menu seen last.
constexpr const char* kSongScreens[] = {"PlayState", "LoadingState", "editors.EditorPlayState"};

struct Seen {
    // The screen current at the end of the last completed frame.
    std::weak_ptr<flixel::FlxState> screen;
    // The class name of the last song menu current at the end of a frame; empty before any.
    std::string songMenu;
    // A return was asked for and no frame has completed since.
    bool returning = false;
};

Seen& seen() {
    static Seen s;
    return s;
}

template <std::size_t N>
bool listed(const char* const (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// A fresh copy of the song menu [name] (one of kSongMenus).
flixel::FlxStateRef makeSongMenu(std::string_view name) {
    if (name == "StoryMenuState") return std::make_shared<StoryMenuState>();
    if (name == "FreeplayState") return std::make_shared<FreeplayState>();
    if (name == "editors.ChartingState") return std::make_shared<editors::ChartingState>();
    return nullptr;
}

}  // namespace

int ContentErrorReturn::exec(lime::Application& app) {
    while (!app.isExiting()) step(app);
    // No frame more: this puts the frame still waiting in the window on screen, as exec does.
    app.run(0);
    return app.exitCode();
}

void ContentErrorReturn::step(lime::Application& app) {
    try {
        app.step();
    } catch (const ContentError& error) {
        if (!recover(error)) throw;
        return;
    }
    noteFrame();
}

void ContentErrorReturn::noteFrame() {
    Seen& s = seen();
    s.returning = false;
    auto screen = flixel::FlxG::state();
    s.screen = screen;
    if (!screen) return;
    std::string name = flixel::FlxG::classNameOf(*screen);
    if (listed(kSongMenus, name)) s.songMenu = std::move(name);
}

std::string ContentErrorReturn::returnTarget() {
    const Seen& s = seen();
    if (s.returning) return {};
    auto screen = flixel::FlxG::state();
    if (!screen) return {};
    const std::string name = flixel::FlxG::classNameOf(*screen);
    if (listed(kSongMenus, name)) {
        // A menu that has run a frame fails in its own update: back to a fresh copy of it. One
        // that failed in its first frame would fail again: back to the song menu before it.
        if (s.screen.lock() == screen) return name;
        return s.songMenu != name ? s.songMenu : std::string();
    }
    return listed(kSongScreens, name) ? s.songMenu : std::string();
}

bool ContentErrorReturn::recover(const ContentError& error) {
    const std::string target = returnTarget();
    if (target.empty()) return false;
    flixel::FlxStateRef menu = makeSongMenu(target);
    if (!menu) return false;
    rt::reportError(error);
    RT_LOG("content error: back to {}", target);
    seen().returning = true;
    flixel::FlxG::switchState(std::move(menu));
    return true;
}

void ContentErrorReturn::reset() { seen() = Seen{}; }
