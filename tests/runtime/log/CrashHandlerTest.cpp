/*
 * Tests the top-level guard that turns an escaped exception into a printed call stack, an error
 * box and the result -1. CrashCapture redirects the stack and box output into vectors for the
 * length of a test, and small helper functions put known names on the stack. The checks for file
 * and line text need debug info in the test build. Fatal signals run in a death test, because they
 * end the process.
 */
#include "runtime/log/CrashHandler.h"

#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include <unistd.h>

namespace {

// Captures what the top-level handler writes: stack lines, box calls and log lines.
class CrashCapture {
public:
    // Both hooks hold this, so the object must stay at one address until the destructor clears
    // them. The texts arrive as views and are copied, since nothing here keeps the viewed
    // characters alive after the call.
    CrashCapture() {
        rt::setStackWriter([this](std::string_view line) { stack.emplace_back(line); });
        rt::setErrorBoxHook([this](std::string_view title, std::string_view message) {
            boxes.emplace_back(std::string(title), std::string(message));
        });
    }
    // Clears the hooks before the vectors they write to are destroyed.
    ~CrashCapture() {
        rt::setStackWriter(nullptr);
        rt::setErrorBoxHook(nullptr);
    }
    bool stackMentions(std::string_view name) const {
        for (const std::string& line : stack) {
            if (line.find(name) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> stack;
    std::vector<std::pair<std::string, std::string>> boxes;
};

// noinline gives the function a frame of its own, so the test can find its name on the stack.
__attribute__((noinline)) void failDeepInside() { throw rt::Error("chart missing: songs/x/x-hard.json"); }

// The return after the call matters: as a tail call, failDeepInside could take over this frame and
// the name would vanish from the stack.
__attribute__((noinline)) int callsFailingCode() {
    failDeepInside();
    return 0;
}

TEST(CrashHandler, ReturnsTheBodysResultWhenNothingEscapes) {
    CrashCapture capture;
    EXPECT_EQ(rt::runGuarded([] { return 7; }), 7);
    EXPECT_TRUE(capture.stack.empty());
    EXPECT_TRUE(capture.boxes.empty());
}

// Unwinding has already removed both helper frames when the guard catches the error. Their names
// can appear only if the stack was recorded while the error was being made.
TEST(CrashHandler, PrintsWhereTheErrorWasMadeThenShowsTheBox) {
    CrashCapture capture;
    EXPECT_EQ(rt::runGuarded(callsFailingCode), -1);
    ASSERT_FALSE(capture.stack.empty());
    // With start position 0, rfind can match only at the first character, which makes this a
    // prefix test.
    for (const std::string& line : capture.stack) EXPECT_EQ(line.rfind("Called from ", 0), 0u) << line;
    // The stack is the one of the throw, innermost first, with file and line from debug info.
    EXPECT_NE(capture.stack.front().find("failDeepInside"), std::string::npos) << capture.stack.front();
    EXPECT_NE(capture.stack.front().find("CrashHandlerTest.cpp line "), std::string::npos) << capture.stack.front();
    EXPECT_TRUE(capture.stackMentions("callsFailingCode"));
    EXPECT_FALSE(capture.stackMentions("captureCallStack"));
    EXPECT_TRUE(capture.stackMentions("Called from main"));  // stops at main
    EXPECT_FALSE(capture.stackMentions("__libc_start"));
    ASSERT_EQ(capture.boxes.size(), 1u);
    EXPECT_EQ(capture.boxes[0].first, "Error");
    EXPECT_EQ(capture.boxes[0].second, "chart missing: songs/x/x-hard.json");
}

// One row per way to fail: the runtime's null error, a standard exception, and a thrown int. The
// int carries no message, so its box shows a fixed text.
TEST(CrashHandler, ShowsTheStringFormOfEveryKindOfError) {
    struct Case {
        std::function<int()> body;
        std::string shown;
    };
    const Case cases[] = {
        {[]() -> int { throw rt::NullError(); }, "null"},
        {[]() -> int { throw std::runtime_error("bad json"); }, "bad json"},
        {[]() -> int { throw 42; }, "unknown error"},
    };
    for (const Case& c : cases) {
        // A fresh capture per row; a shared one would pile up boxes and break the count of one.
        CrashCapture capture;
        EXPECT_EQ(rt::runGuarded(c.body), -1);
        EXPECT_FALSE(capture.stack.empty());
        EXPECT_TRUE(capture.stackMentions("Called from "));
        ASSERT_EQ(capture.boxes.size(), 1u);
        EXPECT_EQ(capture.boxes[0], (std::pair<std::string, std::string>{"Error", c.shown}));
    }
    EXPECT_TRUE(rt::NullError().isNull());
    EXPECT_FALSE(rt::Error("x").isNull());
}

// No box hook is set, so the default box runs and logs title and message together. The sink and
// the writer point at local vectors, so both are reset before the ASSERT, which may return early.
TEST(CrashHandler, DefaultBoxLogsTheMessage) {
    std::vector<std::string> logged;
    rt::log::setSink([](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); },
                     &logged);
    std::vector<std::string> stack;
    rt::setStackWriter([&](std::string_view line) { stack.emplace_back(line); });
    EXPECT_EQ(rt::runGuarded([]() -> int { throw rt::Error("boom"); }), -1);
    rt::setStackWriter(nullptr);
    rt::log::setSink(nullptr, nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Error: boom"), std::string::npos) << logged[0];
    EXPECT_FALSE(stack.empty());
}

// The first described line must be this test's own body, so the capture leaves its own frame out.
TEST(CrashHandler, CapturesAndDescribesTheCurrentStack) {
    rt::CallStack stack = rt::captureCallStack();
    ASSERT_FALSE(stack.empty());
    std::vector<std::string> lines = rt::describeCallStack(stack);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("CapturesAndDescribesTheCurrentStack"), std::string::npos) << lines.front();
    EXPECT_LT(rt::captureCallStack(1).size(), stack.size());
}

// Each signal is raised in a child process. ExitedWithCode also fails if the signal itself kills
// the child, so the handler must end the process with code 255.
TEST(CrashHandlerDeathTest, FatalSignalPrintsTheStackAndExitsWith255) {
    // In this style the child starts the test binary afresh instead of going on from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int sig : {SIGSEGV, SIGFPE, SIGABRT}) {
        EXPECT_EXIT(
            {
                rt::installFatalSignalHandlers();
                ::dup2(STDERR_FILENO, STDOUT_FILENO);  // the death test reads standard error
                std::raise(sig);
            },
            testing::ExitedWithCode(255), "Called from [^\n]*CrashHandlerTest.cpp line [0-9]+")
            << sig;
    }
}

}  // namespace
