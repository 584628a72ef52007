// The singing voice: a buzzy glottal source (saw plus pulse, slightly breathy) through three
// formant band-passes that shape it into vowels, with a consonant onset, a scoop into the
// pitch and delayed vibrato. One call sings one syllable.
#pragma once

#include <cstdint>
#include <vector>

namespace content::sound {

enum class Vowel { A, E, I, O, U };
enum class Consonant { None, Plosive, Fricative, Nasal };

struct Syllable {
    Consonant consonant = Consonant::None;
    Vowel vowel = Vowel::A;
};

struct VoiceTimbre {
    double formantScale = 1.0;  // 1 for a low voice, about 1.2 for a high, bright one
    double breath = 0.08;       // noise mixed into the source, 0..0.5
    double vibratoDepth = 0.3;  // semitones
    double vibratoHz = 5.3;
    double pulseWidth = 0.35;   // shape of the source; narrower is more nasal
};

// Sings MIDI note [midi] for [held] seconds as [syllable] at [velocity] 0..1, with a short
// release tail after [held]. [seed] varies the breath noise.
std::vector<float> sing(const VoiceTimbre& timbre, double midi, double held, Syllable syllable,
                        float velocity, std::uint64_t seed = 0);

}  // namespace content::sound
