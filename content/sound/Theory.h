// Just enough music theory for the generator: scales as semitone steps, scale degrees to MIDI
// notes (degrees below 0 or past the scale wrap into other octaves) and triads on a degree.
#pragma once

#include <array>
#include <vector>

namespace content::sound {

struct Scale {
    std::array<int, 7> steps;  // semitones above the tonic

    // MIDI note of [degree] above [tonic]; degree 7 is the tonic an octave up.
    int midi(int tonic, int degree) const {
        const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        const int index = degree - octave * 7;
        return tonic + octave * 12 + steps[std::size_t(index)];
    }
    // Degrees of the triad (root, third, fifth) on [root], optionally with the seventh.
    static std::vector<int> triad(int root, bool seventh = false) {
        std::vector<int> d = {root, root + 2, root + 4};
        if (seventh) d.push_back(root + 6);
        return d;
    }
};

inline constexpr Scale kMajor{{0, 2, 4, 5, 7, 9, 11}};
inline constexpr Scale kMinor{{0, 2, 3, 5, 7, 8, 10}};
inline constexpr Scale kDorian{{0, 2, 3, 5, 7, 9, 10}};

}  // namespace content::sound
