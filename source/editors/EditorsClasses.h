// The editors' class list: registers every class of source/editors/ with the class registry
// (called from registerGameClasses). The chart editor, the hub with its test play, and the file
// editors each keep their own part of the list in their own file.
#pragma once

void registerEditorsClasses();

// The parts of the list.
void registerChartEditorClasses();
void registerEditorHubClasses();
void registerFileEditorClasses();
void registerCharacterWeekEditorClasses();
