// ScriptLimitsFixture: the script fixture with short script limits (a fraction of a second per
// call, a small Lua heap), so hostile scripts are stopped quickly, and a deadline: a test still
// running after kDeadlineSeconds says so and ends the test program instead of hanging the suite.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/hscript/Interp.h"
#include "platform/llua/Watchdog.h"
#include "tests/source/support/ScriptFixture.h"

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

class ScriptLimitsFixture : public ScriptFixture {
protected:
    static constexpr double kDeadlineSeconds = 60;
    // The short limits of these tests.
    static constexpr double kCallSeconds = 0.2;
    static constexpr std::size_t kMemoryBytes = std::size_t{16} << 20;

    void SetUp() override {
        saved_ = llua::limits();
        savedRun_ = hscript::Interp::runSecondsLimit();
        llua::limits().callSeconds = kCallSeconds;
        llua::limits().memoryBytes = kMemoryBytes;
        hscript::Interp::runSecondsLimit() = kCallSeconds;
        ScriptFixture::SetUp();
    }
    void TearDown() override {
        ScriptFixture::TearDown();
        llua::limits() = saved_;
        hscript::Interp::runSecondsLimit() = savedRun_;
    }

private:
    Deadline deadline_{kDeadlineSeconds};
    llua::Limits saved_;
    double savedRun_ = 0;
};

}  // namespace testsupport
