// Script limits for tests: ShortScriptLimits shortens the limits of script calls and of the Lua
// heap while it lives, so that hostile scripts are stopped in a fraction of a second, and
// Deadline ends the test program when a test still runs past its deadline, instead of hanging
// the suite.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/hscript/Interp.h"
#include "platform/llua/Watchdog.h"

namespace testsupport {

// Ends the process when it is not dismissed (destroyed) within [seconds].
class Deadline {
public:
    explicit Deadline(double seconds)
        : thread_([this, seconds] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return dismissed_; })) {
                  std::fprintf(stderr, "test deadline of %.0f seconds passed: the test hangs\n", seconds);
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~Deadline() {
        {
            std::lock_guard lock(mutex_);
            dismissed_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool dismissed_ = false;
    std::thread thread_;
};

// The short limits, for as long as it lives; then the limits as they were.
class ShortScriptLimits {
public:
    static constexpr double kCallSeconds = 0.2;
    static constexpr std::size_t kMemoryBytes = std::size_t{16} << 20;

    ShortScriptLimits() : saved_(llua::limits()), savedRun_(hscript::Interp::runSecondsLimit()) {
        llua::limits().callSeconds = kCallSeconds;
        llua::limits().memoryBytes = kMemoryBytes;
        hscript::Interp::runSecondsLimit() = kCallSeconds;
    }
    ~ShortScriptLimits() {
        llua::limits() = saved_;
        hscript::Interp::runSecondsLimit() = savedRun_;
    }
    ShortScriptLimits(const ShortScriptLimits&) = delete;
    ShortScriptLimits& operator=(const ShortScriptLimits&) = delete;

private:
    llua::Limits saved_;
    double savedRun_;
};

}  // namespace testsupport
