// The chart editor's files: chart and events saving, the autosave, reloading, and the song's tracks.
#include "source/editors/ChartingState.h"

namespace editors {

void ChartingState::saveLevel() {}
void ChartingState::saveEvents() {}
void ChartingState::onSaveComplete(const rt::Value&) {}
void ChartingState::onSaveCancel(const rt::Value&) {}
void ChartingState::onSaveError(const rt::Value&) {}
std::int32_t ChartingState::sortByTime(const rt::Value&, const rt::Value&) { return 0; }
void ChartingState::autosaveSong() {}
void ChartingState::loadJson(const std::string&) {}
void ChartingState::loadAutosave() {}
void ChartingState::loadSong() {}
void ChartingState::generateSong() {}
void ChartingState::clearSong() {}
void ChartingState::clearEvents() {}

}  // namespace editors
