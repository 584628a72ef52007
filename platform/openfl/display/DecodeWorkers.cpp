/*
 * Runs queued jobs on a small set of threads that take them from the front of a shared deque. One
 * mutex guards the queue, the running count and the stop flag; a second guards only the progress
 * counter, so progress reports do not contend with the queue.
 */
#include "platform/openfl/display/DecodeWorkers.h"

#include <algorithm>
#include <chrono>

#include <malloc.h>

namespace openfl {

DecodeWorkers& DecodeWorkers::instance() {
    static DecodeWorkers workers;
    return workers;
}

void DecodeWorkers::submit(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (threads_.empty()) {
            // hardware_concurrency may return 0, so the floor of 2 ensures one worker. With 4
            // cores 3 threads start, with 16 the cap gives 4.
            const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
            const unsigned count = std::min(kMaxThreads, cores - 1);
            for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void DecodeWorkers::notifyProgress() {
    {
        std::lock_guard<std::mutex> lock(progressMutex_);
        ++progress_;
    }
    progressed_.notify_all();
}

std::uint64_t DecodeWorkers::progress() {
    std::lock_guard<std::mutex> lock(progressMutex_);
    return progress_;
}

void DecodeWorkers::awaitProgress(std::uint64_t& seen, int timeoutMs) {
    std::unique_lock<std::mutex> lock(progressMutex_);
    // Comparing counts catches progress made before the wait began, which a bare notification
    // would lose.
    progressed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return progress_ != seen; });
    seen = progress_;
}

void DecodeWorkers::awaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0 && jobs_.empty(); });
}

bool DecodeWorkers::stopping() {
    std::lock_guard<std::mutex> lock(mutex_);
    return stopping_;
}

DecodeWorkers::~DecodeWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void DecodeWorkers::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Shutdown alone does not end a worker; the queue must be empty too.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Raised under the same lock as the pop, so awaitIdle cannot see an empty queue and no
            // running job while one is in hand.
            ++running_;
        }
        // Runs unlocked, so a job may itself call submit or stopping.
        job();
        job = nullptr;  // what the job held (a file's bytes) goes now
        bool idle = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            idle = --running_ == 0 && jobs_.empty();
        }
        // The last of a burst of decodes: the memory the files and decoders gave up lies in the
        // allocator's heaps, where it would stay resident; its whole free pages go back.
        if (idle) {
            malloc_trim(0);
            idle_.notify_all();
        }
    }
}

}  // namespace openfl
