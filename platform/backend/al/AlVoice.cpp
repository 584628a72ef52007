/*
 * Drives one AL source in one of two modes chosen at construction: a shared whole buffer, or a
 * queue of decoded chunks. Public calls take the context mutex and then use the private helpers,
 * which expect it to be held already. In streaming mode buffers circulate: fillQueue() moves them
 * from free_ to queued_, and service() brings the processed ones back and refills. Both modes add
 * the ends they reach to pendingEnds_, which takeEnds() empties and fireEnd() turns into
 * callbacks. The mutex is not recursive, so a helper must not call a public method that locks.
 */
#include "platform/backend/al/AlVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/backend/OggDecoder.h"
#include "runtime/log/Log.h"

namespace backend {

using Lock = std::lock_guard<std::mutex>;

AlVoice::AlVoice(std::shared_ptr<AlContext> context, std::shared_ptr<SoundData> sound)
    : context_(std::move(context)), sound_(std::move(sound)) {
    Lock lock(context_->mutex);
    alGenSources(1, &source_);
    // No rolloff and a listener-relative position: applyPan() can then use the position purely as
    // a direction.
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    // The limit is exclusive: a sound of exactly 10000 ms still gets a whole buffer. A longer one
    // needs encoded bytes to stream, and falls back to a whole buffer when the decoder cannot open
    // them.
    const bool longSound = sound_->lengthMs() > kStaticMaxSeconds * 1000.0;
    if (longSound && !sound_->encoded().empty()) {
        auto opened = OggDecoder::open(sound_->encoded());
        if (opened.ok()) {
            decoder_ = std::move(opened).value();
            streaming_ = true;
        } else {
            RT_LOG("AUDIO: [{}] cannot stream: {}; decoding it whole", sound_->name(), opened.error());
        }
    }
    if (streaming_) {
        alGenBuffers(kStreamBuffers, buffers_.data());
        // Fills the queue now, so that the first play() has data ready.
        restartStream(0);
    } else {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(context_->staticBuffer(sound_)));
    }
    applyPan();
}

AlVoice::~AlVoice() {
    Lock lock(context_->mutex);
    // A buffer cannot be deleted while a source uses it, so the source is stopped, emptied and
    // deleted before the stream buffers. A static buffer belongs to the context's cache and stays.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    if (streaming_) alDeleteBuffers(kStreamBuffers, buffers_.data());
}

// [SECTION] transport

ALint AlVoice::sourceState() const {
    ALint state = AL_INITIAL;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

void AlVoice::play() {
    Lock lock(context_->mutex);
    // Playing a finished voice starts it over. A looping one is left out, as its end is also its
    // beginning.
    if (!looping_ && positionFrames() >= frames()) {
        if (streaming_) restartStream(0);
        else restFrame_ = 0;
    }
    playing_ = true;
    if (streaming_) {
        // The queue can be empty here when looping was switched on after the stream drained:
        // restFrame_ is then at the end, and fillQueue() wraps it to 0.
        if (queued_.empty()) restartStream(restFrame_);
        alSourcePlay(source_);
        return;
    }
    // A paused source holds its own offset; restFrame_ may be older, so it must not be applied
    // here.
    if (sourceState() == AL_PAUSED) {
        alSourcePlay(source_);
        return;
    }
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(restFrame_));
    alSourcePlay(source_);
    // Starts wrap detection from the new offset; a larger one left from earlier playing would look
    // like a wrap in service().
    lastOffset_ = static_cast<ALint>(restFrame_);
}

void AlVoice::pause() {
    Lock lock(context_->mutex);
    if (!playing_) return;
    playing_ = false;
    alSourcePause(source_);
}

void AlVoice::stop() {
    Lock lock(context_->mutex);
    playing_ = false;
    if (streaming_) {
        // Also refills the queue from frame 0, so the next play() needs no decoding first.
        restartStream(0);
    } else {
        alSourceStop(source_);
        restFrame_ = 0;
    }
}

bool AlVoice::isPlaying() const {
    Lock lock(context_->mutex);
    return playing_;
}

void AlVoice::seek(double positionMs) {
    Lock lock(context_->mutex);
    // Rounds to the nearest frame: 1500 ms at 44100 Hz is frame 66150. Positions outside the sound
    // land on its start or end.
    const auto frame = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(std::llround(positionMs * sound_->sampleRate() / 1000.0)), 0, frames());
    if (streaming_) {
        restartStream(frame);
        // restartStream() leaves the source stopped, so a playing voice has to be started again.
        if (playing_) alSourcePlay(source_);
        return;
    }
    const ALint state = sourceState();
    if (state == AL_PLAYING || state == AL_PAUSED) {
        if (frame >= frames()) {
            // The end itself: a source cannot hold that offset. A looping voice wraps to 0,
            // another one stops there; both count the end, as reaching it by playing would.
            if (playing_) ++pendingEnds_;
            if (looping_) {
                alSourcei(source_, AL_SAMPLE_OFFSET, 0);
                lastOffset_ = 0;
                return;
            }
            alSourceStop(source_);
            restFrame_ = frames();
            playing_ = false;
            return;
        }
        alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
        // Without this, a seek back from frame 50000 to 1000 in a looping voice would be counted
        // as an end by service().
        lastOffset_ = static_cast<ALint>(frame);
    } else {
        // The source is at rest and play() will apply this frame.
        restFrame_ = frame;
    }
}

std::int64_t AlVoice::positionFrames() const {
    if (streaming_) {
        if (queued_.empty()) return restFrame_;
        ALint offset = 0;
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
        // The offset counts from the head of the queue, across buffers.
        std::int64_t rest = offset;
        // Example: with chunks of 4096 frames starting at 8192 and 12288, an offset of 5000 passes
        // the first chunk, leaves 904 and gives frame 13192. Using each chunk's own start keeps
        // this right across a loop, where the next chunk starts at 0 again.
        for (const Chunk& c : queued_) {
            if (rest < c.frames) return c.start + rest;
            rest -= c.frames;
        }
        return queued_.back().start + queued_.back().frames;
    }
    const ALint state = sourceState();
    // Stopped by reaching its end, before the streaming thread noticed.
    if (state == AL_STOPPED && playing_) return frames();
    // A source that is neither playing nor paused gives no useful offset, so the remembered frame
    // counts.
    if (state != AL_PLAYING && state != AL_PAUSED) return restFrame_;
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

double AlVoice::positionMs() const {
    Lock lock(context_->mutex);
    const int rate = sound_->sampleRate();
    return rate > 0 ? static_cast<double>(positionFrames()) * 1000.0 / rate : 0;
}

// [SECTION] parameters

void AlVoice::setVolume(double volume) {
    Lock lock(context_->mutex);
    volume_ = std::clamp(volume, 0.0, 1.0);
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(volume_));
}

double AlVoice::volume() const {
    Lock lock(context_->mutex);
    return volume_;
}

void AlVoice::setPitch(double rate) {
    Lock lock(context_->mutex);
    pitch_ = std::clamp(rate, 0.0, 8.0);
    alSourcef(source_, AL_PITCH, static_cast<ALfloat>(pitch_));
}

double AlVoice::pitch() const {
    Lock lock(context_->mutex);
    return pitch_;
}

void AlVoice::setPan(double pan) {
    Lock lock(context_->mutex);
    pan_ = std::clamp(pan, -1.0, 1.0);
    applyPan();
}

double AlVoice::pan() const {
    Lock lock(context_->mutex);
    return pan_;
}

void AlVoice::applyPan() {
    if (sound_->channels() == 1) {
        // A mono source sits on the unit circle in front of the listener: pan -1 hard left.
        const auto x = static_cast<ALfloat>(pan_);
        // Keeps the distance at 1 for every pan: pan 0.6 gives z = -0.8. The max() stops a
        // rounding error from putting a negative number under the root.
        const auto z = static_cast<ALfloat>(-std::sqrt(std::max(0.0, 1.0 - pan_ * pan_)));
        alSource3f(source_, AL_POSITION, x, 0, z);
    } else if (context_->hasStereoAngles()) {
        // A stereo source turns both of its channels (±30° by default, positive is left): pan 1
        // brings them to -30° and -90°, all on the right.
        constexpr double third = std::numbers::pi / 3, sixth = std::numbers::pi / 6;
        const double shift = -pan_ * third;
        const ALfloat angles[2] = {static_cast<ALfloat>(sixth + shift), static_cast<ALfloat>(-sixth + shift)};
        alSourcefv(source_, AL_STEREO_ANGLES, angles);
    }
}

void AlVoice::setLooping(bool loop) {
    Lock lock(context_->mutex);
    looping_ = loop;
    // AL_LOOPING on a streaming source would repeat the queued chunks, not the sound. There
    // fillQueue() loops by decoding from frame 0 again after the last frame.
    if (!streaming_) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool AlVoice::isLooping() const {
    Lock lock(context_->mutex);
    return looping_;
}

void AlVoice::setEndCallback(std::function<void()> onEnd) {
    Lock lock(context_->mutex);
    onEnd_ = std::move(onEnd);
}

// [SECTION] streaming and ends

void AlVoice::restartStream(std::int64_t frame) {
    // The order matters: a source's buffer can be detached only when it is not playing, and the
    // buffers can be filled again only once they are off the queue.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);  // unqueues every buffer of a stopped source
    queued_.clear();
    endCounted_ = false;
    free_.assign(buffers_.begin(), buffers_.end());
    decodeFrame_ = std::clamp<std::int64_t>(frame, 0, frames());
    restFrame_ = decodeFrame_;
    // At the very end there is nothing to decode. fillQueue() then queues nothing, or seeks to 0
    // itself when looping.
    if (decodeFrame_ < frames()) decoder_->seek(decodeFrame_);
    fillQueue();
}

void AlVoice::fillQueue() {
    const int channels = std::max(1, sound_->channels());
    // Runs until the buffers are used up or a voice that does not loop has no frames left, so a
    // short sound can leave some buffers free.
    while (!free_.empty()) {
        if (decodeFrame_ >= frames()) {
            // An empty sound must return even when looping, as wrapping would never bring it a
            // frame.
            if (!looping_ || frames() == 0) return;
            decoder_->seek(0);
            decodeFrame_ = 0;
        }
        // The last chunk may be short: 10000 frames give chunks of 4096, 4096 and 1808.
        const std::int64_t want = std::min(kChunkFrames, frames() - decodeFrame_);
        scratch_.resize(static_cast<std::size_t>(want * channels));
        std::int64_t got = 0;
        while (got < want) {
            // One read may return fewer frames than asked for, so reading goes on until the chunk
            // is full or the data ends.
            const std::int64_t n = decoder_->read(scratch_.data() + got * channels, want - got);
            if (n <= 0) break;
            got += n;
        }
        // A stream shorter than its headers said ends where the data does.
        const bool ends = got < want || decodeFrame_ + got >= frames();
        if (got == 0) {
            decodeFrame_ = frames();
            if (!looping_) return;
            continue;
        }
        const ALuint buffer = free_.back();
        free_.pop_back();
        bufferPcm(buffer, scratch_.data(), got, channels, sound_->sampleRate());
        alSourceQueueBuffers(source_, 1, &buffer);
        queued_.push_back({decodeFrame_, got, ends, buffer});
        // Jumping to frames() makes the next pass wrap or return, even when the data ended early.
        decodeFrame_ = ends ? frames() : decodeFrame_ + got;
    }
}

void AlVoice::service() {
    if (!playing_) return;
    if (!streaming_) {
        const ALint state = sourceState();
        // pause() and stop() clear playing_ under the same mutex, so a stopped source with
        // playing_ still set has reached its end.
        if (state == AL_STOPPED) {
            playing_ = false;
            restFrame_ = frames();
            ++pendingEnds_;
        } else if (looping_ && state == AL_PLAYING) {
            ALint offset = 0;
            alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
            // An offset that moved backwards means a wrap: 430000 at the last turn and 1200 now
            // adds one end. seek() and play() set lastOffset_ themselves, so their jumps do not
            // count.
            if (offset < lastOffset_) ++pendingEnds_;
            lastOffset_ = offset;
        }
        return;
    }
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // The source gives its buffers back in the order they were queued, so the front of queued_
    // describes the buffer just returned.
    for (ALint i = 0; i < processed && !queued_.empty(); ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (queued_.front().endsStream) {
            ++pendingEnds_;
            endCounted_ = true;
        }
        queued_.pop_front();
        free_.push_back(buffer);
    }
    // Refills before looking at the state, so an empty queue below means that no data is left.
    fillQueue();
    if (sourceState() == AL_PLAYING) return;
    if (!queued_.empty()) {
        // The queue ran dry before it was refilled (a long stall): go on from where it is.
        alSourcePlay(source_);
        return;
    }
    // Drained: the end was counted with its buffer, unless no buffer held it (an empty sound,
    // or a seek to the very end).
    playing_ = false;
    restFrame_ = frames();
    // The flag keeps one end from being counted twice, by its buffer and again here.
    // restartStream() clears it for the next pass.
    if (!endCounted_) ++pendingEnds_;
    endCounted_ = true;
}

std::int64_t AlVoice::takeEnds() { return std::exchange(pendingEnds_, 0); }

void AlVoice::fireEnd(std::int64_t times) {
    for (std::int64_t i = 0; i < times; ++i) {
        std::function<void()> cb;
        {
            Lock lock(context_->mutex);
            // Copies the callback under the lock and calls it outside. Reading it anew in each
            // round lets a callback replace or clear itself before the next one.
            cb = onEnd_;
        }
        if (!cb) return;
        cb();
    }
}

}  // namespace backend
