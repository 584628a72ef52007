// MainThreadQueue: tasks that worker threads (file dialogs, video decoding, async loads) hand to
// the game-loop thread. post() may be called from any thread; the application loop runs the
// queued tasks once per frame, after the input events and before the display list's update, so
// every callback they make runs on the game-loop thread.
#pragma once

#include <cstddef>
#include <functional>

namespace lime {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Queues [task] for the next drain; safe from any thread.
    static void post(Task task);
    // Runs the tasks queued so far, in the order posted; tasks they post wait for the next
    // drain. Returns how many ran. Called by the application loop (and by tests).
    static std::size_t drain();
    // Number of tasks waiting.
    static std::size_t pending();
    // Drops every waiting task without running it (test isolation).
    static void clear();
};

}  // namespace lime
