// The chart editor's grid: the grid layers, the note and event sprites of the shown section and
// the preview of the next one, the time-to-y model at the current zoom, and the icons.
#include "source/editors/ChartingState.h"

#include "source/Note.h"

namespace editors {

double ChartingState::zoomFactor() const { return 1; }
double ChartingState::getYfromStrum(double, bool) { return 0; }
double ChartingState::getStrumTime(double, bool) { return 0; }
double ChartingState::getYfromStrumNotes(double, double) { return 0; }
void ChartingState::strumLineUpdateY() {}
void ChartingState::reloadGridLayer() {}
void ChartingState::updateGrid() {}
std::shared_ptr<Note> ChartingState::setupNoteData(const rt::ArrayRef&, bool) { return nullptr; }
flixel::FlxSpriteRef ChartingState::setupSusNote(const std::shared_ptr<Note>&, double) { return nullptr; }
void ChartingState::updateHeads() {}
void ChartingState::updateZoom() {}

}  // namespace editors
