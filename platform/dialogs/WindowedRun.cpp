/*
 * Stores a replaceable yes-or-no query behind a mutex and evaluates it on demand.
 */
#include "platform/dialogs/WindowedRun.h"

#include <mutex>

namespace dialogs {

namespace {
std::mutex gMutex;
std::function<bool()>& query() {
    static std::function<bool()> q;
    return q;
}
}  // namespace

void setWindowedRunQuery(std::function<bool()> q) {
    std::lock_guard lock(gMutex);
    query() = std::move(q);
}

bool isWindowedRun() {
    std::function<bool()> q;
    {
        std::lock_guard lock(gMutex);
        // Copied so that it runs unlocked; a query that installs another would otherwise deadlock.
        q = query();
    }
    return q && q();
}

}  // namespace dialogs
