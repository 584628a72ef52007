// Chart loading against a raw parser: Song.loadFromJson on generated large charts (180 BPM, 16th
// notes for 3 minutes, four and eight notes a step, saved with tab indentation as the chart
// editor saves them) and RapidJSON's DOM parse of the same text, timed call by call in the same
// run, alternating, over several rounds. Prints the median and spread (fastest to slowest) of
// each, the ratios, and against the file's size the heap the loaded record holds and the peak
// heap while it loads (operator new counted with malloc's usable sizes, only while measured).
// Run by hand: bench/chart-load [rounds] (builds it first), or build/bench/bench_chart_load.
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/json/Json.h"
#include "source/song/Song.h"

namespace {

// Heap counting for the memory figures; off while timing.
bool gCounting = false;
long long gLive = 0;
long long gPeak = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (gCounting) {
        gLive += static_cast<long long>(malloc_usable_size(p));
        gPeak = std::max(gPeak, gLive);
    }
    return p;
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (p && gCounting) gLive -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the compiler from dropping an allocation whose block is never used.
void keepBlock(void* p) { asm volatile("" : : "g"(p) : "memory"); }

// The chart as the editor saves it: sections of 16 steps, [time, lane, hold length] notes.
std::string chartText(int notesPerStep) {
    const double bpm = 180, step = 60000 / bpm / 4;
    const int sections = static_cast<int>(180000 / (step * 16));
    auto notes = std::make_shared<rt::Array>();
    for (int s = 0; s < sections; ++s) {
        auto list = std::make_shared<rt::Array>();
        for (int i = 0; i < 16; ++i) {
            const double time = (s * 16 + i) * step;
            for (int k = 0; k < notesPerStep; ++k) {
                const int lane = (i * 3 + s + k * 5) % 8;
                list->push_back(rt::Value::array({time, lane, i % 8 == 0 && k == 0 ? step * 4 : 0.0}));
            }
        }
        auto section = std::make_shared<rt::ValueMap>();
        section->set("sectionNotes", list);
        section->set("sectionBeats", 4);
        section->set("mustHitSection", s % 2 == 0);
        section->set("gfSection", false);
        section->set("bpm", bpm);
        section->set("changeBPM", false);
        section->set("altAnim", false);
        notes->push_back(section);
    }
    auto song = std::make_shared<rt::ValueMap>();
    song->set("song", "Bench Chart");
    song->set("notes", notes);
    song->set("events", rt::Value::array({}));
    song->set("bpm", bpm);
    song->set("needsVoices", true);
    song->set("player1", "bf");
    song->set("player2", "dad");
    song->set("gfVersion", "gf");
    song->set("speed", 2.6);
    song->set("stage", "stage");
    auto root = std::make_shared<rt::ValueMap>();
    root->set("song", song);
    return rt::json::stringify(rt::Value(root), "\t");
}

struct Spread {
    double median, low, high;
};

Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

std::string show(const Spread& s) { return fmt::format("{:.3f} ms ({:.3f}-{:.3f})", s.median, s.low, s.high); }

// glibc defers part of freeing many small blocks until the next large request; making one
// here bills that work to the freeing that caused it rather than to whichever load comes next.
void settleFrees() {
    void* block = std::malloc(4096);
    keepBlock(block);
    std::free(block);
}

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void benchChart(const std::string& name, int notesPerStep, int rounds) {
    const std::string text = chartText(notesPerStep);
    const std::string dir = "assets/data/" + name;
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/" + name + ".json", std::ios::binary) << text;
    const std::size_t noteCount = static_cast<std::size_t>(notesPerStep) * 16 * 135;

    // Heap held by one loaded record (its file text and the parser's scratch are gone by then),
    // and the most in use at once while it loads.
    Song::loadFromJson(name, name);  // the reader's scratch stacks, kept per thread, exist from here
    gLive = gPeak = 0;
    gCounting = true;
    rt::MapRef kept = Song::loadFromJson(name, name);
    const long long held = gLive;
    const long long peak = gPeak;
    gCounting = false;
    kept.reset();

    std::vector<double> ours, oursFree, parseOnly, parseFree, peer, peerFree;
    const auto timeOurs = [&] {
        auto t0 = Clock::now();
        rt::MapRef song = Song::loadFromJson(name, name);
        ours.push_back(msSince(t0));
        t0 = Clock::now();
        song.reset();
        settleFrees();
        oursFree.push_back(msSince(t0));
    };
    const auto timeParse = [&] {
        auto t0 = Clock::now();
        auto* value = new auto(rt::json::parse(text));
        parseOnly.push_back(msSince(t0));
        t0 = Clock::now();
        delete value;
        settleFrees();
        parseFree.push_back(msSince(t0));
    };
    const auto timePeer = [&] {
        auto t0 = Clock::now();
        auto* doc = new rapidjson::Document();
        doc->Parse(text.data(), text.size());
        peer.push_back(msSince(t0));
        if (doc->HasParseError()) std::abort();
        t0 = Clock::now();
        delete doc;
        settleFrees();
        peerFree.push_back(msSince(t0));
    };
    const std::function<void()> order[] = {timeOurs, timePeer, timeParse};
    for (int r = 0; r < rounds; ++r)
        for (int i = 0; i < 3; ++i) order[(r + i) % 3]();

    const Spread o = spread(ours), of = spread(oursFree), p = spread(peer), pf = spread(peerFree);
    const Spread j = spread(parseOnly), jf = spread(parseFree);
    std::vector<double> withFree(ours.size()), peerWithFree(peer.size());
    for (std::size_t i = 0; i < ours.size(); ++i) withFree[i] = ours[i] + oursFree[i];
    for (std::size_t i = 0; i < peer.size(); ++i) peerWithFree[i] = peer[i] + peerFree[i];
    const Spread ow = spread(withFree), pw = spread(peerWithFree);

    fmt::print("{}: {} notes, {:.0f} KB, {} rounds\n", name, noteCount, text.size() / 1024.0, rounds);
    fmt::print("  Song.loadFromJson      {}, freeing {}\n", show(o), show(of));
    fmt::print("  rt::json::parse        {}, freeing {}\n", show(j), show(jf));
    fmt::print("  RapidJSON DOM parse    {}, freeing {}\n", show(p), show(pf));
    fmt::print("  load / RapidJSON       {:.2f}x (load and free / parse and free {:.2f}x)\n", o.median / p.median,
               ow.median / pw.median);
    fmt::print("  parse / RapidJSON      {:.2f}x\n", j.median / p.median);
    const auto perFile = [&](long long bytes) { return static_cast<double>(bytes) / static_cast<double>(text.size()); };
    fmt::print("  record in memory       {:.0f} KB, {:.2f}x the file (peak while loading {:.0f} KB, {:.2f}x)\n",
               held / 1024.0, perFile(held), peak / 1024.0, perFile(peak));
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // A scratch game folder holding only the generated charts.
    std::error_code ec;
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("chart-load-{}", getpid());
    std::filesystem::create_directories(scratch);
    const auto home = std::filesystem::current_path();
    std::filesystem::current_path(scratch);
    benchChart("bench-chart", 4, rounds);
    benchChart("bench-chart-double", 8, rounds);
    std::filesystem::current_path(home);
    std::filesystem::remove_all(scratch, ec);
    return 0;
}
