/*
 * Keeps one registered entry point in static storage and hands exit requests and window overrides
 * to the current application. With none current, exit answers true and the attributes stay as they
 * were.
 */
#include "platform/lime/system/System.h"

#include "platform/lime/app/Application.h"

namespace lime {

std::string System::entryName_;
std::function<void()> System::entry_;

void System::__registerEntryPoint(const std::string& name, std::function<void()> entry) {
    entryName_ = name;
    entry_ = std::move(entry);
}

const std::string& System::entryPointName() { return entryName_; }

bool System::exit(int code) {
    Application* app = Application::current();
    return app ? app->requestExit(code) : true;
}

void System::__parseArguments(WindowAttributes& attributes) {
    Application* app = Application::current();
    if (!app) return;
    // The result of setFromText is dropped, so an override that names no field is passed over and
    // the others still apply.
    for (const auto& [name, value] : app->options.windowOverrides) attributes.setFromText(name, value);
}

}  // namespace lime

#include "runtime/reflect/ClassBuilder.h"

namespace lime {

void System::reflect(rt::ClassBuilder<System>& c) {
    c.staticMethod("exit", &System::exit);
}

}  // namespace lime
