// DecodeWorkers: a few threads that decode images while the main thread builds a screen. Jobs run
// in the order they are handed in; the threads start with the first job, and at exit the queue is
// run to its end before they are joined, so no one waiting on a job waits forever. When the last
// job of a burst ends, the allocator's free pages go back to the system (malloc_trim).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace openfl {

class DecodeWorkers {
public:
    // Most threads the pool starts: a screen's few big pictures decode side by side and the
    // main thread keeps a core of its own.
    static constexpr unsigned kMaxThreads = 4;

    // The process's pool.
    static DecodeWorkers& instance();

    // Runs [job] on one of the threads.
    void submit(std::function<void()> job);

    // Jobs call this when they have moved on (more rows decoded, or done), waking awaitProgress.
    void notifyProgress();
    // How many times jobs have moved on so far.
    std::uint64_t progress();
    // Waits until the count of progress passes [seen] (at most [timeoutMs] milliseconds), then
    // sets [seen] to it.
    void awaitProgress(std::uint64_t& seen, int timeoutMs);

    // Waits until no job is queued or running (a measurement that wants the decodes it started
    // done, and their memory settled).
    void awaitIdle();

    // True once the pool is shutting down: a job then waits on no one.
    bool stopping();

    ~DecodeWorkers();

private:
    DecodeWorkers() = default;
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;  // the last job of a burst has ended
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    unsigned running_ = 0;  // jobs being run
    bool stopping_ = false;

    std::mutex progressMutex_;
    std::condition_variable progressed_;
    std::uint64_t progress_ = 0;
};

}  // namespace openfl
