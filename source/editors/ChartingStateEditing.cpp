// The chart editor's editing: adding, selecting and deleting notes and events, sustains, event
// stepping, and the section arithmetic (start times, moving between sections, steps).
#include "source/editors/ChartingState.h"

#include "source/Note.h"

namespace editors {

void ChartingState::addNote(rt::Value, rt::Value, rt::Value) {}
void ChartingState::deleteNote(const std::shared_ptr<Note>&) {}
void ChartingState::selectNote(const std::shared_ptr<Note>&) {}
void ChartingState::doANoteThing(double, std::int32_t, std::int32_t) {}
void ChartingState::changeNoteSustain(double) {}
void ChartingState::changeEventSelected(std::int32_t) {}
void ChartingState::updateNoteUI() {}
void ChartingState::undo() {}
std::string ChartingState::getEventName(const rt::Value&) { return ""; }
rt::ArrayRef ChartingState::getNotes() { return std::make_shared<rt::Array>(); }
double ChartingState::sectionStartTime(std::int32_t) { return 0; }
void ChartingState::changeSection(std::int32_t, bool) {}
void ChartingState::resetSection(bool) {}
std::int32_t ChartingState::recalculateSteps(double) { return 0; }
std::int32_t ChartingState::laneOf(const Note&) const { return 0; }

}  // namespace editors
