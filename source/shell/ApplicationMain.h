// ApplicationMain: the start-up order. main registers the creation step and runs it; create
// builds the engine application, registers the fonts and asset libraries, writes the
// application description, opens the window, queues the libraries on the preloader and runs the
// application loop; start (on the preloader's completion) adds the root object Main.
#pragma once

#include <memory>

#include "platform/lime/app/EngineOptions.h"
#include "platform/lime/ui/WindowAttributes.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace lime {
class Application;
}
namespace openfl {
class Application;
class Stage;
}  // namespace openfl

class ApplicationMain {
    RT_STATIC_CLASS(ApplicationMain, "ApplicationMain")

    // How the engine runs (window, audio, clock, …), as the process entry read it from the
    // engine's command line; create builds the application with it.
    static lime::EngineOptions engineOptions;
    // The application create built; kept for the run.
    static std::shared_ptr<openfl::Application> app;
    // The application loop's result, once create's loop has ended.
    static int exitCode;

    // Registers create as the creation step of "Veldor Engine" and calls it with no config.
    static void main();
    // The start-up steps, then the application loop (see the class comment). [config] is an
    // optional record of window-attribute overrides and a manifest rootPath (null at start-up).
    static void create(const rt::Value& config);
    // Called once, when the preloader completes, with the window's stage.
    static void start(const std::shared_ptr<openfl::Stage>& stage);

    // The application description in its order: build, company, file, name, packageName, version.
    static void writeMetadata(lime::Application& application);
    // The window's attributes with every field of [config] that names an attribute (or, failing
    // that, a context attribute) applied over them.
    static lime::WindowAttributes windowAttributes(const rt::Value& config);
};
