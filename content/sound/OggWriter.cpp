/*
 * Feeds a stereo buffer through the libvorbis encoder and writes the resulting Ogg pages to disk.
 * Samples go in by chunks, come out as analysis blocks, become packets, and are gathered into
 * pages that writePage stores. A single ok flag collects write errors along the way, and it
 * decides at the end whether the temporary file is renamed to the final path or removed.
 */
#include "content/sound/OggWriter.h"

#include "runtime/log/Log.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace content::sound {

namespace {

bool writePage(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, std::size_t(page.header_len), f) == std::size_t(page.header_len) &&
           std::fwrite(page.body, 1, std::size_t(page.body_len), f) == std::size_t(page.body_len);
}

}  // namespace

bool writeOgg(const std::filesystem::path& path, const Buffer& buffer, float quality) {
    std::error_code ec;
    // The error is not checked here, since a folder that could not be made shows up as a failed
    // open below.
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temp = path.string() + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        RT_LOG("SOUND: [{}] cannot open for writing", temp.string());
        return false;
    }

    vorbis_info info;
    vorbis_info_init(&info);
    // On refusal only the info struct and the file exist yet, so only those are released.
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) {
        RT_LOG("SOUND: [{}] encoder refused quality {}", path.string(), quality);
        vorbis_info_clear(&info);
        std::fclose(f);
        std::filesystem::remove(temp, ec);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "veldor content generator");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps repeated builds byte-identical.
    ogg_stream_init(&stream, 0x5eed);

    bool ok = true;
    ogg_page page;
    ogg_packet packet;
    {
        // A Vorbis stream starts with these three packets in this order. The flush pushes them out
        // so that audio begins on a fresh page.
        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        while (ogg_stream_flush(&stream, &page) != 0) ok = ok && writePage(f, page);
    }

    const std::size_t chunk = 4096;
    std::size_t at = 0;
    bool finished = false;
    while (!finished) {
        // 10000 frames go in as 4096, 4096 and 1808; the next pass gets 0, which tells the encoder
        // the stream has ended.
        const std::size_t n = std::min(chunk, buffer.frames() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** in = vorbis_analysis_buffer(&dsp, int(n));
            for (std::size_t i = 0; i < n; ++i) {
                in[0][i] = std::clamp(buffer.left()[at + i], -1.0f, 1.0f);
                in[1][i] = std::clamp(buffer.right()[at + i], -1.0f, 1.0f);
            }
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        }
        // One chunk may yield no block or several, so each stage is drained before more samples go
        // in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    // After a failed write nothing more is written, but encoding runs on to the
                    // common cleanup.
                    ok = ok && writePage(f, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // Ends the loop even if no end-of-stream page was seen.
        if (n == 0) finished = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) ok = ok && writePage(f, page);

    // Released in reverse order of setup; the info struct goes last because the encoder state
    // refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose comes first so it runs even when ok is already false, and its result counts because
    // it flushes buffered data.
    ok = (std::fclose(f) == 0) && ok;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        RT_LOG("SOUND: [{}] write failed", path.string());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace content::sound
