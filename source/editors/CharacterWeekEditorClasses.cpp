// The class list of the character and week editors.
#include "source/editors/EditorsClasses.h"

void registerCharacterWeekEditorClasses() {}
