/*
 * Shapes the level of stereo buffers in place and builds a room echo from them. compress and limit
 * each drive one gain from the louder channel, so the stereo image holds still while the level
 * moves; coefficient turns their times into per-sample smoothing factors. reverb leaves its input
 * alone and sends each channel through its own roomChannel, where parallel combs feed all-passes
 * in series.
 */
#include "content/sound/Dynamics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace content::sound {

float dbGain(float db) { return std::pow(10.0f, db / 20.0f); }

namespace {

// Share of the old value kept per sample: after [seconds] about 63 % of a step is covered. Zero or
// negative times give 0, so the follower jumps at once and nothing divides by zero.
float coefficient(double seconds) {
    return seconds <= 0.0 ? 0.0f : float(std::exp(-1.0 / (seconds * kSampleRate)));
}

// Comb and all-pass stages of a Schroeder-style room.
class Comb {
public:
    explicit Comb(std::size_t length) : line_(length, 0.0f) {}
    // The slot is read before it is overwritten, so the delay equals the line length, which must
    // not be zero. [damp] filters only the fed-back part: 0 keeps the highs in each repeat, 1
    // feeds nothing back.
    float process(float in, float feedback, float damp) {
        const float out = line_[pos_];
        filter_ = out * (1.0f - damp) + filter_ * damp;
        line_[pos_] = in + filter_ * feedback;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    float filter_ = 0.0f;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : line_(length, 0.0f) {}
    float process(float in) {
        const float delayed = line_[pos_];
        const float out = delayed - in;
        line_[pos_] = in + delayed * 0.5f;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
};

std::vector<float> roomChannel(const std::vector<float>& in, std::size_t frames, float size,
                               float damp, std::size_t spread) {
    // Delay lengths in samples at 44.1 kHz, mutually prime-ish so the echoes do not line up.
    static constexpr std::array<std::size_t, 6> kCombs = {1116, 1188, 1277, 1356, 1422, 1491};
    static constexpr std::array<std::size_t, 3> kAllPasses = {556, 441, 341};
    std::vector<Comb> combs;
    for (std::size_t len : kCombs) combs.emplace_back(len + spread);
    std::vector<AllPass> passes;
    for (std::size_t len : kAllPasses) passes.emplace_back(len + spread);
    // The clamp holds feedback between 0.7 and 0.98, below 1, so the echoes die away; a size of
    // 0.5 gives 0.84.
    const float feedback = 0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f);
    std::vector<float> out(frames, 0.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        const float x = (i < in.size() ? in[i] : 0.0f) * 0.015f;
        float acc = 0.0f;
        for (Comb& c : combs) acc += c.process(x, feedback, damp);
        for (AllPass& a : passes) acc = a.process(acc);
        out[i] = acc;
    }
    return out;
}

}  // namespace

void compress(Buffer& buffer, float thresholdDb, float ratio, double attack, double release,
              float makeupDb) {
    const float att = coefficient(attack), rel = coefficient(release);
    const float makeup = dbGain(makeupDb);
    float env = 0.0f;
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        const float level = std::max(std::fabs(buffer.left()[i]), std::fabs(buffer.right()[i]));
        env = level > env ? att * env + (1.0f - att) * level : rel * env + (1.0f - rel) * level;
        float gain = makeup;
        if (env > 1e-6f) {
            const float db = 20.0f * std::log10(env);
            // With threshold -14 and ratio 3, an envelope at -8 dB gets (-14 + 8) * 2/3 = -4 dB
            // and lands at -12, a third of its 6 dB excess.
            if (db > thresholdDb) gain *= dbGain((thresholdDb - db) * (1.0f - 1.0f / ratio));
        }
        buffer.left()[i] *= gain;
        buffer.right()[i] *= gain;
    }
}

void limit(Buffer& buffer, float ceiling, double release) {
    // Look ahead about 2 ms so the gain is already down when a peak arrives: the gain at a
    // frame is the smallest gain any frame of the window ahead of it needs.
    const std::size_t ahead = 88;
    const std::size_t n = buffer.frames();
    std::vector<float> need(n, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const float level = std::max(std::fabs(buffer.left()[i]), std::fabs(buffer.right()[i]));
        if (level > ceiling) need[i] = ceiling / level;
    }
    std::vector<float> window(n, 1.0f);
    std::deque<std::size_t> minima;  // indices with increasing need, the sliding minimum
    // Walking backwards puts the frames ahead in the deque already. The front is the smallest need
    // within j..j+87, and j itself was just pushed, so the deque is never empty when the front is
    // read.
    for (std::size_t j = n; j-- > 0;) {
        while (!minima.empty() && need[minima.back()] >= need[j]) minima.pop_back();
        minima.push_back(j);
        while (minima.front() >= j + ahead) minima.pop_front();
        window[j] = need[minima.front()];
    }
    const float rel = coefficient(release);
    const float knee = ceiling * 0.9f;
    float gain = 1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // Drops at once but recovers by [release]; since it only climbs towards window[i], it
        // never passes the gain this frame needs.
        gain = window[i] < gain ? window[i] : rel * gain + (1.0f - rel) * window[i];
        for (float* s : {&buffer.left()[i], &buffer.right()[i]}) {
            float v = *s * gain;
            // Soft knee for anything the gain ride missed.
            const float a = std::fabs(v);
            // Bends everything above 90 % of the ceiling, even peaks already held: with ceiling 1,
            // a 1.0 comes out near 0.976.
            if (a > knee) v = std::copysign(knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee)), v);
            *s = v;
        }
    }
}

Buffer reverb(const Buffer& dry, float size, float damp, double tailSeconds) {
    const std::size_t frames = dry.frames() + framesFor(tailSeconds);
    Buffer wet(frames);
    wet.left() = roomChannel(dry.left(), frames, size, damp, 0);
    // The 23 extra samples per delay line make the two sides echo differently, which widens the
    // room even for a mono input.
    wet.right() = roomChannel(dry.right(), frames, size, damp, 23);
    return wet;
}

}  // namespace content::sound
