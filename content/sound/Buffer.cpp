/*
 * Holds two equally long float channels and mixes into them in place. Parts are summed in with
 * addMono and add, which clip to the buffer's length instead of growing it, so the buffer must be
 * sized first. Nothing limits the sums to ±1; normalize brings the peak to a chosen level
 * afterwards.
 */
#include "content/sound/Buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sound {

// 0.5 s gives 22050 frames. Zero and negative times give 0, so a negative value never reaches the
// unsigned cast.
std::size_t framesFor(double seconds) {
    return seconds <= 0.0 ? 0 : std::size_t(std::lround(seconds * kSampleRate));
}

Buffer::Buffer(std::size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}

void Buffer::resize(std::size_t frames) {
    left_.resize(frames, 0.0f);
    right_.resize(frames, 0.0f);
}

void Buffer::addMono(std::size_t at, const std::vector<float>& mono, float gain, float pan) {
    // Also keeps the unsigned frames() - at below from wrapping round.
    if (at >= frames()) return;
    // Maps pan -1..1 to an angle of 0..pi/2. At the centre, cos and sin are both 0.707, and the
    // sqrt2 factor brings each side back to 1; hard left gives about 1.414 on the left and 0 on
    // the right.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * float(std::numbers::pi / 4.0);
    // Equal power, normalised so a centred part keeps its gain on both sides.
    const float gl = gain * std::cos(angle) * float(std::numbers::sqrt2);
    const float gr = gain * std::sin(angle) * float(std::numbers::sqrt2);
    const std::size_t n = std::min(mono.size(), frames() - at);
    for (std::size_t i = 0; i < n; ++i) {
        left_[at + i] += mono[i] * gl;
        right_[at + i] += mono[i] * gr;
    }
}

void Buffer::add(std::size_t at, const Buffer& other, float gain) {
    if (at >= frames()) return;
    const std::size_t n = std::min(other.frames(), frames() - at);
    for (std::size_t i = 0; i < n; ++i) {
        left_[at + i] += other.left_[i] * gain;
        right_[at + i] += other.right_[i] * gain;
    }
}

float Buffer::peak() const {
    float p = 0.0f;
    for (float s : left_) p = std::max(p, std::fabs(s));
    for (float s : right_) p = std::max(p, std::fabs(s));
    return p;
}

float Buffer::rms() const {
    if (frames() == 0) return 0.0f;
    double sum = 0.0;
    for (float s : left_) sum += double(s) * s;
    for (float s : right_) sum += double(s) * s;
    return float(std::sqrt(sum / double(2 * frames())));
}

void Buffer::scale(float gain) {
    for (float& s : left_) s *= gain;
    for (float& s : right_) s *= gain;
}

void Buffer::normalize(float target) {
    const float p = peak();
    if (p > 0.0f) scale(target / p);
}

void Buffer::foldLoop(std::size_t loopFrames) {
    if (loopFrames == 0 || loopFrames >= frames()) return;
    // The modulo lets a tail longer than the loop wrap several times: with loopFrames 4 and 10
    // frames, frames 4 and 8 both land on 0.
    for (std::size_t i = loopFrames; i < frames(); ++i) {
        left_[(i - loopFrames) % loopFrames] += left_[i];
        right_[(i - loopFrames) % loopFrames] += right_[i];
    }
    resize(loopFrames);
}

void Buffer::fadeEdges(double inSeconds, double outSeconds) {
    const std::size_t fin = std::min(framesFor(inSeconds), frames());
    for (std::size_t i = 0; i < fin; ++i) {
        // The outermost frame gets gain 0; four fade frames get 0, 0.25, 0.5 and 0.75. A
        // zero-length fade skips the loop, so there is no division by zero.
        const float g = float(i) / float(fin);
        left_[i] *= g;
        right_[i] *= g;
    }
    const std::size_t fout = std::min(framesFor(outSeconds), frames());
    for (std::size_t i = 0; i < fout; ++i) {
        const float g = float(i) / float(fout);
        left_[frames() - 1 - i] *= g;
        right_[frames() - 1 - i] *= g;
    }
}

}  // namespace content::sound
