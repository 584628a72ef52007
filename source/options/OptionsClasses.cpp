/*
 * Registers the options classes with the runtime's class registry in a single call. registerClass
 * takes the class as a template argument, hence the include for each one; a new options class
 * needs both its header and a line here.
 */
#include "source/options/OptionsClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/options/BaseOptionsMenu.h"
#include "source/options/ControlsSubState.h"
#include "source/options/GameplaySettingsSubState.h"
#include "source/options/GraphicsSettingsSubState.h"
#include "source/options/NoteOffsetState.h"
#include "source/options/Option.h"
#include "source/options/OptionsState.h"

void registerOptionsClasses() {
    using namespace options;
    rt::registerClass<Option>();
    rt::registerClass<BaseOptionsMenu>();
    rt::registerClass<GameplaySettingsSubState>();
    rt::registerClass<GraphicsSettingsSubState>();
    rt::registerClass<ControlsSubState>();
    rt::registerClass<OptionsState>();
    rt::registerClass<NoteOffsetState>();
}
