// Step sequencer: places drum hits from step patterns and instrument or voice notes at step
// times into a buffer, at a fixed tempo with four steps to the beat and optional swing.
#pragma once

#include "content/sound/Buffer.h"
#include "content/sound/Drums.h"
#include "content/sound/Instruments.h"

#include <map>
#include <string_view>
#include <vector>

namespace content::sound {

class Sequencer {
public:
    // Sequences into [out] at [bpm] with [kit]; [swing] 0..0.5 delays every odd step by that
    // fraction of a step.
    Sequencer(Buffer& out, double bpm, const DrumKit& kit, double swing = 0.0);

    double bpm() const { return bpm_; }
    // Seconds per step (a sixteenth note).
    double stepSeconds() const { return 15.0 / bpm_; }
    // Seconds from the buffer start to step [step] (fractional steps allowed), with swing.
    double timeOf(double step) const;

    // Hits [drum] on every step of [pattern] (one character per step from [startStep]):
    // 'X' accent, 'x' normal, 'o' ghost, anything else rest. Repeats the pattern [repeats]
    // times.
    void drums(Drum drum, std::string_view pattern, int startStep, int repeats, float gain, float pan = 0.0f);
    // Plays [instrument] note [midi] from [step] for [lengthSteps] steps.
    void note(Instrument instrument, double midi, double step, double lengthSteps, float gain,
              float pan = 0.0f, float velocity = 1.0f);
    // Places an already rendered mono sound at [step].
    void place(const std::vector<float>& mono, double step, float gain, float pan = 0.0f);

private:
    Buffer& out_;
    double bpm_;
    double swing_;
    std::map<Drum, std::vector<float>> hits_;
    const DrumKit kit_;
};

}  // namespace content::sound
