/*
 * Records listener calls in a string to check who is called, in what order and with which
 * argument. Each listener appends to a shared log, so one comparison covers a whole series of
 * dispatches, including those where a listener edits the list while it is being walked.
 */
#include "platform/flixel/util/FlxSignal.h"

#include <gtest/gtest.h>

#include <string>

using flixel::FlxSignal;

namespace {

// A listener that appends its tag and its first argument to [log].
rt::FunctionRef listener(std::string& log, const char* tag) {
    // The log is captured by reference and the tag as a bare pointer, so both must outlive the
    // function; the tests use a local string and literals.
    return rt::Function::make(tag, [&log, tag](std::span<const rt::Value> args) {
        log += tag;
        if (!args.empty()) log += args[0].toString();
        log += ' ';
        return rt::Value();
    });
}

}  // namespace

TEST(FlxSignal, DispatchesInOrderOnceListenersOnceAndSkipsDuplicates) {
    auto signal = std::make_shared<FlxSignal>();
    std::string log;
    auto a = listener(log, "a");
    auto b = listener(log, "b");
    signal->add(a);
    signal->add(a);  // already there
    signal->addOnce(b);
    EXPECT_TRUE(signal->has(b));
    signal->dispatch({rt::Value(1)});
    signal->dispatch({rt::Value(2)});
    EXPECT_EQ(log, "a1 b1 a2 ");
    EXPECT_FALSE(signal->has(b));
    signal->remove(a);
    signal->dispatch();
    EXPECT_EQ(log, "a1 b1 a2 ");
}

TEST(FlxSignal, ListenersMayChangeTheListDuringADispatch) {
    auto signal = std::make_shared<FlxSignal>();
    std::string log;
    auto late = listener(log, "late");
    auto second = listener(log, "second");
    auto first = rt::Function::make("first", [&](std::span<const rt::Value>) {
        log += "first ";
        signal->remove(second);  // removed before its turn: skipped
        signal->add(late);       // added now: called from the next dispatch
        return rt::Value();
    });
    signal->add(first);
    signal->add(second);
    signal->dispatch();
    EXPECT_EQ(log, "first ");
    // Here first adds late again, but it is already listed, so late is still called just once.
    signal->dispatch();
    EXPECT_EQ(log, "first first late ");
    signal->removeAll();
    EXPECT_EQ(signal->count(), 0u);
}
