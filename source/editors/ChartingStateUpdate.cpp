// The chart editor's frame loop: playback and bounds, the mouse, the keys, hit sounds, the
// metronome and the three ways out.
#include "source/editors/ChartingState.h"

namespace editors {

void ChartingState::update(double elapsed) { MusicBeatState::update(elapsed); }

}  // namespace editors
