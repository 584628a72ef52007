// The class list of the character and week editors.
#include "source/editors/EditorsClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/editors/CharacterEditorState.h"
#include "source/editors/WeekEditorFreeplayState.h"
#include "source/editors/WeekEditorState.h"

void registerCharacterWeekEditorClasses() {
    using namespace editors;
    rt::registerClass<CharacterEditorState>();
    rt::registerClass<WeekEditorState>();
    rt::registerClass<WeekEditorFreeplayState>();
}
