// Stereo sample buffer at the generator's fixed rate, with the mixing helpers every sound,
// loop and song uses: add a mono part at a time with gain and pan, measure, scale, and fold
// the tail of a loop back onto its start so the loop point is seamless.
#pragma once

#include <cstddef>
#include <vector>

namespace content::sound {

// Sample rate of every generated file, in frames per second.
inline constexpr int kSampleRate = 44100;

// Seconds to frames at kSampleRate, rounded to the nearest frame.
std::size_t framesFor(double seconds);

class Buffer {
public:
    Buffer() = default;
    // A silent buffer of [frames] frames.
    explicit Buffer(std::size_t frames);

    std::size_t frames() const { return left_.size(); }
    double seconds() const { return double(frames()) / kSampleRate; }
    void resize(std::size_t frames);

    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return right_; }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }

    // Adds [mono] starting at frame [at] with [gain]; [pan] from -1 (left) to 1 (right),
    // equal-power. Samples past the end are dropped.
    void addMono(std::size_t at, const std::vector<float>& mono, float gain, float pan = 0.0f);
    // Adds another stereo buffer starting at frame [at] with [gain].
    void add(std::size_t at, const Buffer& other, float gain);

    // Largest absolute sample of both channels.
    float peak() const;
    // Root mean square over both channels.
    float rms() const;
    void scale(float gain);
    // Scales so the peak is [target] (linear); a silent buffer stays silent.
    void normalize(float target);
    // Keeps the first [loopFrames] frames and adds everything after them to the start, so a
    // loop that rings past its end wraps its tail round instead of clicking.
    void foldLoop(std::size_t loopFrames);
    // Short linear fades in and out, in seconds, against clicks at the file ends.
    void fadeEdges(double inSeconds, double outSeconds);

private:
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace content::sound
