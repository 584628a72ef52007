// The class list of the chart editor and its attached label.
#include "source/editors/EditorsClasses.h"

void registerChartEditorClasses() {}
