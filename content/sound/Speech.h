// Spoken words for the countdown: runs espeak-ng at build time (argument vector through
// posix_spawnp, never a shell) writing a WAV file into a private temporary folder, reads it
// back and resamples it to the generator's rate. Without espeak-ng it logs once per word and
// returns an empty result so the caller can fall back to a synthesised blip.
#pragma once

#include <string>
#include <vector>

namespace content::sound {

struct SpeechVoice {
    std::string voice = "en-us";  // espeak-ng voice name
    int wordsPerMinute = 220;
    int pitch = 50;               // espeak-ng pitch 0..99
};

// Mono samples at kSampleRate of [word] spoken with [voice], leading and trailing silence
// trimmed; empty when the speaker is missing or fails.
std::vector<float> speak(const std::string& word, const SpeechVoice& voice);

// Mono samples from the bytes of a 16-bit PCM WAV file, resampled to kSampleRate and mixed
// down to mono; empty when [bytes] is not such a file.
std::vector<float> decodeWav(const std::vector<unsigned char>& bytes);

}  // namespace content::sound
