// Peak memory of the first screen (the flashing-lights warning): the game runs 120 frames on a
// stepped clock, headless and with a window, as child processes whose peak resident size the
// kernel reports when they exit. Beside them, the peer engine's empty window (bench/peer/empty,
// when `love` is installed: bench/peer/install-peer) and the peer drawing one sprite (the sprite
// bench's scene). Each is run [runs] times (default 5), in
// turn, and the median and spread (lowest–highest) are printed in MB, with the median wall time of
// the whole process (start-up, the 120 frames and exit) and both ours against the peer's empty
// window.
#include <fmt/format.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Peak resident size of [args] run to its end in [dir], in MB, and its wall time in [seconds];
// negative when it cannot run or fails.
double peakMb(const std::vector<std::string>& args, const char* dir, double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Quiet children: their logs are not the figure.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KB
}

struct Figure {
    std::string name;
    std::vector<std::string> args;
    const char* dir;
    std::vector<double> mb;
    std::vector<double> seconds;
    double medianMb = -1, medianSeconds = -1;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double m = v[v.size() / 2];
    if (v.size() % 2 == 0) m = (m + v[v.size() / 2 - 1]) / 2;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const char* run = VELDOR_RUN_DIR;
    const std::string game = std::string(run) + "/veldor-engine";
    std::vector<Figure> figures = {
        {"warning screen, headless", {game, "--headless", "--frames", "120"}, run, {}},
    };
    if (std::getenv("DISPLAY")) {
        figures.push_back({"warning screen, window", {game, "--fps", "60", "--frames", "120"}, run, {}});
        figures.push_back({"peer's empty window", {"love", VELDOR_PEER_EMPTY}, run, {}});
        // The first draw makes the software rasteriser compile a shader, which maps its compiler
        // in: the figure a screen that draws anything starts from.
        figures.push_back({"peer drawing one sprite", {"love", VELDOR_PEER_SPRITES, "1", "120"}, run, {}});
    } else {
        fmt::print("no display: headless only (run under xvfb-run -a for the window figures)\n");
    }
    for (int i = 0; i < runs; ++i)
        for (auto& f : figures) {
            auto args = f.args;
            if (args[0] == game) args.insert(args.end(), {"--save-dir", "/tmp/veldor-bench-memory"});
            double seconds = -1;
            f.mb.push_back(peakMb(args, f.dir, seconds));
            f.seconds.push_back(seconds);
        }
    std::system("rm -rf /tmp/veldor-bench-memory");
    for (auto& f : figures) {
        std::sort(f.mb.begin(), f.mb.end());
        if (f.mb.front() < 0) {
            fmt::print("{:<28} did not run\n", f.name);
            continue;
        }
        f.medianMb = median(f.mb);
        f.medianSeconds = median(f.seconds);
        fmt::print("{:<28} peak {:6.1f} MB  ({:.1f}-{:.1f})  time {:.3f} s\n", f.name, f.medianMb, f.mb.front(),
                   f.mb.back(), f.medianSeconds);
    }
    // Our window against the peer's empty window, median to median.
    if (figures.size() >= 3 && figures[1].medianMb > 0 && figures[2].medianMb > 0)
        fmt::print("{:<28} peak {:.2f}x, time {:.2f}x the peer's empty window\n", figures[1].name,
                   figures[1].medianMb / figures[2].medianMb, figures[1].medianSeconds / figures[2].medianSeconds);
    return 0;
}
