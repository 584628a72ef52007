#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/group/FlxTypedGroup.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxSprite.h"
#include "runtime/reflect/Reflect.h"

using namespace flixel;

namespace {
std::shared_ptr<FlxSprite> sprite(double x = 0, double y = 0) {
    auto s = std::make_shared<FlxSprite>(x, y);
    s->makeGraphic(10, 10);
    return s;
}
}  // namespace

TEST(FlxGroup, AddFillsNullSlotsAndRemoveKeepsThemUnlessSpliced) {
    FlxTypedGroup<FlxSprite> g;
    auto a = sprite(), b = sprite(), c = sprite();
    g.add(a);
    g.add(b);
    g.add(a);  // already there
    EXPECT_EQ(g.length(), 2);
    g.remove(a);
    EXPECT_EQ(g.length(), 2);
    EXPECT_EQ(g.members[0], nullptr);
    g.add(c);
    EXPECT_EQ(g.members[0], c);
    g.remove(c, true);
    EXPECT_EQ(g.length(), 1);
    EXPECT_EQ(g.members[0], b);
    EXPECT_EQ(g.remove(c), nullptr);
}

TEST(FlxGroup, InsertFillsANullSlotAndAppendsOutOfRange) {
    struct Case {
        int position;
        std::vector<int> slots;  // index of each slot's member in {a, b, x}; -1 for null
    };
    const Case cases[] = {
        {0, {2, 0, -1, 1}}, {1, {0, 2, 1}}, {2, {0, -1, 2, 1}},
        {3, {0, -1, 1, 2}}, {99, {0, -1, 1, 2}}, {-1, {0, -1, 1, 2}},
    };
    for (const auto& c : cases) {
        FlxTypedGroup<FlxSprite> g;
        auto a = sprite(), b = sprite(), x = sprite(), gap = sprite();
        g.add(a);
        g.add(gap);
        g.add(b);
        g.remove(gap);  // [a, null, b]
        g.insert(c.position, x);
        const std::shared_ptr<FlxSprite> all[] = {a, b, x};
        ASSERT_EQ(g.length(), static_cast<int>(c.slots.size())) << c.position;
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_EQ(g.members[i], c.slots[i] < 0 ? nullptr : all[c.slots[i]]) << c.position << " slot " << i;
    }
}

TEST(FlxGroup, NewestFirstListCappedByDestroyAndRemove) {
    // A list of lines where each new line is inserted at slot 0, and once the list holds more
    // than 34, the line at slot 34 is destroyed and removed; walking alive members moves them.
    FlxTypedGroup<FlxSprite> g;
    std::vector<std::shared_ptr<FlxSprite>> made;
    for (int i = 0; i < 40; ++i) {
        g.forEachAlive([](const FlxBasicRef& m) { std::static_pointer_cast<FlxSprite>(m)->y += 20; });
        if (g.length() > 34) {
            auto old = g.members[34];
            old->destroy();
            g.remove(old, true);
        }
        auto line = sprite(10, 10);
        made.push_back(line);
        g.insert(0, line);
    }
    EXPECT_EQ(g.length(), 35);
    EXPECT_EQ(g.members[0], made.back());
    EXPECT_EQ(g.members[0]->y, 10);
    EXPECT_EQ(g.members[34], made[5]);
    EXPECT_EQ(g.members[34]->y, 10 + 34 * 20);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(made[static_cast<std::size_t>(i)]->isDestroyed());
}

TEST(FlxGroup, WalksSurviveRemovalAndDestructionOfMembers) {
    FlxTypedGroup<FlxSprite> g;
    for (int i = 0; i < 6; ++i) g.add(sprite(i));
    std::vector<double> seen;
    // Each visit removes (with splice) and destroys the next member and adds a new one.
    g.forEach([&](const FlxBasicRef& m) {
        auto s = std::static_pointer_cast<FlxSprite>(m);
        seen.push_back(s->x);
        int i = g.indexOfBasic(m);
        if (i + 1 < g.length() && g.members[static_cast<std::size_t>(i + 1)]) {
            auto next = g.members[static_cast<std::size_t>(i + 1)];
            g.remove(next, true);
            next->destroy();
        }
        g.add(sprite(100));
    });
    EXPECT_EQ(seen, (std::vector<double>{0, 2, 4}));
    // Spliced slots close after the walk; additions stay.
    for (const auto& m : g.members) ASSERT_NE(m, nullptr);
    EXPECT_EQ(g.length(), 6);
    // update() of a member that kills and removes others is safe too.
    struct Killer : FlxSprite {
        FlxTypedGroup<FlxSprite>* group = nullptr;
        void update(double) override {
            for (auto& m : group->members)
                if (m && m.get() != this) group->remove(m);
        }
    };
    auto k = std::make_shared<Killer>();
    k->group = &g;
    g.insert(0, k);
    g.update(0.016);
    EXPECT_EQ(g.countLiving(), 1);
}

// A callback that throws (a script error caught further up) still ends the walk: spliced
// slots close and later additions fill holes again.
TEST(FlxGroup, AWalkEndsCleanlyWhenACallbackThrows) {
    FlxTypedGroup<FlxSprite> g;
    auto a = sprite(0), b = sprite(1), c = sprite(2);
    for (auto& s : {a, b, c}) g.add(s);
    EXPECT_THROW(g.forEach([&](const FlxBasicRef&) {
        g.remove(b, true);
        throw std::runtime_error("script error");
    }),
                 std::runtime_error);
    EXPECT_EQ(g.length(), 2);
    g.remove(a);
    auto d = sprite(3);
    g.add(d);
    EXPECT_EQ(g.members[0], d);
}

// A comparison that throws leaves every member in its slot.
TEST(FlxGroup, SortWithAThrowingComparisonKeepsTheMembers) {
    FlxTypedGroup<FlxSprite> g;
    for (int i = 0; i < 40; ++i) g.add(sprite(0, 40 - i));
    const auto before = g.members;
    int calls = 0;
    auto failing = [&](int, const std::shared_ptr<FlxSprite>& l, const std::shared_ptr<FlxSprite>& r) -> int {
        if (++calls == 30) throw std::runtime_error("script error");
        return l->y < r->y ? -1 : l->y > r->y ? 1 : 0;
    };
    EXPECT_THROW(g.sort(failing), std::runtime_error);
    EXPECT_EQ(g.members, before);
}

TEST(FlxGroup, RecycleReusesDeadMembersThenRotatesWhenFull) {
    FlxTypedGroup<FlxSprite> g(2);
    auto a = g.recycle();
    auto b = g.recycle();
    EXPECT_NE(a, b);
    EXPECT_EQ(g.length(), 2);
    a->kill();
    EXPECT_EQ(g.recycle(), a);
    EXPECT_TRUE(a->exists);
    // Full and nothing dead: rotation through the members.
    EXPECT_EQ(g.recycle(), a);
    EXPECT_EQ(g.recycle(), b);
    EXPECT_EQ(g.length(), 2);
}

TEST(FlxGroup, SortIsStableAndPutsNullsLast) {
    FlxTypedGroup<FlxSprite> g;
    auto a = sprite(0, 30), b = sprite(1, 10), c = sprite(2, 30), d = sprite(3, 20);
    for (auto& s : {a, b, c, d}) g.add(s);
    g.remove(d);
    g.add(sprite(4, 5));
    g.remove(g.members[3]);
    auto byY = [](int order, const std::shared_ptr<FlxSprite>& l, const std::shared_ptr<FlxSprite>& r) {
        return l->y < r->y ? order : l->y > r->y ? -order : 0;
    };
    g.sort(byY, kSortAscending);
    ASSERT_EQ(g.length(), 4);
    EXPECT_EQ(g.members[0], b);
    EXPECT_EQ(g.members[1], a);
    EXPECT_EQ(g.members[2], c);
    EXPECT_EQ(g.members[3], nullptr);
}

// What scripts do: group.recycle(FlxSprite) and group.sort(FlxSort.byY, FlxSort.DESCENDING).
TEST(FlxGroup, RecycleAndSortByName) {
    platform::registerClasses();
    auto g = std::make_shared<FlxTypedGroup<FlxSprite>>();
    rt::Value group(g);
    rt::Value spriteClass(rt::resolveClass("flixel.FlxSprite"));
    auto made = rt::callMethod(group, "recycle", {spriteClass});
    ASSERT_TRUE(made.ok());
    auto first = made.value.asObjectOf<FlxSprite>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g->length(), 1);
    first->kill();
    EXPECT_EQ(rt::callMethod(group, "recycle", {spriteClass}).value.asObjectOf<FlxSprite>(), first);
    EXPECT_TRUE(first->alive);
    // A class of another type than the members' adds nothing.
    EXPECT_TRUE(rt::callMethod(group, "recycle", {rt::Value(rt::resolveClass("flixel.FlxCamera"))}).value.isNull());
    for (double y : {20.0, 5.0, 40.0}) g->add(sprite(0, y));
    const rt::ClassInfo* sort = rt::resolveClass("flixel.util.FlxSort");
    ASSERT_TRUE(rt::callMethod(group, "sort", {rt::getStatic(sort, "byY"), rt::getStatic(sort, "DESCENDING")}).ok());
    std::vector<double> ys;
    for (const auto& m : g->members) ys.push_back(m->y);
    EXPECT_EQ(ys, (std::vector<double>{40, 20, 5, 0}));
}

// The scroll factor point is shared: a script may keep it after the group is gone, and a
// later set() on it must not reach the freed group.
TEST(FlxSpriteGroup, AKeptScrollFactorOutlivesItsGroup) {
    FlxPointRef kept;
    auto member = sprite();
    {
        auto g = std::make_shared<FlxSpriteGroup>();
        g->add(member);
        kept = g->scrollFactor;
        kept->set(0.5, 0.25);
        EXPECT_EQ(member->scrollFactor->x, 0.5);
    }
    kept->set(0, 0);
    EXPECT_EQ(member->scrollFactor->x, 0.5);
    EXPECT_EQ(kept->x, 0);
}

TEST(FlxSpriteGroup, AMemberKeepsItsOwnScrollFactorWhenAdded) {
    struct Case {
        double groupX, groupY, memberX, memberY, wantX, wantY;
    };
    const Case cases[] = {
        {1, 1, 0.95, 0.95, 0.95, 0.95},  // a background character in its group
        {0, 0, 0.95, 0.95, 0.95, 0.95},  // its own rate wins over a fixed group
        {0, 0, 1, 1, 0, 0},              // a default member takes the group's
        {0.5, 0.25, 1, 1, 0.5, 0.25},
        {1, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        FlxSpriteGroup g;
        g.scrollFactor->set(c.groupX, c.groupY);
        auto member = sprite();
        member->scrollFactor->set(c.memberX, c.memberY);
        g.add(member);
        EXPECT_EQ(member->scrollFactor->x, c.wantX) << c.groupX << " " << c.memberX;
        EXPECT_EQ(member->scrollFactor->y, c.wantY) << c.groupY << " " << c.memberY;
        g.scrollFactor->set(0.3, 0.3);
        EXPECT_EQ(member->scrollFactor->x, 0.3) << "a later change of the group still reaches it";
    }
}

TEST(FlxSpriteGroup, MembersTakeTheGroupAsOriginAndFollowIt) {
    FlxSpriteGroup g(100, 50);
    g.alpha = 0.5;
    auto a = sprite(10, 20);
    g.add(a);
    EXPECT_EQ(a->x, 110);
    EXPECT_EQ(a->y, 70);
    EXPECT_EQ(a->alpha, 0.5);
    auto b = sprite(30, 0);
    b->width = 20;
    g.add(b);
    EXPECT_EQ(g.width, 40);  // from 110 to 150
    g.x = 200;
    g.y += 5;
    EXPECT_EQ(a->x, 210);
    EXPECT_EQ(b->x, 230);
    EXPECT_EQ(a->y, 75);
    g.alpha = 1;
    EXPECT_EQ(a->alpha, 1);
    g.visible = false;
    EXPECT_FALSE(b->visible);
    g.color = 0x00FF00;
    EXPECT_EQ(static_cast<std::uint32_t>(a->color.get()), 0xFF00FF00u);
    g.scrollFactor->set(0, 0);
    EXPECT_EQ(b->scrollFactor->x, 0);
    g.remove(a);
    EXPECT_EQ(a->x, 10);
    EXPECT_EQ(a->y, 20);
    // Motion of the group moves its members.
    g.velocity->set(10, 0);
    g.update(0.5);
    EXPECT_EQ(b->x, 235);
}

// The group's own walks hold no reference per member: a member the group lets go of during a
// walk (removed, replaced, cleared or destroyed with the group) is kept until the walk ends, so
// the member running at that moment stays valid, then released.
TEST(FlxGroup, MembersLetGoDuringAWalkLiveUntilItEnds) {
    struct Leaver : FlxSprite {
        std::function<void(Leaver&)> onUpdate;
        int updates = 0;
        void update(double) override {
            onUpdate(*this);
            ++updates;  // after the group let go of this member
        }
    };
    using Drop = std::function<void(FlxTypedGroup<FlxSprite>&, const std::shared_ptr<Leaver>&)>;
    const std::vector<std::pair<const char*, Drop>> drops = {
        {"remove", [](auto& g, const auto& self) { g.remove(self); }},
        {"splice", [](auto& g, const auto& self) { g.remove(self, true); }},
        {"replace", [](auto& g, const auto& self) { g.replace(self, sprite()); }},
        {"clear", [](auto& g, const auto&) { g.clear(); }},
        {"destroy", [](auto& g, const auto&) { g.destroy(); }},
    };
    for (const auto& [name, drop] : drops) {
        auto g = std::make_shared<FlxTypedGroup<FlxSprite>>();
        std::weak_ptr<Leaver> watch;
        bool aliveAfterDrop = false;
        {
            auto leaver = std::make_shared<Leaver>();
            watch = leaver;
            leaver->onUpdate = [&, gp = g.get()](Leaver& self) {
                drop(*gp, std::static_pointer_cast<Leaver>(self.shared_from_this()));
                aliveAfterDrop = !watch.expired();
            };
            g->add(leaver);
            g->add(sprite());
        }
        g->update(0.016);
        EXPECT_TRUE(aliveAfterDrop) << name;
        EXPECT_TRUE(watch.expired()) << name;
    }
}
