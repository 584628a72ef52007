/*
 * Simulates playback with a position in milliseconds that moves only through seek(), play(),
 * stop() and advance(). advance() reports how many ends were passed, and fireEnd() takes such a
 * count and runs the callback.
 */
#include "platform/backend/headless/HeadlessVoice.h"

#include <algorithm>
#include <cmath>

namespace backend {

void HeadlessVoice::play() {
    // A voice left at its end starts over; otherwise play() goes on from the current position.
    if (!looping_ && positionMs_ >= lengthMs()) positionMs_ = 0;
    playing_ = true;
}

void HeadlessVoice::stop() {
    playing_ = false;
    positionMs_ = 0;
}

void HeadlessVoice::seek(double positionMs) { positionMs_ = std::clamp(positionMs, 0.0, lengthMs()); }

void HeadlessVoice::setVolume(double volume) { volume_ = std::clamp(volume, 0.0, 1.0); }

void HeadlessVoice::setPitch(double rate) { pitch_ = std::clamp(rate, 0.0, 8.0); }

void HeadlessVoice::setPan(double pan) { pan_ = std::clamp(pan, -1.0, 1.0); }

std::int64_t HeadlessVoice::advance(double seconds) {
    if (!playing_ || seconds <= 0) return 0;
    const double length = lengthMs();
    if (length <= 0) {
        // An empty sound ends at once, looping or not.
        playing_ = false;
        positionMs_ = 0;
        return 1;
    }
    // Pitch scales the time: 0.5 s at pitch 2 moves the position by 1000 ms.
    positionMs_ += seconds * 1000.0 * pitch_;
    if (positionMs_ < length) return 0;
    if (!looping_) {
        positionMs_ = length;
        playing_ = false;
        return 1;
    }
    // One long step can pass the end several times: position 1000 in a 400 ms sound gives 2 wraps
    // and leaves 200.
    const double wraps = std::floor(positionMs_ / length);
    positionMs_ -= wraps * length;
    return static_cast<std::int64_t>(wraps);
}

void HeadlessVoice::fireEnd(std::int64_t times) {
    for (std::int64_t i = 0; i < times; ++i) {
        // A copy: the callback may replace or clear it.
        std::function<void()> cb = onEnd_;
        if (!cb) return;
        cb();
    }
}

}  // namespace backend
