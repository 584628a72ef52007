/*
 * Runs the four editor class registrations one after another.
 */
#include "source/editors/EditorsClasses.h"

void registerEditorsClasses() {
    registerChartEditorClasses();
    registerEditorHubClasses();
    registerFileEditorClasses();
    registerCharacterWeekEditorClasses();
}
