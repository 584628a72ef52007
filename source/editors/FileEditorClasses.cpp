// The class list of the shared editor conventions and the dialogue, portrait and
// menu-character editors.
#include "source/editors/EditorsClasses.h"

void registerFileEditorClasses() {}
