// The drum kit: each piece is synthesised once as a mono one-shot (kick, snare, closed and
// open hi-hat, clap, plus a soft rim tick) and then placed by the sequencer.
#pragma once

#include <cstdint>
#include <vector>

namespace content::sound {

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Clap, Rim };

struct DrumKit {
    // Tuning per kit: a lower [kickHz] and longer [decayScale] give a heavier kit.
    double kickHz = 52.0;
    double snareHz = 185.0;
    double decayScale = 1.0;
    std::uint64_t seed = 1;

    // A one-shot of [drum], peak near 1.
    std::vector<float> render(Drum drum) const;
};

}  // namespace content::sound
