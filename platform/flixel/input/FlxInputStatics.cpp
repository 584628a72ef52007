/*
 * Publishes the engine's input constants to the runtime's class registry under their flixel names.
 * Two local classes without instances carry the names, and registerInputStatics() registers both.
 * Each getter returns the C++ constant itself, so scripts and engine code compare the same
 * numbers.
 */
#include "platform/flixel/input/FlxInputStatics.h"

#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/input/actions/FlxActionInput.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {
class FlxInputStateStatics {
    RT_STATIC_CLASS(FlxInputStateStatics, "flixel.input.FlxInputState")
};

class FlxInputDeviceIDStatics {
    RT_STATIC_CLASS(FlxInputDeviceIDStatics, "flixel.input.actions.FlxInputDeviceID")
};
}  // namespace

void FlxInputStateStatics::reflect(rt::ClassBuilder<FlxInputStateStatics>& c) {
    c.staticProperty("JUST_RELEASED", [] { return FlxInputState::JUST_RELEASED; })
        .staticProperty("RELEASED", [] { return FlxInputState::RELEASED; })
        .staticProperty("PRESSED", [] { return FlxInputState::PRESSED; })
        .staticProperty("JUST_PRESSED", [] { return FlxInputState::JUST_PRESSED; });
}

void FlxInputDeviceIDStatics::reflect(rt::ClassBuilder<FlxInputDeviceIDStatics>& c) {
    c.staticProperty("FIRST_ACTIVE", [] { return FlxInputDeviceID::FIRST_ACTIVE; })
        .staticProperty("ALL", [] { return FlxInputDeviceID::ALL; })
        .staticProperty("NONE", [] { return FlxInputDeviceID::NONE; });
}

// The two classes live in the unnamed namespace, so other source files register them through this
// function.
void registerInputStatics() {
    rt::registerClass<FlxInputStateStatics>();
    rt::registerClass<FlxInputDeviceIDStatics>();
}

}  // namespace flixel
