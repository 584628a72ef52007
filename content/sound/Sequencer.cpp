/*
 * Turns step positions into seconds and mixes rendered sounds into the buffer there. Drums, notes
 * and placed sounds share timeOf, so they swing together.
 */
#include "content/sound/Sequencer.h"

#include <cmath>

namespace content::sound {

// The kit is copied, so a temporary will do; the buffer is only referenced and must outlive the
// sequencer.
Sequencer::Sequencer(Buffer& out, double bpm, const DrumKit& kit, double swing)
    : out_(out), bpm_(bpm), swing_(swing), kit_(kit) {}

double Sequencer::timeOf(double step) const {
    const double whole = std::floor(step);
    // With swing 0.28, step 3 lands at 3.28 steps and step 2 stays put.
    const bool odd = (long long)(whole) % 2 != 0;
    return (step + (odd ? swing_ : 0.0)) * stepSeconds();
}

void Sequencer::drums(Drum drum, std::string_view pattern, int startStep, int repeats, float gain, float pan) {
    auto it = hits_.find(drum);
    // Each drum is rendered on first use and reused for later hits.
    if (it == hits_.end()) it = hits_.emplace(drum, kit_.render(drum)).first;
    for (int r = 0; r < repeats; ++r) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            const float level = c == 'X' ? 1.0f : c == 'x' ? 0.78f : c == 'o' ? 0.4f : 0.0f;
            if (level == 0.0f) continue;
            const double step = startStep + r * int(pattern.size()) + int(i);
            out_.addMono(framesFor(timeOf(step)), it->second, gain * level, pan);
        }
    }
}

void Sequencer::note(Instrument instrument, double midi, double step, double lengthSteps, float gain,
                     float pan, float velocity) {
    // Measured between swung times, so with swing 0.28 a one-step note from step 3 lasts 0.72
    // steps.
    const double held = timeOf(step + lengthSteps) - timeOf(step);
    const auto mono = renderNote(instrument, midi, held, velocity, std::uint64_t(step));
    out_.addMono(framesFor(timeOf(step)), mono, gain, pan);
}

void Sequencer::place(const std::vector<float>& mono, double step, float gain, float pan) {
    out_.addMono(framesFor(timeOf(step)), mono, gain, pan);
}

}  // namespace content::sound
