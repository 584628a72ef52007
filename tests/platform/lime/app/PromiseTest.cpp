#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lime/app/Event.h"
#include "platform/lime/app/Promise.h"

namespace {

TEST(Promise, FinishesItsFutureOnceAndReachesWaitingHandlers) {
    struct Case {
        bool fails;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        auto promise = std::make_shared<lime::Promise>();
        std::vector<std::string> seen;
        promise->future->onComplete([&](const rt::Value& v) { seen.push_back("value " + v.toString()); });
        promise->future->onError([&](const rt::Value& e) { seen.push_back("error " + e.toString()); });
        if (c.fails) promise->error(rt::Value("no"));
        else promise->complete(rt::Value(7));
        promise->complete(rt::Value(8));
        promise->error(rt::Value("late"));
        SCOPED_TRACE(c.fails ? "failed" : "completed");
        ASSERT_EQ(seen.size(), 1u) << "only the first result counts";
        EXPECT_EQ(seen[0], c.fails ? "error no" : "value 7");
        EXPECT_EQ(promise->isComplete(), !c.fails);
        EXPECT_EQ(promise->isError(), c.fails);
        // A handler added afterwards runs at once.
        promise->future->onComplete([&](const rt::Value&) { seen.push_back("after"); });
        promise->future->onError([&](const rt::Value&) { seen.push_back("after"); });
        EXPECT_EQ(seen.size(), 2u);
    }
}

TEST(Event, DispatchesToItsListenersInOrderOverASnapshot) {
    lime::Event event;
    std::vector<int> calls;
    int second = 0;
    event.add([&] { calls.push_back(1); });
    second = event.add([&] {
        calls.push_back(2);
        event.remove(second);
        event.add([&] { calls.push_back(3); });
    });
    event.dispatch();
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "changes during a dispatch count from the next";
    calls.clear();
    event.dispatch();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    event.removeAll();
    EXPECT_FALSE(event.has());
}

}  // namespace
