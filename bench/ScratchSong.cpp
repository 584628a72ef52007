// The scratch song's music and its clean-up.
#include "bench/ScratchSong.h"

#include <signal.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "content/sound/Buffer.h"
#include "content/sound/OggWriter.h"
#include "source/shell/Paths.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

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

}  // namespace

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
        // Silence through the content generator's encoder, at its lowest quality: the files stay
        // small, and the headless sound device only needs their length.
        const content::sound::Buffer silence(content::sound::framesFor(std::max(0.0, seconds)));
        if (!content::sound::writeOgg(doomed.files[0].data(), silence, -0.1f))
            throw std::runtime_error("scratch song: cannot write " + (dir / "Inst.ogg").string());
        fs::copy_file(doomed.files[0].data(), doomed.files[1].data(), fs::copy_options::overwrite_existing);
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
