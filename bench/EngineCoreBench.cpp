// Engine core frame cost: N solid-fill sprites in 10 groups spread over three cameras, each moved
// by a ping-pong tween by name and by velocity, stepped headless (update + draw commands).
//
//   bench_engine_core [--frames F] [--rounds R] [COUNT...]
//
// runs each sprite count (default 1,000, 10,000 and 50,000) R times (default 3), each run in a
// fresh process of its own, and prints per count the medians (with the spread over the rounds)
// of: the set-up (making the sprites and tweens), the first frame, the steady frame (the mean of
// the F frames after the first, default 300) and the steady cost per quad drawn; then how the
// first frame compares with ten steady frames and how flat the cost per quad stays. The steady
// frame is also given in processor time of the running thread, which a busy machine disturbs
// less than the wall clock.
// `--one COUNT` runs one count in this process and prints its figures on one line.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/tweens/FlxTweenType.h"

extern char** environ;

using namespace flixel;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Processor time of this thread, in milliseconds.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
}

struct RunFigures {
    double setupMs = 0, firstMs = 0, steadyMs = 0, p99Ms = 0, steadyCpuMs = 0;
    long quads = 0, drawCalls = 0;
};

// One count in this process.
RunFigures runOne(int count, int frames) {
    RunFigures r;
    platform::registerClasses();
    GameHost host;
    auto t0 = Clock::now();
    auto state = host.game().state();
    std::vector<FlxCameraRef> cams = {FlxG::camera(), std::make_shared<FlxCamera>(), std::make_shared<FlxCamera>()};
    FlxG::cameras->add(cams[1], false);
    FlxG::cameras->add(cams[2], false);
    cams[1]->zoom = 1.5;
    std::vector<std::shared_ptr<FlxTypedGroup<FlxSprite>>> groups;
    for (int g = 0; g < 10; ++g) {
        auto group = std::make_shared<FlxTypedGroup<FlxSprite>>();
        group->setCameras({cams[static_cast<std::size_t>(g % 3)]});
        state->add(group);
        groups.push_back(group);
    }
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<FlxSprite>((i * 37) % 1240, (i * 53) % 680);
        s->makeGraphic(32, 32, static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8)));
        s->velocity->set((i % 7) - 3.0, (i % 5) - 2.0);
        s->angularVelocity = (i % 9) * 10.0;
        TweenOptions opts;
        opts.type = FlxTweenType::PINGPONG;
        FlxTween::tween(rt::Value(s), TweenTargets{{"alpha", 0.2}}, 1 + (i % 4) * 0.5, opts);
        groups[static_cast<std::size_t>(i % 10)]->add(s);
    }
    r.setupMs = msSince(t0);
    t0 = Clock::now();
    host.step();
    r.firstMs = msSince(t0);
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(frames));
    const double cpu0 = threadCpuMs();
    for (int f = 0; f < frames; ++f) {
        t0 = Clock::now();
        host.step();
        ms.push_back(msSince(t0));
    }
    r.steadyCpuMs = (threadCpuMs() - cpu0) / frames;
    for (double v : ms) r.steadyMs += v;
    r.steadyMs /= frames;
    std::sort(ms.begin(), ms.end());
    r.p99Ms = ms[static_cast<std::size_t>(frames * 99 / 100)];
    r.quads = static_cast<long>(host.stats().quads);
    r.drawCalls = static_cast<long>(host.stats().drawCalls);
    FlxTween::globalManager()->clear();
    return r;
}

// Runs `self --one COUNT --frames F` and reads its one line of figures; false when it failed.
bool runChild(const std::string& self, int count, int frames, RunFigures& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string countArg = std::to_string(count), framesArg = std::to_string(frames);
    std::vector<char*> args = {const_cast<char*>(self.c_str()), const_cast<char*>("--one"), countArg.data(),
                               const_cast<char*>("--frames"), framesArg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    auto at = text.rfind("RESULT ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return false;
    return std::sscanf(text.c_str() + at, "RESULT %lf %lf %lf %lf %ld %ld %lf", &out.setupMs, &out.firstMs,
                       &out.steadyMs, &out.p99Ms, &out.quads, &out.drawCalls, &out.steadyCpuMs) == 7;
}

struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread spreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

std::string show(const Spread& s, int digits) {
    return fmt::format("{:.{}f} ({:.{}f}-{:.{}f})", s.median, digits, s.low, digits, s.high, digits);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300, rounds = 3, one = 0;
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::max(1, std::atoi(argv[++i])) : 1; };
        if (a == "--frames") frames = next();
        else if (a == "--rounds") rounds = next();
        else if (a == "--one") one = next();
        else counts.push_back(std::max(1, std::atoi(argv[i])));
    }
    if (one > 0) {
        RunFigures r = runOne(one, frames);
        fmt::print("RESULT {:.3f} {:.3f} {:.4f} {:.4f} {} {} {:.4f}\n", r.setupMs, r.firstMs, r.steadyMs, r.p99Ms,
                   r.quads, r.drawCalls, r.steadyCpuMs);
        return 0;
    }
    if (counts.empty()) counts = {1000, 10000, 50000};
    char selfPath[4096];
    ssize_t len = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
    if (len <= 0) {
        fmt::print(stderr, "bench_engine_core: cannot find its own program file\n");
        return 1;
    }
    const std::string self(selfPath, static_cast<std::size_t>(len));

    // Rounds go over every count in turn, so a slow spell of the machine touches them all alike.
    std::map<int, std::vector<RunFigures>> runs;
    for (int round = 0; round < rounds; ++round)
        for (int count : counts) {
            RunFigures r;
            if (!runChild(self, count, frames, r)) {
                fmt::print(stderr, "bench_engine_core: the run of {} sprites failed\n", count);
                return 1;
            }
            runs[count].push_back(r);
        }

    fmt::print("engine core: sprites in 10 groups on 3 cameras with tweens, headless; {} steady frames, "
               "{} rounds: median (min-max)\n",
               frames, rounds);
    fmt::print("{:>8}  {:>7}  {:>26}  {:>26}  {:>24}  {:>24}  {:>22}  {:>12}\n", "sprites", "quads", "set-up ms",
               "first frame ms", "steady ms per frame", "steady cpu ms", "us per quad", "first/steady");
    std::vector<double> perQuad;
    bool firstCheap = true;
    for (int count : counts) {
        std::vector<double> setup, first, steady, cpu, us, ratio;
        for (const RunFigures& r : runs[count]) {
            setup.push_back(r.setupMs);
            first.push_back(r.firstMs);
            steady.push_back(r.steadyMs);
            cpu.push_back(r.steadyCpuMs);
            us.push_back(r.quads > 0 ? r.steadyMs * 1000.0 / static_cast<double>(r.quads) : 0);
            ratio.push_back(r.steadyMs > 0 ? r.firstMs / r.steadyMs : 0);
        }
        Spread q = spreadOf(us), ra = spreadOf(ratio);
        perQuad.push_back(q.median);
        firstCheap = firstCheap && ra.median <= 10;
        fmt::print("{:>8}  {:>7}  {:>26}  {:>26}  {:>24}  {:>24}  {:>22}  {:>12.1f}\n", count,
                   runs[count].front().quads, show(spreadOf(setup), 2), show(spreadOf(first), 2),
                   show(spreadOf(steady), 3), show(spreadOf(cpu), 3), show(q, 3), ra.median);
    }
    auto [lo, hi] = std::minmax_element(perQuad.begin(), perQuad.end());
    fmt::print("first frame within ten steady frames at every count: {}\n", firstCheap ? "yes" : "no");
    fmt::print("cost per quad, highest / lowest: {:.2f}\n", *lo > 0 ? *hi / *lo : 0.0);
    return 0;
}
