// Pitched instruments of the synthesiser. Each renders one note as a mono one-shot, from
// note-on through its release, so parts are built by placing notes into a buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace content::sound {

enum class Instrument {
    Bass,   // saw and square sub through a low-pass with a plucked filter envelope
    Pad,    // three detuned saws, slow attack, soft low-pass
    Keys,   // two-operator FM, electric-piano-like
    Bell,   // FM with an inharmonic ratio, long ring
    Lead,   // pulse with delayed vibrato
    Stab,   // bright saw with a fast filter sweep, for chord hits
    Sub,    // plain sine, for soft low ends
};

// Renders [instrument] playing MIDI note [midi] held for [held] seconds at [velocity] 0..1.
// The result includes the release tail; peak is roughly [velocity].
std::vector<float> renderNote(Instrument instrument, double midi, double held, float velocity,
                              std::uint64_t seed = 0);

}  // namespace content::sound
