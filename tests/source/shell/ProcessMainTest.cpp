/*
 * Runs small bodies through runTopLevel and checks the exit code, the stack lines and the error
 * box that each one leaves. The stack writer and the recorded boxes are shared by the whole
 * process, so the tests put in a writer that fills a local vector, take it out afterwards and
 * clear the boxes. The last test checks the code processMain gives for an option it does not know.
 */
#include "source/shell/ProcessMain.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialogs/MessageBox.h"
#include "runtime/log/CrashHandler.h"

namespace {
// The stack test searches the printed lines for this function's name, so renaming it means
// changing that test too.
[[noreturn]] void failDeepInside() { throw rt::Error("Missing chart: songs/x/x.json"); }
}  // namespace

TEST(ProcessMain, TopLevelHandlerPrintsStackShowsBoxAndGivesMinusOne) {
    struct Case {
        const char* name;
        std::function<int()> body;
        int code;
        const char* boxText;  // null: no box
    };
    const Case cases[] = {
        {"normal end", [] { return 0; }, 0, nullptr},
        {"exit code passes through", [] { return 2; }, 2, nullptr},
        {"game error", []() -> int { failDeepInside(); }, -1, "Missing chart: songs/x/x.json"},
        {"null error", []() -> int { throw rt::NullError(); }, -1, "null"},
        {"standard exception", []() -> int { throw std::runtime_error("bad state"); }, -1, "bad state"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        rt::setStackWriter([&](std::string_view line) { lines.emplace_back(line); });
        dialogs::MessageBox::clearRecorded();
        EXPECT_EQ(runTopLevel(c.body), c.code) << c.name;
        // The writer holds a reference to lines, so it has to go before lines ends with this pass
        // of the loop.
        rt::setStackWriter(nullptr);
        const auto& boxes = dialogs::MessageBox::recorded();
        if (!c.boxText) {
            EXPECT_TRUE(lines.empty()) << c.name;
            EXPECT_TRUE(boxes.empty()) << c.name;
            continue;
        }
        ASSERT_FALSE(lines.empty()) << c.name;
        for (const auto& line : lines) EXPECT_EQ(line.rfind("Called from ", 0), 0u) << c.name << ": " << line;
        // Ends the test if there is no box, since boxes[0] below would then read past the end.
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].title, "Error") << c.name;
        EXPECT_EQ(boxes[0].message, c.boxText) << c.name;
    }
    dialogs::MessageBox::clearRecorded();
}

TEST(ProcessMain, GameErrorStackNamesWhereItWasRaised) {
    std::vector<std::string> lines;
    rt::setStackWriter([&](std::string_view line) { lines.emplace_back(line); });
    runTopLevel([]() -> int { failDeepInside(); });
    rt::setStackWriter(nullptr);
    dialogs::MessageBox::clearRecorded();
    bool named = false;
    for (const auto& line : lines) named = named || line.find("failDeepInside") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(ProcessMain, RefusedCommandLineGivesTwo) {
    std::vector<std::string_view> args = {"--bogus"};
    EXPECT_EQ(processMain(args), 2);
}
