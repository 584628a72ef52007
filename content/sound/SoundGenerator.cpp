// Generator of the built-in sounds, music, songs and song data. Usage:
//   veldor-sound-gen <run folder> [--stats]
// Writes the OGG files under <run folder>/assets/ and the charts, week and stage files the
// songs need, in parallel, then prints one line per file with --stats (length, peak, RMS).
#include "content/sound/Buffer.h"
#include "content/sound/Catalogue.h"
#include "content/sound/OggWriter.h"
#include "runtime/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

using namespace content::sound;

namespace {

double db(float linear) { return linear > 0.0f ? 20.0 * std::log10(linear) : -200.0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <run folder> [--stats]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const bool stats = argc > 2 && std::string(argv[2]) == "--stats";

    const std::vector<AudioJob> jobs = audioJobs();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::string> lines(jobs.size());
    std::size_t files = 0;
    for (const AudioJob& j : jobs) files += j.paths.size();
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const std::vector<Buffer> audio = jobs[i].make();
            for (std::size_t k = 0; k < audio.size() && k < jobs[i].paths.size(); ++k) {
                if (!writeOgg(root / jobs[i].paths[k], audio[k])) failed = true;
                char line[256];
                std::snprintf(line, sizeof line, "%-44s %7.2f s  peak %6.1f dB  rms %6.1f dB",
                              jobs[i].paths[k].c_str(), audio[k].seconds(), db(audio[k].peak()), db(audio[k].rms()));
                lines[i] += std::string(lines[i].empty() ? "" : "\n") + line;
            }
        }
    };
    const unsigned threads = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();

    if (!writeSongData(root)) failed = true;
    if (stats)
        for (const std::string& l : lines) std::printf("%s\n", l.c_str());
    if (failed) {
        RT_LOG("SOUND: generation failed");
        return 1;
    }
    std::printf("sound: wrote %zu audio files and the song data under %s\n", files, root.c_str());
    return 0;
}
