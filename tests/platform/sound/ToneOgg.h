// A sine tone encoded as Ogg Vorbis in memory, so sound tests know the exact length of what
// they play without shipping a fixture per case.
#pragma once

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/backend/SoundData.h"
#include "platform/openfl/media/Sound.h"

namespace soundtest {

// [frames] frames of a 440 Hz sine at [rate] Hz over [channels] channels, as Ogg Vorbis bytes.
inline std::vector<std::uint8_t> encodeTone(std::int64_t frames, int rate = 44100, int channels = 2) {
    std::vector<std::uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.3f) != 0) return out;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page page;
    ogg_packet packet;
    // The page points into storage owned by the stream, so its bytes are copied out before the
    // next libogg call can reuse them.
    auto writePage = [&] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, code;
    // A Vorbis stream opens with these three packets in this order. Flushing them straight away
    // makes the audio start on a new page, as the format requires.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    while (ogg_stream_flush(&os, &page) != 0) writePage();
    const std::int64_t block = 1024;
    // The <= allows one more pass once all frames are in, with n at 0, to end the stream: 2500
    // frames go in as 1024, 1024, 452 and 0.
    for (std::int64_t done = 0; done <= frames;) {
        const std::int64_t n = std::min(block, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (std::int64_t i = 0; i < n; ++i) {
                // Time counts from the start of the tone, not of the block, so the wave runs on
                // unbroken across blocks.
                const double t = static_cast<double>(done + i) / rate;
                const auto v = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * t));
                for (int c = 0; c < channels; ++c) buffer[c][i] = v;
            }
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0 marks the end
        // Blocks do not match the writes one for one: a write may yield none or several, so the
        // encoder is drained each time.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) writePage();
            }
        }
        if (n == 0) break;
        done += n;
    }
    while (ogg_stream_flush(&os, &page) != 0) writePage();
    // The info struct goes last, as the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// A loaded sound of [seconds] of tone.
inline std::shared_ptr<openfl::Sound> toneSound(double seconds, int rate = 44100, int channels = 2) {
    // Rounded, since a product just under a whole number would otherwise lose a frame; 0.5 s at
    // 44100 Hz gives 22050.
    auto frames = static_cast<std::int64_t>(std::llround(seconds * rate));
    auto data = backend::SoundData::fromOgg(encodeTone(frames, rate, channels), "tone");
    // Null when the encoded bytes cannot be loaded, so callers check before use.
    return data.ok() ? std::make_shared<openfl::Sound>(std::move(data).value()) : nullptr;
}

}  // namespace soundtest
