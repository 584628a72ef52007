// Peak memory of playing the tutorial against the decoded size of what it opened: the game runs
// as a child process in the run folder on the stepped clock at 60 frames per second (in a window
// under a display, and headless), with a fresh save folder and a replay that leaves the warning
// screen, skips the title's intro, picks story mode and the tutorial week and plays the song for
// [seconds]. While it runs, the kernel's file notifications on the asset folders name every file
// it opens; the images among them count as their width × height × 4 bytes, the sounds as their
// sample frames × channels × 2 bytes. Prints, per mode, the median peak resident size the kernel
// reports at the child's exit, the decoded size of the files it opened, and their ratio (goal in
// a window: 1.3).
// Run by hand under a display: xvfb-run -a build/bench/bench_tutorial_memory [runs, default 3]
// [seconds of play, default 20] [game program, default the build's; it runs in its own folder].
// The game inherits the environment: without a sound card it plays silent (no sound device in
// the peak); ALSOFT_DRIVERS=null makes OpenAL Soft mix to no output, as with a card.
#include <fmt/format.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Watches every folder under [roots] for files being opened.
class OpenWatch {
public:
    explicit OpenWatch(const std::vector<fs::path>& roots) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const fs::path& root : roots) {
            std::error_code ec;
            if (!fs::is_directory(root, ec)) continue;
            add(root);
            for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
                 it.increment(ec))
                if (it->is_directory(ec)) add(it->path());
        }
    }
    ~OpenWatch() {
        if (fd_ >= 0) close(fd_);
    }
    // Reads the pending notifications into the set of opened files.
    void drain() {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) return;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && !(e->mask & IN_ISDIR)) opened.insert(folders_[e->wd] / e->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }
    int fd() const { return fd_; }
    std::set<fs::path> opened;

private:
    void add(const fs::path& folder) {
        const int wd = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
        if (wd >= 0) folders_[wd] = folder;
    }
    int fd_;
    std::map<int, fs::path> folders_;
};

// Decoded bytes of an image or a sound file; 0 for other files.
double decodedBytes(const fs::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".png") {
        int w = 0, h = 0, n = 0;
        return stbi_info(file.c_str(), &w, &h, &n) ? 4.0 * w * h : 0;
    }
    if (ext == ".ogg") {
        OggVorbis_File vf;
        if (ov_fopen(file.c_str(), &vf) != 0) return 0;
        const vorbis_info* info = ov_info(&vf, -1);
        const double bytes = info ? 2.0 * info->channels * static_cast<double>(ov_pcm_total(&vf, -1)) : 0;
        ov_clear(&vf);
        return bytes;
    }
    return 0;
}

struct Run {
    double peakMb = -1;
    double decodedMb = 0;
};

// One run of [args] in [dir], watching [roots].
Run runOnce(const std::vector<std::string>& args, const char* dir, const std::vector<fs::path>& roots) {
    OpenWatch watch(roots);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Run run;
    if (rc != 0) return run;
    int status = 0;
    rusage usage{};
    for (;;) {
        pollfd p{watch.fd(), POLLIN, 0};
        poll(&p, 1, 50);
        watch.drain();
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (done < 0) return run;
    }
    watch.drain();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    for (const fs::path& file : watch.opened) run.decodedMb += decodedBytes(file) / (1024.0 * 1024.0);
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const fs::path game = argc > 3 ? fs::absolute(argv[3]) : fs::path(VELDOR_RUN_DIR) / "veldor-engine";
    const fs::path run = game.parent_path();
    const fs::path scratch = fs::temp_directory_path() / ("veldor-bench-tutorial-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    // Warning screen → title (its intro skipped) → main menu → story mode → the tutorial week.
    const fs::path replay = scratch / "replay.txt";
    {
        std::ofstream out(replay);
        const int keyFrames[] = {30, 60, 200, 320, 460, 520, 580, 640};
        for (int f : keyFrames) out << f << " key-down ENTER\n" << f + 1 << " key-up ENTER\n";
    }
    const int frames = 900 + seconds * 60;
    const std::vector<fs::path> roots = {run / "assets", run / "mods"};
    struct Mode {
        const char* name;
        bool window;
    };
    std::vector<Mode> modes = {{"window", true}, {"headless", false}};
    if (!std::getenv("DISPLAY")) {
        fmt::print("window: no display (run under xvfb-run -a)\n");
        modes.erase(modes.begin());
    }
    for (const Mode& mode : modes) {
        std::vector<double> peaks, decoded;
        for (int i = 0; i < runs; ++i) {
            const fs::path saves = scratch / ("saves-" + std::to_string(i));
            fs::remove_all(saves);
            std::vector<std::string> args = {
                game.string(), "--fps",         "60",         "--frames",    std::to_string(frames),
                "--input",     replay.string(), "--save-dir", saves.string()};
            if (!mode.window) args.insert(args.begin() + 1, "--headless");
            const Run r = runOnce(args, run.c_str(), roots);
            if (r.peakMb < 0) {
                fmt::print("{}: the game did not run to its end\n", mode.name);
                break;
            }
            peaks.push_back(r.peakMb);
            decoded.push_back(r.decodedMb);
        }
        if (peaks.empty()) continue;
        const double peak = median(peaks), opened = median(decoded);
        fmt::print(
            "{}: peak {:.0f} MiB (median of {}, {:.0f}-{:.0f}); decoded images and sounds opened {:.0f} MiB; "
            "{:.2f}x\n",
            mode.name, peak, peaks.size(), *std::min_element(peaks.begin(), peaks.end()),
            *std::max_element(peaks.begin(), peaks.end()), opened, peak / opened);
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}
