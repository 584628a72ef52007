#include "platform/lime/app/MainThreadQueue.h"

#include <mutex>
#include <vector>

namespace lime {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<MainThreadQueue::Task> tasks;
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void MainThreadQueue::post(Task task) {
    if (!task) return;
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.tasks.push_back(std::move(task));
}

std::size_t MainThreadQueue::drain() {
    std::vector<Task> batch;
    {
        auto& q = queue();
        std::lock_guard lock(q.mutex);
        batch.swap(q.tasks);
    }
    // Run outside the lock: a task may post more (they run at the next drain).
    for (auto& task : batch) task();
    return batch.size();
}

std::size_t MainThreadQueue::pending() {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    return q.tasks.size();
}

void MainThreadQueue::clear() {
    std::vector<Task> dropped;  // destroyed after the lock is released
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    dropped.swap(q.tasks);
}

}  // namespace lime
