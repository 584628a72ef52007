#include "platform/flixel/animation/FlxAnimationController.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxSprite.h"
#include "runtime/reflect/Path.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/reflect/Registry.h"

using namespace flixel;

namespace {

// A sprite whose frames carry the given names, in this atlas order, over a small bitmap.
std::shared_ptr<FlxSprite> spriteWithFrames(std::initializer_list<const char*> names) {
    auto g = std::make_shared<FlxGraphic>("anim-test", std::make_shared<openfl::BitmapData>(4, 4));
    auto fc = std::make_shared<FlxFramesCollection>(g, FlxFrameCollectionType::ATLAS);
    for (const char* n : names) fc->addAtlasFrame(0, 0, 4, 4, n);
    auto s = std::make_shared<FlxSprite>();
    s->frames = fc;
    return s;
}

std::vector<int> framesOf(const FlxSprite& s, const char* anim) {
    auto a = s.animation->getByName(anim);
    return a ? a->frames : std::vector<int>{};
}

}  // namespace

TEST(FlxAnimationController, AddByPrefixOrdersByTrailingNumber) {
    auto s = spriteWithFrames({"idle10", "idle9", "idle-alt1", "idle0", "idle", "walk0", "idle1"});
    s->animation->addByPrefix("idle", "idle", 24, false);
    // "idle" (no number) first, then 0, 1 (atlas order between idle-alt1 and idle1), 9, 10.
    EXPECT_EQ(framesOf(*s, "idle"), (std::vector<int>{4, 3, 2, 6, 1, 0}));
    auto a = s->animation->getByName("idle");
    EXPECT_EQ(a->frameRate(), 24);
    EXPECT_FALSE(a->looped);
    s->animation->addByPrefix("run", "run");
    EXPECT_FALSE(s->animation->exists("run"));  // nothing matched: no animation
    s->animation->addByPrefix("walk", "walk");
    a = s->animation->getByName("walk");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->frameRate(), 30);  // defaults: 30 fps, looped, not flipped
    EXPECT_TRUE(a->looped);
    EXPECT_FALSE(a->flipX);
}

TEST(FlxAnimationController, AddByIndicesParsesDigitsIgnoringPadding) {
    auto s = spriteWithFrames({"dance0000", "dance0001", "dance0002", "dance30", "dance0030", "hey01 end",
                               "hey2 end", "dancex1"});
    s->animation->addByIndices("d", "dance", {30, 0, 1, 99, 1});
    EXPECT_EQ(framesOf(*s, "d"), (std::vector<int>{3, 0, 1, 1}));  // first frame of a number wins
    s->animation->addByIndices("h", "hey", {2, 1}, " end");
    EXPECT_EQ(framesOf(*s, "h"), (std::vector<int>{6, 5}));
    s->animation->addByIndices("none", "dance", {7, 8});
    EXPECT_FALSE(s->animation->exists("none"));
}

TEST(FlxAnimationController, AddByIndexManagesNames) {
    auto s = spriteWithFrames({"a", "b", "c"});
    auto& anim = *s->animation;
    anim.add("one", {0, 2, 5, -1});
    EXPECT_EQ(framesOf(*s, "one"), (std::vector<int>{0, 2}));  // indices outside the collection go
    anim.add("two", {1});
    anim.add("one", {1, 1});  // re-adding replaces; the name moves to the end
    EXPECT_EQ(framesOf(*s, "one"), (std::vector<int>{1, 1}));
    EXPECT_EQ(anim.getNameList(), (std::vector<std::string>{"two", "one"}));
    anim.remove("two");
    EXPECT_FALSE(anim.exists("two"));
    anim.add("empty", {7});
    EXPECT_FALSE(anim.exists("empty"));
}

TEST(FlxAnimationController, PlayRules) {
    auto s = spriteWithFrames({"f0", "f1", "f2", "f3", "f4"});
    auto& anim = *s->animation;
    anim.add("walk", {0, 1, 2, 3, 4}, 10, false);
    anim.add("idle", {4, 3}, 10);
    struct Step {
        const char* name;
        bool force, reversed;
        int frame;
        double advance;  // seconds after the play
        int expectCurFrame;
        int expectShown;  // collection index on the sprite
    };
    const Step steps[] = {
        {"walk", false, false, 0, 0.25, 2, 2},
        {"walk", false, false, 0, 0, 2, 2},     // unforced, unfinished: goes on
        {"walk", true, false, 0, 0, 0, 0},      // forced: restarts
        {"walk", true, false, 3, 0, 3, 3},      // at a frame
        {"walk", true, true, 0, 0, 4, 4},       // reversed starts at the end
        {"walk", true, true, 1, 0.1, 2, 2},     // reversed: the frame counts from the end
        {"nope", true, false, 0, 0, 2, 2},      // unknown: ignored
        {"idle", false, false, 1, 0, 1, 3},     // another animation always starts
        {"walk", false, false, 99, 0, 4, 4},    // a fresh start; frames clamp
    };
    for (const auto& st : steps) {
        anim.play(st.name, st.force, st.reversed, st.frame);
        if (st.advance > 0) s->update(st.advance);
        ASSERT_TRUE(anim.curAnim());
        EXPECT_EQ(anim.curAnim()->curFrame(), st.expectCurFrame) << st.name << " " << st.frame;
        EXPECT_EQ(anim.frameIndex(), st.expectShown) << st.name << " " << st.frame;
        EXPECT_EQ(s->frame.get(), s->frames.get()->getByIndex(st.expectShown));
    }
    // A finished animation replays on an unforced play.
    anim.play("walk", true, false, 3);
    s->update(0.25);
    ASSERT_TRUE(anim.finished());
    anim.play("walk", false, false, 2);
    EXPECT_EQ(anim.curAnim()->curFrame(), 2);
    EXPECT_FALSE(anim.finished());
}

TEST(FlxAnimationController, FinishCallbackOnceAfterTheLastFrame) {
    auto s = spriteWithFrames({"f0", "f1", "f2"});
    auto& anim = *s->animation;
    std::vector<std::string> calls;
    anim.finishCallback = [&](const std::string& n) { calls.push_back(n); };
    anim.add("once", {0, 1, 2}, 10, false);
    anim.add("loop", {0, 1, 2}, 10, true);
    anim.play("once");
    s->update(0.1);
    s->update(0.1);
    EXPECT_EQ(anim.curAnim()->curFrame(), 2);
    EXPECT_FALSE(anim.finished());  // the last frame still has its duration to show
    s->update(0.05);
    EXPECT_TRUE(calls.empty());
    s->update(0.05);
    EXPECT_TRUE(anim.finished());
    EXPECT_EQ(calls, std::vector<std::string>{"once"});
    for (int i = 0; i < 5; ++i) s->update(0.1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(anim.curAnim()->curFrame(), 2);

    calls.clear();
    anim.play("loop");
    for (int i = 0; i < 10; ++i) s->update(0.1);
    EXPECT_TRUE(calls.empty());  // looping: no callback and never finished
    EXPECT_FALSE(anim.finished());
    EXPECT_EQ(anim.curAnim()->curFrame(), 1);

    anim.finishCallback = nullptr;  // clearing at any time
    anim.play("once", true);
    for (int i = 0; i < 5; ++i) s->update(0.1);
    EXPECT_TRUE(anim.finished());
}

TEST(FlxAnimationController, GlobalSpeedPauseAndStill) {
    auto s = spriteWithFrames({"f0", "f1", "f2", "f3"});
    auto& anim = *s->animation;
    anim.add("a", {0, 1, 2, 3}, 10);
    anim.add("still", {0, 1}, 0);
    struct Case {
        double speed;
        double seconds;
        int expect;
    };
    for (auto c : {Case{1, 0.2, 2}, Case{2, 0.1, 2}, Case{0.5, 0.4, 2}, Case{0, 1, 0}}) {
        FlxAnimationController::globalSpeed = c.speed;
        anim.play("a", true);
        s->update(c.seconds / 2);
        s->update(c.seconds / 2);
        EXPECT_EQ(anim.curAnim()->curFrame(), c.expect) << c.speed;
    }
    FlxAnimationController::globalSpeed = 1;
    anim.play("a", true);
    anim.pause();
    s->update(1);
    EXPECT_EQ(anim.curAnim()->curFrame(), 0);
    EXPECT_TRUE(anim.paused());
    anim.resume();
    s->update(0.1);
    EXPECT_EQ(anim.curAnim()->curFrame(), 1);
    anim.play("still");
    s->update(5);
    EXPECT_EQ(anim.curAnim()->curFrame(), 0);
    EXPECT_FALSE(anim.finished());
}

TEST(FlxAnimationController, CurAnimControls) {
    auto s = spriteWithFrames({"f0", "f1", "f2", "f3"});
    auto& anim = *s->animation;
    anim.add("a", {0, 1, 2, 3}, 10, false);
    anim.play("a");
    auto a = anim.curAnim();
    a->setCurFrame(2);
    EXPECT_EQ(s->frame.get(), s->frames.get()->getByIndex(2));
    a->finish();
    EXPECT_TRUE(a->finished);
    EXPECT_EQ(a->curFrame(), 3);
    a->reverse();  // finished: restarts backwards
    EXPECT_TRUE(a->reversed);
    EXPECT_FALSE(a->finished);
    EXPECT_EQ(a->curFrame(), 3);
    s->update(0.1);
    EXPECT_EQ(a->curFrame(), 2);
    a->restart();
    EXPECT_EQ(a->curFrame(), 3);
    a->setFrameRate(-3);
    EXPECT_EQ(a->frameRate(), 0);
    anim.setFinished(true);
    EXPECT_TRUE(anim.finished());
    EXPECT_EQ(a->curFrame(), 0);  // the end of a reversed animation is its first frame
}

TEST(FlxAnimationController, ReachedByNameFromScripts) {
    platform::registerClasses();
    auto s = spriteWithFrames({"idle0", "idle1"});
    rt::Value v(s);
    ASSERT_TRUE(rt::callMethod(rt::getField(v, "animation"), "addByPrefix",
                               {rt::Value("idle"), rt::Value("idle"), rt::Value(24)})
                    .ok());
    ASSERT_TRUE(rt::callMethod(rt::getField(v, "animation"), "play", {rt::Value("idle")}).ok());
    EXPECT_EQ(rt::getPath(v, "animation.curAnim.name").toString(), "idle");
    EXPECT_TRUE(rt::setPath(v, "animation.curAnim.curFrame", rt::Value(1)));
    EXPECT_EQ(s->frame.get(), s->frames.get()->getByIndex(1));
    EXPECT_EQ(rt::getPath(v, "animation.curAnim.numFrames").toFloat(), 2);
    EXPECT_TRUE(rt::setPath(v, "animation.curAnim.frameRate", rt::Value(12)));
    EXPECT_EQ(s->animation->curAnim()->frameRate(), 12);
    EXPECT_TRUE(rt::registry().findClass("flixel.animation.FlxAnimationController"));
    EXPECT_TRUE(rt::registry().findClass("flixel.animation.FlxAnimation"));
}

TEST(FlxAnimationController, HugeFrameRatesAndRewrittenFrameListsStayInBounds) {
    auto s = spriteWithFrames({"f0", "f1", "f2"});
    auto& anim = *s->animation;
    // A frame rate so high that one frame's delay is lost when subtracted from the timer.
    for (double fps : {1e9, 1e300}) {
        anim.add("fast", {0, 1, 2}, fps, true);
        anim.play("fast");
        s->update(0.016);  // returns: at most a thousand frames per update
        EXPECT_GE(anim.frameIndex(), 0);
        EXPECT_LT(anim.frameIndex(), 3);
    }
    // A script shortens the frame list under the playing animation.
    anim.add("walk", {0, 1, 2}, 10, true);
    anim.play("walk", true, false, 2);
    auto walk = anim.curAnim();
    walk->frames = {1};
    EXPECT_EQ(walk->frameIndex(), 1);
    s->update(0.1);
    EXPECT_EQ(walk->curFrame(), 0);
    EXPECT_EQ(anim.frameIndex(), 1);
}

// A looping one-frame animation shows its frame again at its rate: the sprite keeps the very
// frame it held, and a frame size written meanwhile is taken from the frame again, as when the
// frame is set anew; a frame set by hand is replaced by the animation's.
TEST(FlxAnimationController, ALoopingOneFrameAnimationShowsItsFrameAgain) {
    auto s = spriteWithFrames({"f0", "f1"});
    s->frames.get()->frames()[1]->sourceSize->set(6, 8);
    s->animation->add("one", {1}, 24, true);
    s->animation->play("one");
    const FlxFrameRef shown = s->frame.get();
    ASSERT_EQ(shown, s->frames.get()->frames()[1]);
    EXPECT_EQ(s->frameWidth, 6);
    s->frameWidth = 1;
    s->frameHeight = 2;
    s->update(0.5);
    EXPECT_EQ(s->frame.get(), shown);
    EXPECT_EQ(s->frameWidth, 6);
    EXPECT_EQ(s->frameHeight, 8);
    s->frame = s->frames.get()->frames()[0];
    EXPECT_EQ(s->frameWidth, 4);
    s->update(0.5);
    EXPECT_EQ(s->frame.get(), shown);
    EXPECT_EQ(s->frameWidth, 6);
}
