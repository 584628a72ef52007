/*
 * Feeds bytes held in memory to libvorbisfile and turns them into 16-bit samples. Opening builds a
 * State on the heap, gives the library its address, checks the headers and only then wraps it in a
 * decoder; later reads and seeks go through the library, which calls back into State for bytes. A
 * decoder has a single position, so it serves one reader at a time. decodeAll runs the whole path
 * in one call.
 */
#include "platform/backend/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace backend {

// The decoder reads from memory through vorbisfile's callback interface.
struct OggDecoder::State {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
    OggVorbis_File file{};
    bool opened = false;

    // Copies at most what is left: asked for 4096 single bytes with 10 left it hands over 10, and
    // at the end it returns 0, which the library takes as the end of the data.
    static size_t readFn(void* ptr, size_t size, size_t count, void* source) {
        auto* s = static_cast<State*>(source);
        const std::size_t want = size * count;
        const std::size_t n = std::min(want, s->bytes.size() - s->pos);
        if (n > 0) std::memcpy(ptr, s->bytes.data() + s->pos, n);
        s->pos += n;
        return size ? n / size : 0;
    }
    static int seekFn(void* source, ogg_int64_t offset, int whence) {
        auto* s = static_cast<State*>(source);
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s->pos);
        else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(s->bytes.size());
        const ogg_int64_t target = base + offset;
        // The end itself is a valid position, since the library seeks there to measure the data; a
        // refused seek leaves pos as it was.
        if (target < 0 || target > static_cast<ogg_int64_t>(s->bytes.size())) return -1;
        s->pos = static_cast<std::size_t>(target);
        return 0;
    }
    static long tellFn(void* source) { return static_cast<long>(static_cast<State*>(source)->pos); }
};

namespace {

std::string describeOpenError(int code) {
    switch (code) {
        case OV_EREAD: return "read error";
        case OV_ENOTVORBIS: return "not Ogg Vorbis data";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EBADHEADER: return "bad Vorbis header";
        case OV_EFAULT: return "decoder fault";
        default: return "cannot open (code " + std::to_string(code) + ")";
    }
}

}  // namespace

OggDecoder::OggDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}

OggDecoder::~OggDecoder() {
    if (state_ && state_->opened) ov_clear(&state_->file);
}

rt::Result<std::unique_ptr<OggDecoder>, std::string> OggDecoder::open(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return rt::fail(std::string("empty data"));
    auto state = std::make_unique<State>();
    state->bytes = bytes;
    // No close callback: the bytes belong to the caller.
    const ov_callbacks callbacks{&State::readFn, &State::seekFn, nullptr, &State::tellFn};
    // The library keeps the State's address, which stays the same when the unique_ptr is moved
    // into the decoder below.
    const int rc = ov_open_callbacks(state.get(), &state->file, nullptr, 0, callbacks);
    if (rc != 0) return rt::fail(describeOpenError(rc));
    state->opened = true;
    const vorbis_info* vi = ov_info(&state->file, -1);
    if (!vi || vi->channels <= 0 || vi->rate <= 0) {
        // State does not clear the file itself and no decoder owns it yet, so each refusal from
        // here on has to call ov_clear.
        ov_clear(&state->file);
        return rt::fail(std::string("no stream information"));
    }
    // The headers are the file's claim: a rate or channel count no sound has is refused before
    // anything is sized by it.
    if (vi->rate < kMinSampleRate || vi->rate > kMaxSampleRate) {
        // Copied first, because ov_clear frees what vi points to.
        const long rate = vi->rate;
        ov_clear(&state->file);
        return rt::fail("sample rate " + std::to_string(rate) + " Hz refused (" + std::to_string(kMinSampleRate) +
                        " to " + std::to_string(kMaxSampleRate) + " Hz are played)");
    }
    if (vi->channels > kMaxChannels) {
        const int channels = vi->channels;
        ov_clear(&state->file);
        return rt::fail(std::to_string(channels) + " channels refused (at most " + std::to_string(kMaxChannels) +
                        ")");
    }
    std::unique_ptr<OggDecoder> d(new OggDecoder(std::move(state)));
    d->info_.sampleRate = static_cast<int>(vi->rate);
    d->info_.channels = vi->channels;
    const ogg_int64_t total = ov_pcm_total(&d->state_->file, -1);
    // A negative total is an error code; the length then counts as 0, and decodeAll yields no
    // samples.
    d->info_.frames = total > 0 ? total : 0;
    return d;
}

std::int64_t OggDecoder::read(std::int16_t* out, std::int64_t frames) {
    if (frames <= 0) return 0;
    const std::int64_t frameBytes = std::int64_t{info_.channels} * 2;
    // The cap keeps the product within 64 bits. In stereo a frame is 4 bytes, so 1000 frames ask
    // for 4000.
    const std::int64_t wantBytes = std::min(frames, std::numeric_limits<std::int64_t>::max() / frameBytes) * frameBytes;
    std::int64_t got = 0;
    while (got < wantBytes) {
        int section = 0;
        // One ov_read may give less than asked, hence the loop.
        const long chunk = static_cast<long>(std::min<std::int64_t>(wantBytes - got, 1 << 16));
        // Little-endian, 16-bit, signed.
        const long n = ov_read(&state_->file, reinterpret_cast<char*>(out) + got, chunk, 0, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the data: keep going
        // Frames decoded before the error are still handed out; -1 is returned only when this call
        // has none.
        if (n < 0) return got > 0 ? got / (info_.channels * 2) : -1;
        if (n == 0) break;
        got += n;
    }
    return got / (info_.channels * 2);
}

bool OggDecoder::seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, info_.frames);
    return ov_pcm_seek(&state_->file, frame) == 0;
}

rt::Result<std::vector<std::int16_t>, std::string> OggDecoder::decodeAll(std::span<const std::uint8_t> bytes,
                                                                          OggInfo* info) {
    auto opened = open(bytes);
    if (!opened.ok()) return rt::fail(opened.error());
    OggDecoder& d = *opened.value();
    if (info) *info = d.info();
    // The buffer grows with what is decoded, not with the length the headers claim: a stream
    // shorter than claimed costs only what it holds. Decoding stops at the claimed length.
    const auto channels = static_cast<std::size_t>(d.info().channels);
    constexpr std::int64_t kChunkFrames = 16384;
    std::vector<std::int16_t> samples;
    std::size_t done = 0;
    for (std::int64_t left = d.info().frames; left > 0;) {
        const std::int64_t want = std::min(left, kChunkFrames);
        // Growing may move the buffer, so its address is taken anew each round. 40000 stereo
        // frames are asked for as 16384, 16384 and 7232 when the reads come back full.
        samples.resize(done + static_cast<std::size_t>(want) * channels);
        const std::int64_t n = d.read(samples.data() + done, want);
        if (n < 0) return rt::fail(std::string("decode error"));
        if (n == 0) break;
        done += static_cast<std::size_t>(n) * channels;
        left -= n;
    }
    // Drops the unfilled tail that a short last read leaves.
    samples.resize(done);
    samples.shrink_to_fit();
    if (info) info->frames = static_cast<std::int64_t>(done / channels);
    return samples;
}

}  // namespace backend
