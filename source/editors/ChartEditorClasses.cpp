// The class list of the chart editor and its attached label.
#include "source/editors/EditorsClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/editors/AttachedFlxText.h"
#include "source/editors/ChartingState.h"

void registerChartEditorClasses() {
    rt::registerClass<editors::AttachedFlxText>();
    rt::registerClass<editors::ChartingState>();
}
