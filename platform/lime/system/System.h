// System: lime.system.System: the application's entry point registration, its exit, and the
// command-line overrides of window attributes.
#pragma once

#include <functional>
#include <string>

#include "platform/lime/ui/WindowAttributes.h"
#include "runtime/reflect/ClassDecl.h"

namespace lime {

class System {
    RT_STATIC_CLASS(System, "lime.system.System")
    // Remembers the application's creation step under [name] (the application file name).
    static void __registerEntryPoint(const std::string& name, std::function<void()> entry);
    static const std::string& entryPointName();
    // Asks the running application to exit with [code]: its exit listeners run first and may
    // cancel. True when the application is exiting (or none runs).
    static bool exit(int code);
    // Applies the "--window-<name>" options of the running application's options to [attributes].
    static void __parseArguments(WindowAttributes& attributes);

private:
    static std::string entryName_;
    static std::function<void()> entry_;
};

}  // namespace lime
