// content-art <run folder>: draws every built-in image, atlas and character record and copies
// the fonts, into <run folder>/assets. Jobs run on all cores; any failure fails the build.
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "content/art/ArtJobs.h"

namespace {
// Works through a fixed table of named art jobs on a pool of threads that share one output object,
// one atomic index and one failure flag. Each worker claims the next index until the table is used
// up, so a long job holds up only its own thread. A standard exception ends just the job that
// threw it: the message is printed under the job's name, the flag is set and the worker goes on,
// so one run can report several failures. The flag is turned into the exit code once the workers
// are joined.
struct Job {
    const char* name;
    void (*run)(const content::ArtOut&);
};
// Largest first, so the long jobs start early.
const Job kJobs[] = {
    {"cast", content::makeCast},             {"stages", content::makeStages},
    {"tank", content::makeTankStage},        {"pixel-ui", content::makePixelUi},
    {"dialogue", content::makeDialogue},     {"editor", content::makeEditorArt},
    {"boyfriend", content::makeBoyfriend},   {"girlfriend", content::makeGirlfriend},
    {"dad", content::makeDad},               {"boyfriend-dead", content::makeBoyfriendDead},
    {"alphabet", content::makeAlphabet},     {"notes", content::makeNotes},
    {"splashes", content::makeSplashes},     {"stage", content::makeStage},
    {"title", content::makeTitle},           {"menus", content::makeMenus},
    {"story-menu", content::makeStoryMenu},  {"menu-characters", content::makeMenuCharacters},
    {"icons", content::makeIcons},           {"hud", content::makeHud},
    {"fonts", content::makeFonts},           {"awards", content::makeAwards},
};
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: content-art <run folder>\n");
        return 2;
    }
    content::ArtOut out{argv[1]};
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex printMutex;
    // hardware_concurrency may return 0 when the count is unknown, so at least one worker starts;
    // with more cores than jobs, the table size is the limit.
    unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), unsigned(std::size(kJobs))));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < n; ++t) {
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < std::size(kJobs);) {
                try {
                    kJobs[i].run(out);
                } catch (const std::exception& e) {
                    std::lock_guard lock(printMutex);
                    std::fprintf(stderr, "content-art: %s: %s\n", kJobs[i].name, e.what());
                    failed = true;
                }
            }
        });
    }
    for (auto& w : workers) w.join();
    return failed ? 1 : 0;
}
