// The class list of the character and week editors.
#include "source/editors/EditorsClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/editors/CharacterEditorState.h"

void registerCharacterWeekEditorClasses() {
    using namespace editors;
    rt::registerClass<CharacterEditorState>();
}
