// The chart editor's waveform canvas.
#include "source/editors/ChartingState.h"

namespace editors {

void ChartingState::updateWaveform() {}

rt::ArrayRef ChartingState::waveformData(const rt::Value&, const rt::Value&, double, double, double, rt::ArrayRef array,
                                         rt::Value) {
    return array;
}

}  // namespace editors
