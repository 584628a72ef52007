// Parsing and printing a generated chart of about 5 MB: the size of the longest charts, which the
// game loads on entering a song and the chart editor saves.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "runtime/json/Json.h"

namespace {

const std::string& bigChartText() {
    // Built on the first call and kept for the process, so the benchmarks share one text and
    // generating it stays outside their timed loops.
    static const std::string text = [] {
        std::string out = R"({"song": {"song": "Bench", "bpm": 150, "speed": 2.5, "notes": [)";
        int n = 0;
        // The size is checked only between sections, so the text ends past 5,000,000 bytes by at
        // most one section plus the closing events.
        for (int section = 0; out.size() < 5'000'000; ++section) {
            if (section) out += ", ";
            out += R"({"mustHitSection": true, "sectionBeats": 4, "sectionNotes": [)";
            for (int i = 0; i < 16; ++i, ++n) {
                if (i) out += ", ";
                // n runs on across sections, so times keep rising: n = 5 gives [185.25, 5, 400,
                // ""], while n = 6 gives [222.25, 6, 0, ""].
                out += fmt::format("[{}.25, {}, {}, \"\"]", n * 37, n % 8, n % 5 ? 0 : 400);
            }
            out += "]}";
        }
        out += R"(], "events": [[1000, [["Hey!", "", ""]]]]}})";
        return out;
    }();
    return text;
}

void BM_ParseChart(benchmark::State& state) {
    const std::string& text = bigChartText();
    for (auto _ : state) {
        // The result is destroyed at the end of each pass, so its teardown is timed along with the
        // parse.
        auto result = rt::json::parse(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseChart)->Unit(benchmark::kMillisecond);

void BM_StringifyChartIndented(benchmark::State& state) {
    // Parsed once before the loop, so only the printing is timed.
    const rt::Value chart = rt::json::parse(bigChartText()).value();
    for (auto _ : state) {
        std::string text = rt::json::stringify(chart, "\t");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_StringifyChartIndented)->Unit(benchmark::kMillisecond);

void BM_StringifyChartSave(benchmark::State& state) {
    const rt::Value chart = rt::json::parse(bigChartText()).value();
    for (auto _ : state) {
        std::string text = rt::json::stringifySave(chart);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_StringifyChartSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
