/*
 * Picks which opener handles an address and implements the two kinds. A forced opener wins over
 * the automatic choice, which depends on whether the run is windowed; shared pointers keep an
 * opener alive for a caller even after it is replaced.
 */
#include "platform/dialogs/UrlOpener.h"

#include "platform/dialogs/Process.h"
#include "platform/dialogs/WindowedRun.h"
#include "runtime/log/Log.h"

namespace dialogs {

namespace {
std::mutex gMutex;
std::shared_ptr<UrlOpener> gForced;
}  // namespace

std::shared_ptr<UrlOpener> UrlOpener::current() {
    {
        std::lock_guard lock(gMutex);
        if (gForced) return gForced;
    }
    // Asked after the lock is released, so the installed query does not run while gMutex is held.
    if (!isWindowedRun()) return recording();
    static auto system = std::make_shared<SystemUrlOpener>();
    return system;
}

void UrlOpener::setOpener(std::shared_ptr<UrlOpener> opener) {
    std::lock_guard lock(gMutex);
    gForced = std::move(opener);
}

std::shared_ptr<RecordingUrlOpener> UrlOpener::recording() {
    static auto r = std::make_shared<RecordingUrlOpener>();
    return r;
}

bool SystemUrlOpener::open(const std::string& url) {
    // Success means only that the launcher started; its exit code is not examined.
    std::string error;
    // "--" is not used: xdg-open takes exactly one operand and treats it as the address.
    if (spawnDetached({"xdg-open", url}, &error)) return true;
    RT_LOG("URL: [{}] cannot open: {}", url, error);
    return false;
}

bool RecordingUrlOpener::open(const std::string& url) {
    std::lock_guard lock(mutex_);
    urls_.push_back(url);
    return true;
}

std::vector<std::string> RecordingUrlOpener::urls() const {
    std::lock_guard lock(mutex_);
    return urls_;
}

void RecordingUrlOpener::clear() {
    std::lock_guard lock(mutex_);
    urls_.clear();
}

}  // namespace dialogs
