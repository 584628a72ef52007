// A group refuses to become its own descendant: adding the group itself, or a group that
// already holds it at any depth, logs one line and leaves the group as it was, so walks,
// updates and draws always end.
#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/group/FlxTypedGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/flixel/FlxSprite.h"
#include "tests/source/support/LogCapture.h"

using namespace flixel;

namespace {

std::vector<FlxBasicRef> slots(const FlxGroupBase& g) { return g.basicMembers(); }

}  // namespace

TEST(FlxGroupCycle, AddAndInsertRefuseTheGroupAndItsHolders) {
    enum class Shape { Self, Direct, Deeper };
    struct Case {
        const char* name;
        Shape shape;
        bool insert;
    };
    const Case cases[] = {
        {"self add", Shape::Self, false},     {"self insert", Shape::Self, true},
        {"direct add", Shape::Direct, false}, {"direct insert", Shape::Direct, true},
        {"deeper add", Shape::Deeper, false}, {"deeper insert", Shape::Deeper, true},
    };
    for (const auto& c : cases) {
        // a holds b holds d; a also holds a plain member.
        auto a = std::make_shared<FlxGroup>(), b = std::make_shared<FlxGroup>(), d = std::make_shared<FlxGroup>();
        auto plain = std::make_shared<FlxBasic>();
        a->add(plain);
        a->add(b);
        b->add(d);
        FlxGroup& target = c.shape == Shape::Self ? *a : c.shape == Shape::Direct ? *b : *d;
        const auto before = slots(target);
        testsupport::LogCapture log;
        FlxBasicRef result = c.insert ? target.insert(0, a) : target.add(a);
        EXPECT_EQ(result, nullptr) << c.name;
        EXPECT_EQ(slots(target), before) << c.name;
        EXPECT_EQ(log.lines().size(), 1u) << c.name;
        // Every walk still ends.
        int visited = 0;
        a->forEach([&](const FlxBasicRef&) { ++visited; }, true);
        EXPECT_EQ(visited, 3) << c.name;
        a->update(0.016);
        a->draw();
        a->kill();
    }
}

TEST(FlxGroupCycle, ScriptFacingAddRefusesToo) {
    auto a = std::make_shared<FlxGroup>(), b = std::make_shared<FlxGroup>();
    a->add(b);
    testsupport::LogCapture log;
    EXPECT_EQ(b->addBasic(a), nullptr);
    EXPECT_EQ(b->insertBasic(0, a), nullptr);
    EXPECT_EQ(b->length(), 0);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(FlxGroupCycle, NestedGroupsThatFormNoCycleStillJoin) {
    auto a = std::make_shared<FlxGroup>(), b = std::make_shared<FlxGroup>(), d = std::make_shared<FlxGroup>();
    testsupport::LogCapture log;
    EXPECT_EQ(a->add(b), b);
    EXPECT_EQ(b->add(d), d);
    // The same group under two parents is no cycle.
    EXPECT_EQ(a->insert(0, d), d);
    EXPECT_EQ(a->length(), 2);
    EXPECT_EQ(b->length(), 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST(FlxGroupCycle, SpriteGroupsRefuseThemselvesAndTheirHoldersUnchanged) {
    auto outer = std::make_shared<FlxSpriteGroup>(5, 7), inner = std::make_shared<FlxSpriteGroup>(100, 0);
    auto s = std::make_shared<FlxSprite>(1, 2);
    inner->add(s);
    EXPECT_EQ(outer->add(inner), inner);  // a normal nested add: takes the outer origin
    EXPECT_DOUBLE_EQ(inner->x, 105);
    testsupport::LogCapture log;
    EXPECT_EQ(outer->add(outer), nullptr);
    EXPECT_EQ(inner->add(outer), nullptr);
    EXPECT_EQ(inner->insert(0, outer), nullptr);
    // The inner group reached by scripts refuses its own owner.
    EXPECT_EQ(outer->group->addBasic(outer), nullptr);
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(outer->length(), 1);
    EXPECT_EQ(inner->length(), 1);
    // Nothing was moved by a refused add.
    EXPECT_DOUBLE_EQ(outer->x, 5);
    EXPECT_DOUBLE_EQ(inner->x, 105);
    outer->update(0.016);
    outer->draw();
}
