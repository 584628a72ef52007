/*
 * Looks menu classes up by name on every call and caches nothing, so answers follow the registry's
 * current state.
 */
#include "source/shell/ScreenLink.h"

#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"

namespace {

// The text of static [field] of class [className], or [fallback] while the class is missing.
std::string staticText(std::string_view className, std::string_view field, std::string fallback) {
    const rt::ClassInfo* cls = rt::resolveClass(className);
    // The fallback covers a missing class only; a registered one answers with its field's text,
    // whatever that holds.
    return cls ? rt::getStatic(cls, field).toString() : fallback;
}

}  // namespace

flixel::FlxStateRef ScreenLink::make(std::string_view className) {
    auto made = rt::createInstance(className, {});
    // A created object that is not an FlxState also becomes null here, so it fails with the same
    // message as an unknown name.
    auto screen = made.ok() ? made.value.asObjectOf<flixel::FlxState>() : nullptr;
    RT_FAIL_IF(!screen, nullptr, "cannot make a new {}: no such screen class is registered", className);
    return screen;
}

std::string ScreenLink::engineVersion() { return staticText("MainMenuState", "vexorEngineVersion", "0.1.0"); }

std::string ScreenLink::updateVersion() { return staticText("TitleState", "updateVersion", ""); }
