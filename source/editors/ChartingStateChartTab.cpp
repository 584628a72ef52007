// The chart editor's Chart tab and its saved preferences.
#include "source/editors/ChartingState.h"

namespace editors {

void ChartingState::addChartUI() {}

}  // namespace editors
