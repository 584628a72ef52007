/*
 * Turns a word into float samples by chaining a child process, a WAV parser and a silence trim.
 * speak owns the temporary folder and the child, waits for the child to end, then hands the file's
 * bytes to decodeWav and the result to trimSilence. Failure at any step shows up as an empty
 * vector, so callers test for emptiness rather than catch an error.
 */
#include "content/sound/Speech.h"

#include "content/sound/Buffer.h"
#include "content/sound/Filter.h"
#include "runtime/log/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace content::sound {

namespace {

// Lowest byte first: 0x44 0xAC gives 0xAC44, 44100. There is no bounds check, so callers must
// first make sure that at + bytes fits in the buffer.
std::uint32_t readLe(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint32_t(b[at + std::size_t(i)]) << (8 * i);
    return v;
}

// Only the ends are cut; quiet samples inside the word stay. If every sample is below the
// threshold, first meets last and the result is empty, which speak treats as a failure.
std::vector<float> trimSilence(std::vector<float> s, float threshold) {
    std::size_t first = 0, last = s.size();
    while (first < last && std::fabs(s[first]) < threshold) ++first;
    while (last > first && std::fabs(s[last - 1]) < threshold) --last;
    return {s.begin() + std::ptrdiff_t(first), s.begin() + std::ptrdiff_t(last)};
}

}  // namespace

std::vector<float> decodeWav(const std::vector<unsigned char>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return {};
    int channels = 0, rate = 0, bits = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = readLe(b, at + 4, 4);
        const std::size_t body = at + 8;
        // espeak-ng streams its WAV and may leave the data size as 0 or too large; clamp.
        const std::size_t end = std::min(b.size(), body + (size == 0 ? b.size() : std::size_t(size)));
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && end - body >= 16) {
            if (readLe(b, body, 2) != 1) return {};  // PCM only
            channels = int(readLe(b, body + 2, 2));
            rate = int(readLe(b, body + 4, 4));
            bits = int(readLe(b, body + 14, 2));
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // bits is still 0 if no format chunk came before the data, so that order is rejected
            // here too.
            if (bits != 16 || channels < 1 || rate <= 0) return {};
            // Whole frames only: 10 bytes of stereo give 2 frames and the last 2 bytes are
            // dropped.
            const std::size_t frames = (end - body) / std::size_t(2 * channels);
            std::vector<float> mono(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c) {
                    // The 16-bit cast restores the sign: 0x8000 becomes -32768, which scales to
                    // -1.0.
                    const auto v = std::int16_t(readLe(b, body + (i * std::size_t(channels) + std::size_t(c)) * 2, 2));
                    sum += float(v) / 32768.0f;
                }
                mono[i] = sum / float(channels);
            }
            if (rate == kSampleRate) return mono;
            // Linear interpolation is enough for speech at these rates.
            const double ratio = double(rate) / kSampleRate;
            // Source frames per output sample: at half of kSampleRate the ratio is 0.5, so 100
            // frames become 200 and output 3 reads position 1.5, midway between frames 1 and 2.
            std::vector<float> out(std::size_t(double(frames) / ratio));
            for (std::size_t i = 0; i < out.size(); ++i) {
                const double src = double(i) * ratio;
                const std::size_t j = std::size_t(src);
                const double f = src - double(j);
                // Past the last frame the final sample is held. With no frames, out is empty and
                // the loop never runs, so frames - 1 cannot wrap here.
                const float a = mono[std::min(j, frames - 1)], c = mono[std::min(j + 1, frames - 1)];
                out[i] = float(a + (c - a) * f);
            }
            // Interpolation leaves images of the voice above the source's Nyquist frequency.
            Svf lp1, lp2;
            const double cutoff = rate * 0.42;
            for (float& s : out) s = lp2.low(lp1.low(s, cutoff), cutoff);
            return out;
        }
        // Chunks are padded to an even length, so a size of 5 moves on by 6 bytes.
        at = body + size + (size & 1u);
        if (size == 0) break;
    }
    return {};
}

std::vector<float> speak(const std::string& word, const SpeechVoice& voice) {
    char dirTemplate[] = "/tmp/veldor-speech-XXXXXX";
    // mkdtemp writes the chosen name over the X's, hence a writable array.
    if (!mkdtemp(dirTemplate)) {
        RT_LOG("SOUND: cannot make a temporary folder for speech; using a blip for '{}'", word);
        return {};
    }
    const std::filesystem::path dir = dirTemplate;
    const std::string wav = (dir / "word.wav").string();
    const std::string speed = std::to_string(voice.wordsPerMinute);
    const std::string pitch = std::to_string(voice.pitch);
    // The "--" ends the options, so a word starting with a dash is still read as text.
    std::vector<std::string> args = {"espeak-ng", "-v", voice.voice, "-s", speed, "-p", pitch, "-w", wav, "--", word};
    std::vector<char*> argv;
    // argv points into the strings of args, which must stay unchanged until the spawn call
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    std::vector<float> samples;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // Waiting comes before reading, so the file is finished and the child is reaped.
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::ifstream in(wav, std::ios::binary);
            std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            samples = trimSilence(decodeWav(bytes), 0.004f);
        }
    }
    if (samples.empty()) RT_LOG("SOUND: espeak-ng could not speak '{}'; using a blip", word);
    // With an error code, a failed clean-up does not throw and the samples are still returned.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return samples;
}

}  // namespace content::sound
