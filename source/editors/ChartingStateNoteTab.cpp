// The chart editor's hidden Note group, its Events tab and its widget-event handler.
#include "source/editors/ChartingState.h"

namespace editors {

void ChartingState::addNoteUI() {}

void ChartingState::addEventsUI() {}

void ChartingState::getEvent(const std::string&, const rt::Value&, const rt::Value&, const rt::Value&) {}

}  // namespace editors
