/*
 * Checks that a group of sub-callbacks runs its final callback when the last one has fired, and
 * what it logs on the way.
 */
#include <gtest/gtest.h>

#include "source/shell/MultiCallback.h"
#include "tests/source/support/LogCapture.h"

namespace {

TEST(MultiCallback, LogsEachCallAndRunsTheFinalCallbackOnceWhenAllAreIn) {
    testsupport::LogCapture log;
    int done = 0;
    auto multi = std::make_shared<MultiCallback>([&] { ++done; }, "load");
    auto a = multi->add("a");
    auto b = multi->add();
    // Labels join a running index and the given name, with "untitled" when none is given.
    EXPECT_EQ(multi->getUnfired(), (std::vector<std::string>{"0:a", "1:untitled"}));
    a();
    EXPECT_EQ(done, 0);
    b();
    b();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(multi->getFired(), (std::vector<std::string>{"0:a", "1:untitled"}));
    EXPECT_TRUE(multi->getUnfired().empty());
    std::vector<std::string> tails;
    // Cuts off whatever the log puts before the id.
    for (const auto& line : log.lines()) tails.push_back(line.substr(line.find("load: ")));
    EXPECT_EQ(tails, (std::vector<std::string>{"load: fired 0:a, 1 remaining", "load: fired 1:untitled, 0 remaining",
                                                "load: all callbacks fired", "load: already fired 1:untitled"}));

    // A new count after the final callback runs it again.
    multi->add("c")();
    EXPECT_EQ(done, 2);
    // The length counts all callbacks added, fired ones included.
    EXPECT_EQ(multi->length, 3);
}

TEST(MultiCallback, WithoutALogIdNothingIsLoggedAndADroppedOneIgnoresItsSubCallbacks) {
    testsupport::LogCapture log;
    int done = 0;
    auto multi = std::make_shared<MultiCallback>([&] { ++done; });
    auto a = multi->add("a");
    multi->log("quiet");
    a();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.lines().empty());
    auto b = multi->add("b");
    // Holding b does not keep the group alive, so calling it afterwards does nothing.
    multi.reset();
    b();
    EXPECT_EQ(done, 1);
}

}  // namespace
