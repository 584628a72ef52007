// The scratch song's music and its clean-up. The encoder is libvorbisenc's (VBR); silence keeps
// the files small, and the headless sound device only needs their length.
#include "bench/ScratchSong.h"

#include <ogg/ogg.h>
#include <signal.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "source/shell/Paths.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// [SECTION] clean-up that also runs inside a signal handler
// The files and folders to remove, deepest first, as fixed C strings made before any handler can
// run: a handler may only unlink and rmdir, never allocate.
constexpr std::size_t kPathMax = 512;
struct Doomed {
    std::array<char, kPathMax> files[2]{};
    std::array<char, kPathMax> folders[3]{};
};
Doomed doomed;
volatile std::sig_atomic_t armed = 0;

void removeDoomed() {
    if (!armed) return;
    armed = 0;
    for (auto& f : doomed.files) ::unlink(f.data());
    for (auto& d : doomed.folders) ::rmdir(d.data());
}

constexpr std::array<int, 8> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE};
struct sigaction previous[kSignals.size()];

void onSignal(int sig) {
    removeDoomed();
    // The handler that was there before (the default one unless someone set another) takes it.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (kSignals[i] == sig) ::sigaction(sig, &previous[i], nullptr);
    ::raise(sig);
}

void copyPath(std::array<char, kPathMax>& to, const fs::path& from) {
    const std::string s = from.string();
    if (s.size() >= kPathMax) throw std::runtime_error("scratch song: path too long: " + s);
    std::memcpy(to.data(), s.c_str(), s.size() + 1);
}

// Scratch folders of earlier runs whose process is gone (killed before it could clean up).
void removeLeftovers() {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator("mods", ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(ScratchSong::FOLDER_PREFIX)) continue;
        const long pid = std::strtol(name.c_str() + ScratchSong::FOLDER_PREFIX.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("scratch song: cannot write " + path.string());
}

}  // namespace

// [SECTION] encoding

std::string encodeSilenceOgg(double seconds) {
    std::string out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, kChannels, kRate, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page page;
    const auto writePage = [&] {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    while (ogg_stream_flush(&os, &page) != 0) writePage();

    const auto frames = static_cast<long long>(std::llround(std::max(0.0, seconds) * kRate));
    constexpr int kBlock = 4096;
    for (long long done = 0;;) {
        const int n = static_cast<int>(std::min<long long>(kBlock, frames - done));
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int c = 0; c < kChannels; ++c) std::fill(buffer[c], buffer[c] + n, 0.0f);
        }
        vorbis_analysis_wrote(&vd, n);  // 0 marks the end of the stream
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) writePage();
            }
        }
        if (n <= 0) break;
        done += n;
    }
    while (ogg_stream_flush(&os, &page) != 0) writePage();
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// [SECTION] the scratch folder

ScratchSong::ScratchSong(std::string_view song, double seconds)
    : folder_(std::string(FOLDER_PREFIX) + std::to_string(::getpid())) {
    if (armed) throw std::runtime_error("scratch song: one is already in use");
    removeLeftovers();
    const fs::path root = fs::path("mods") / folder_;
    const fs::path songs = root / "songs";
    const fs::path dir = songs / Paths::formatToSongPath(song);
    copyPath(doomed.files[0], dir / "Inst.ogg");
    copyPath(doomed.files[1], dir / "Voices.ogg");
    copyPath(doomed.folders[0], dir);
    copyPath(doomed.folders[1], songs);
    copyPath(doomed.folders[2], root);
    static const bool atExitSet = std::atexit(removeDoomed) == 0;
    (void)atExitSet;
    armed = 1;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        // A signal the process ignores (SIGINT in a background job) stays ignored.
        ::sigaction(kSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(kSignals[i], &action, nullptr);
    }
    try {
        const std::string ogg = encodeSilenceOgg(seconds);
        if (ogg.empty()) throw std::runtime_error("scratch song: the Vorbis encoder refused the stream");
        fs::create_directories(dir);
        writeFile(doomed.files[0].data(), ogg);
        writeFile(doomed.files[1].data(), ogg);
    } catch (...) {
        remove();
        throw;
    }
}

ScratchSong::~ScratchSong() { remove(); }

void ScratchSong::remove() {
    if (!armed) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
    std::error_code ec;
    fs::remove_all(fs::path("mods") / folder_, ec);
    if (ec) fmt::print(stderr, "scratch song: cannot remove mods/{}: {}\n", folder_, ec.message());
    armed = 0;
}

}  // namespace bench
