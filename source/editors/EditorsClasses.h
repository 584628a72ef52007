// The editors' class list: registers every class of source/editors/ with the class registry
// (called from registerGameClasses). The chart editor, the hub with its test play, and the file
// editors each keep their own part of the list in their own file.
#pragma once

#include "runtime/reflect/ClassDecl.h"

RT_REGISTRATION void registerEditorsClasses();

// The parts of the list.
RT_REGISTRATION void registerChartEditorClasses();
RT_REGISTRATION void registerEditorHubClasses();
RT_REGISTRATION void registerFileEditorClasses();
RT_REGISTRATION void registerCharacterWeekEditorClasses();
