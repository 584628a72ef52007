/*
 * Brings the process up in a fixed order, from signal handlers through class registration to the
 * application, and turns every outcome that returns into an exit code.
 */
#include "source/shell/ProcessMain.h"

#include <fmt/format.h>

#include "platform/PlatformClasses.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/flixel/ui/filebrowser/InGameFileBrowser.h"
#include "platform/lime/system/CommandLine.h"
#include "runtime/log/CrashHandler.h"
#include "source/shell/ApplicationMain.h"
#include "source/shell/GameClasses.h"

int runTopLevel(const std::function<int()>& body) {
    dialogs::MessageBox::installErrorBox();
    return rt::runGuarded(body);
}

int processMain(std::span<const std::string_view> args) {
    rt::installFatalSignalHandlers();
    return runTopLevel([args] {
        platform::registerClasses();
        registerGameClasses();
        flixel::InGameFileBrowser::install();
        auto parsed = lime::parseCommandLine(args);
        if (!parsed.ok()) {
            // Returning here skips ApplicationMain::main, so a refused command line never starts
            // the application.
            fmt::print(stderr, "{}\n", parsed.error());
            return 2;
        }
        // Must be set before main(), which takes no arguments; its result likewise comes back
        // through a static.
        ApplicationMain::engineOptions = parsed.value();
        ApplicationMain::main();
        return ApplicationMain::exitCode;
    });
}
