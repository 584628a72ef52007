/*
 * Builds one application object, runs its loop to the end and turns the loop's result into the
 * process exit code. Control reaches the game indirectly: create hands start to the preloader as a
 * completion callback, then stays inside the loop until the run is over. The statics app and
 * exitCode carry the state between these steps. The manifest lists must be filled before they are
 * queued, and the callback attached before loading starts.
 */
#include "source/shell/ApplicationMain.h"

#include "platform/lime/system/System.h"
#include "platform/lime/ui/Window.h"
#include "platform/lime/utils/Preloader.h"
#include "platform/openfl/display/Application.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/events/Event.h"
#include "platform/openfl/events/FullScreenEvent.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ContentErrorReturn.h"
#include "source/shell/Main.h"
#include "source/shell/ManifestResources.h"

lime::EngineOptions ApplicationMain::engineOptions;
std::shared_ptr<openfl::Application> ApplicationMain::app;
int ApplicationMain::exitCode = 0;

void ApplicationMain::main() {
    // Registration comes first because create does not return until the application loop has
    // ended.
    lime::System::__registerEntryPoint("Veldor Engine", [] { create(rt::Value()); });
    create(rt::Value());
}

void ApplicationMain::writeMetadata(lime::Application& application) {
    auto& meta = application.meta;
    meta.set("build", "810");
    meta.set("company", "Veldor Team");
    meta.set("file", "Veldor Engine");
    meta.set("name", "Tunekonight : Veldor Engine");
    meta.set("packageName", "org.veldor.tunekonight");
    meta.set("version", "0.2.8");
}

lime::WindowAttributes ApplicationMain::windowAttributes(const rt::Value& config) {
    lime::WindowAttributes a;
    a.allowHighDPI = false;
    a.alwaysOnTop = false;
    a.borderless = false;
    a.frameRate = 24;  // until the game object sets the stage to its draw rate
    a.fullscreen = false;
    a.height = 720;
    a.hidden = false;
    a.maximized = false;
    a.minimized = false;
    a.parameters = rt::Value::map();
    a.resizable = true;
    a.title = "Tunekonight : Veldor Engine";
    a.width = 1280;
    a.x = std::nullopt;
    a.y = std::nullopt;
    a.context = lime::RenderContextAttributes{};
    a.context.antialiasing = 0;
    a.context.background = 0;
    a.context.colorDepth = 32;
    a.context.depth = true;
    a.context.hardware = true;
    a.context.stencil = true;
    a.context.type = std::nullopt;
    a.context.vsync = false;
    // Overrides go on last, over a complete set of defaults, so a partial config works: one
    // holding only width 640 gives a window of 640 by 720.
    if (!config.isNull())
        for (const std::string& name : rt::fields(config)) a.set(name, rt::getField(config, name));
    return a;
}

void ApplicationMain::create(const rt::Value& config) {
    app = std::make_shared<openfl::Application>(engineOptions);
    // Must run before the two preload lists are dereferenced further down.
    ManifestResources::init(config);
    writeMetadata(*app);

    if (!app->window()) {
        lime::WindowAttributes attributes = windowAttributes(config);
        // Parsed after the config is merged, so it works on the final attributes just before the
        // window is made.
        lime::System::__parseArguments(attributes);
        app->createWindow(attributes);  // a device that cannot open ends the loop with code 1
    }

    // The callback is held by the preloader, which is reached through the application. Capturing
    // app strongly would form a cycle that keeps the application alive.
    std::weak_ptr<openfl::Application> weakApp = app;
    app->preloader->onComplete.push_back([weakApp] {
        if (auto a = weakApp.lock()) start(a->stage());
    });
    for (const rt::Value& library : *ManifestResources::preloadLibraries) app->preloader->addLibrary(library);
    for (const rt::Value& name : *ManifestResources::preloadLibraryNames) app->preloader->addLibraryName(name.asString());
    app->preloader->load();

    // A content failure on the way into a song goes back to the menu it was chosen from.
    exitCode = ContentErrorReturn::exec(*app);
    // The loop ends only on an exit request, whose listeners have run already; ask again only
    // if the loop ended some other way, so the exit listeners never run twice.
    if (!app->isExiting()) lime::System::exit(exitCode);
}

void ApplicationMain::start(const std::shared_ptr<openfl::Stage>& stage) {
    // The root object is added before the events below go out, so listeners it registers on the
    // stage can hear them. It is added even when there is no stage.
    Main::main();
    if (!stage) return;
    openfl::Event resize(openfl::Event::RESIZE, false, false);
    stage->dispatchEvent(resize);
    // With the default attributes the window is not full screen, so only the resize event is sent.
    if (stage->window && stage->window->getFullscreen()) {
        openfl::FullScreenEvent full(openfl::FullScreenEvent::FULL_SCREEN, false, false, true, true);
        stage->dispatchEvent(full);
    }
}

#include "runtime/reflect/ClassBuilder.h"

void ApplicationMain::reflect(rt::ClassBuilder<ApplicationMain>& c) {
    // The default lets a call by name leave out the config, which then arrives as null.
    c.staticMethod("main", &ApplicationMain::main)
        .staticMethod("create", &ApplicationMain::create, rt::defaults(rt::Value()))
        .staticMethod("start", &ApplicationMain::start);
}
