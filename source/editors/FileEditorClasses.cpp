// The class list of the shared editor conventions and the dialogue, portrait and
// menu-character editors.
#include "source/editors/EditorsClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/editors/DialogueCharacterEditorState.h"
#include "source/editors/DialogueEditorState.h"
#include "source/editors/MenuCharacterEditorState.h"

void registerFileEditorClasses() {
    using namespace editors;
    rt::registerClass<DialogueEditorState>();
    rt::registerClass<DialogueCharacterEditorState>();
    rt::registerClass<MenuCharacterEditorState>();
}
