#include "platform/flixel/FlxG.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/BGSprite.h"
#include "source/objects/BackgroundDancer.h"
#include "source/objects/BackgroundGirls.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/PhillyGlow.h"
#include "source/objects/TankmenBG.h"
#include "tests/source/support/CharacterFixture.h"

using StagePropsTest = testsupport::CharacterFixture;
using BuiltInPropsTest = testsupport::BuiltInContentFixture;
using testsupport::ScratchRunDir;
using testsupport::writeAtlas;

namespace {

// Builds a new array on each call and keeps the given order, which matters because a prop idles on
// the first name.
rt::ArrayRef names(std::initializer_list<const char*> list) {
    auto out = std::make_shared<rt::Array>();
    for (const char* s : list) out->emplace_back(s);
    return out;
}

// The key is relative to mods/images and has no extension. The picture is plain opaque white,
// since the tests look only at its size. Write it before constructing the sprite that loads it.
void writeImage(const std::string& key, int w, int h) {
    ScratchRunDir::write("mods/images/" + key + ".png", openfl::BitmapData(w, h, true, 0xFFFFFFFFu).encodePng());
}

}  // namespace

// [SECTION] Props

TEST_F(StagePropsTest, AnimatedPropDancesItsFirstAnimation) {
    writeAtlas("lamps", {{"lamp on", 20, 30, 3}, {"lamp off", 20, 30, 2}});
    BGSprite prop("lamps", 5, 6, 0.9, 0.8, names({"lamp on", "lamp off"}), true);
    EXPECT_EQ(prop.x, 5);
    EXPECT_EQ(prop.scrollFactor->x, 0.9);
    EXPECT_EQ(prop.scrollFactor->y, 0.8);
    EXPECT_TRUE(prop.active);
    EXPECT_TRUE(prop.antialiasing);
    EXPECT_EQ(rt::toText(prop.idleAnim), "lamp on");
    EXPECT_EQ(prop.animation->getNameList(), (std::vector<std::string>{"lamp on", "lamp off"}));
    EXPECT_TRUE(prop.animation->curAnim()->looped);
    EXPECT_EQ(prop.animation->name(), "lamp on");
    // dance replays the idle animation, only forced when asked.
    prop.animation->play("lamp off");
    prop.dance();
    EXPECT_EQ(prop.animation->name(), "lamp on");
    // Frame 2 is the last of the three "lamp on" frames. An unforced dance leaves the animation
    // already playing where it is; a forced one goes back to 0.
    prop.animation->curAnim()->setCurFrame(2);
    prop.dance();
    EXPECT_EQ(prop.animation->curAnim()->curFrame(), 2);
    prop.dance(true);
    EXPECT_EQ(prop.animation->curAnim()->curFrame(), 0);

    // An empty list: frames but no animation, still active; dance does nothing.
    BGSprite empty("lamps", 0, 0, 1, 1, names({}));
    EXPECT_TRUE(empty.frames.get());
    EXPECT_TRUE(empty.animation->getNameList().empty());
    EXPECT_TRUE(empty.idleAnim.isNull());
    EXPECT_TRUE(empty.active);
    empty.dance();
    EXPECT_FALSE(empty.animation->curAnim());
}

TEST_F(StagePropsTest, StillPropIsInactive) {
    writeImage("stageback", 64, 32);
    ClientPrefs::globalAntialiasing = false;
    BGSprite still("stageback", -600, -200, 0.9, 0.9);
    EXPECT_EQ(still.frameWidth, 64);
    // Without an animation list there is nothing to advance, so the prop opts out of updates.
    EXPECT_FALSE(still.active);
    EXPECT_FALSE(still.antialiasing);
    EXPECT_TRUE(still.visible);

    BGSprite nothing("", 0, 0);
    EXPECT_FALSE(nothing.hasFrame());
    EXPECT_FALSE(nothing.active);

    // Constructible by name with the list as a script passes it.
    const rt::Value args[] = {rt::Value("stageback"), rt::Value(1), rt::Value(2)};
    auto made = rt::createInstance("BGSprite", args);
    ASSERT_TRUE(made.ok());
    EXPECT_FALSE(rt::toBool(rt::getField(made.value, "active")));
    EXPECT_TRUE(rt::getField(made.value, "idleAnim").isNull());
}

// [SECTION] Dancers

TEST_F(StagePropsTest, DancersAlternateHalves) {
    writeAtlas("limo/limoDancer", {{"bg dancer sketch PINK", 30, 40, 30}});
    BackgroundDancer dancer(0, 0);
    std::vector<std::string> seen{dancer.animation->name()};
    for (int i = 0; i < 2; ++i) {
        dancer.dance();
        seen.push_back(dancer.animation->name());
    }
    // The constructor already plays danceLeft, so the first dance() gives the right half and the
    // second returns to the left.
    EXPECT_EQ(seen, (std::vector<std::string>{"danceLeft", "danceRight", "danceLeft"}));
    // The 30 frames split evenly: 0 to 14 on the left, 15 to 29 on the right.
    EXPECT_EQ(dancer.animation->getByName("danceRight")->frames.front(), 15);
    // A half restarts from its first frame on every call.
    dancer.animation->curAnim()->setCurFrame(5);
    // dance() flips the flag before choosing, so true leads to danceLeft again. The frame then
    // returns to 0 through a restart of the same half, not through a change of animation.
    dancer.danceDir = true;
    dancer.dance();
    EXPECT_EQ(dancer.animation->curAnim()->curFrame(), 0);

    writeAtlas("weeb/bgFreaks", {{"BG girls group", 30, 40, 30}, {"BG fangirls dissuaded", 50, 40, 30}});
    BackgroundGirls girls(0, 0);
    EXPECT_FALSE(girls.isPissed);
    EXPECT_TRUE(girls.danceDir);
    EXPECT_EQ(girls.animation->name(), "danceLeft");
    EXPECT_EQ(girls.animation->getByName("danceLeft")->numFrames(), 14);  // frame 14 belongs to neither
    // The girls start with danceDir true while danceLeft is showing, so the first flip repeats
    // danceLeft instead of alternating.
    girls.dance();
    EXPECT_EQ(girls.animation->name(), "danceLeft");
    // The dismayed set replaces the halves and plays the next one.
    girls.swapDanceType();
    EXPECT_TRUE(girls.isPissed);
    EXPECT_EQ(girls.animation->name(), "danceRight");
    EXPECT_EQ(girls.animation->frameName(), "BG fangirls dissuaded0015");
    girls.swapDanceType();
    EXPECT_FALSE(girls.isPissed);
    EXPECT_EQ(girls.animation->frameName(), "BG girls group0000");
}

TEST_F(StagePropsTest, RunnerFollowsItsPathAndIsShot) {
    writeAtlas("tankmanKilled1", {{"tankman running", 100, 50, 8}, {"John Shot 1", 100, 50, 3}, {"John Shot 2", 100, 50, 3}});
    // The expected x values below depend on this width: 0.74 × 1280 = 947.2, plus the endingOffset
    // of 100, gives 1047.2.
    ASSERT_EQ(flixel::FlxG::width, 1280);
    TankmenBG left(0, 0, false);
    EXPECT_EQ(left.animation->name(), "run");
    EXPECT_TRUE(left.animation->curAnim()->looped);
    EXPECT_EQ(left.width, 80);  // resized to 0.8 of its width
    ASSERT_TRUE(left.animation->getByName("shot"));
    left.resetShit(0, 300, false);
    EXPECT_FALSE(left.flipX);
    EXPECT_GE(left.tankSpeed, 0.6);
    EXPECT_LT(left.tankSpeed, 1);
    EXPECT_GE(left.endingOffset, 50);
    EXPECT_LT(left.endingOffset, 200);

    // Replaces the random offset and speed so that positions are exact. At speed 1 a runner 500 ms
    // early stands 500 pixels further right, at 1547.2, and reaches 1047.2 on its time.
    left.endingOffset = 100;
    left.tankSpeed = 1;
    left.strumTime = 10000;
    Conductor::songPosition = 9500;
    left.update(1.0 / 60);
    EXPECT_NEAR(left.x, 1547.2, 1e-9);
    Conductor::songPosition = 10000;
    left.update(1.0 / 60);
    EXPECT_NEAR(left.x, 1047.2, 1e-9);
    // The time itself still counts as running; the shot comes only once the clock is past it, as
    // at 10001 below.
    EXPECT_EQ(left.animation->name(), "run");
    // Hidden while off screen (judged on the place the previous frame left it).
    EXPECT_FALSE(left.visible);
    // The clock has not moved, but this update judges the 1047.2 left by the previous one, where
    // that one had judged 1547.2.
    left.update(1.0 / 60);
    EXPECT_TRUE(left.visible);

    // Right: mirrored, and drawn at (300, 200) once shot, even after a seek far past the time.
    TankmenBG right(0, 0, true);
    right.resetShit(0, 0, true);
    EXPECT_TRUE(right.flipX);
    right.strumTime = 500;
    Conductor::songPosition = 5000;
    right.update(1.0 / 60);
    EXPECT_EQ(right.animation->name(), "shot");
    EXPECT_EQ(right.offset->x, 300);
    EXPECT_EQ(right.offset->y, 200);
    Conductor::songPosition = 10001;
    left.update(1.0 / 60);
    EXPECT_EQ(left.animation->name(), "shot");
    EXPECT_NE(left.offset->x, 300);
    // Once the shot has finished, the runner is killed.
    for (int i = 0; i < 30 && right.alive; ++i) right.update(1.0 / 60);
    // The loop stops after 30 ticks, half a second, so a runner that is never killed fails here
    // instead of hanging the test.
    EXPECT_FALSE(right.alive);
    EXPECT_FALSE(right.exists);

    // The note list is a static reachable by name.
    const rt::ClassInfo* cls = rt::resolveClass("TankmenBG");
    auto list = std::make_shared<rt::Array>();
    EXPECT_TRUE(rt::setStatic(cls, "animationNotes", rt::Value(list)));
    // Compares pointers: the static must hold the very array that was passed in, not a copy.
    EXPECT_EQ(TankmenBG::animationNotes, list);
}

// [SECTION] Glow

TEST_F(StagePropsTest, GlowGradientSinksAndBops) {
    writeImage("philly/gradient", 10, 20);
    PhillyGlowGradient glow(-400, 225);
    EXPECT_EQ(glow.originalY, 225);
    // The size is fixed whatever the image measures; the file here is only 10 by 20.
    EXPECT_EQ(glow.height, 400);
    EXPECT_EQ(glow.width, 2000);
    EXPECT_EQ(glow.scrollFactor->x, 0);
    EXPECT_EQ(glow.scrollFactor->y, 0.75);

    struct Case {
        double elapsed;
        double height, y, alpha;
    };
    // The height drops by 1000 pixels a second while y moves down by the same amount, keeping the
    // bottom edge at 625: 0.1 s gives 400 - 100 = 300 and 225 + 100 = 325. When the next height
    // would reach 0, as in 50 - 50, the height stays at 50 and the sprite is hidden at y -5000
    // with alpha 0.
    const Case cases[] = {{0.1, 300, 325, 1}, {0.25, 50, 575, 1}, {0.05, 50, -5000, 0}, {0.5, 50, -5000, 0}};
    for (const Case& k : cases) {
        glow.update(k.elapsed);
        EXPECT_DOUBLE_EQ(glow.height, k.height) << k.elapsed;
        EXPECT_DOUBLE_EQ(glow.y, k.y) << k.elapsed;
        EXPECT_DOUBLE_EQ(glow.alpha, k.alpha) << k.elapsed;
    }
    glow.intendedAlpha = 0.6;
    glow.bop();
    EXPECT_EQ(glow.height, 400);
    EXPECT_EQ(glow.y, 225);
    EXPECT_DOUBLE_EQ(glow.alpha, 0.6);
    glow.intendedAlpha = 0.3;
    // A new intendedAlpha needs no bop: an update that leaves the gradient showing applies it.
    glow.update(0.1);
    EXPECT_DOUBLE_EQ(glow.alpha, 0.3);
}

TEST_F(StagePropsTest, GlowParticleFadesAndShrinks) {
    writeImage("philly/particle", 8, 8);
    for (bool flashing : {true, false}) {
        ClientPrefs::flashing = flashing;
        PhillyGlowParticle p(10, 20, static_cast<std::int32_t>(0xFF31A2FD));
        // Only the low 24 bits are compared, leaving the alpha byte of the ARGB argument out.
        EXPECT_EQ(p.color & 0xFFFFFF, 0x31A2FD);
        EXPECT_GE(p.lifeTime, 0.6);
        EXPECT_LT(p.lifeTime, 0.9);
        EXPECT_GE(p.decay, flashing ? 0.8 : 0.4);
        EXPECT_LT(p.decay, flashing ? 1.0 : 0.5);
        EXPECT_DOUBLE_EQ(p.alpha, flashing ? 1 : 0.5);
        EXPECT_EQ(p.scale->x, p.originalScale);
        EXPECT_LT(p.velocity->y, -175);
        EXPECT_EQ(p.acceleration->y, 25);
        // Alive at its starting alpha for lifeTime, then fading at decay per second.
        const double start = p.alpha;
        p.update(p.lifeTime - 0.01);
        EXPECT_DOUBLE_EQ(p.alpha, start);
        // Fixed values replace the random ones so that the fade and scale can be computed exactly.
        p.originalScale = 0.8;
        p.decay = 0.5;
        p.update(0.21);  // 0.2 s past its life: alpha - 0.105
        EXPECT_EQ(p.lifeTime, 0);
        // The step that ends the life fades for its full length, not just the 0.2 s left over: 0.5
        // × 0.21 = 0.105.
        EXPECT_NEAR(p.alpha, start - 0.105, 1e-9);
        EXPECT_NEAR(p.scale->x, 0.8 * p.alpha, 1e-9);
        EXPECT_LT(p.y, 20);  // it rose
    }
    // A particle at originalScale 0.8 and alpha 0.5 is drawn at scale 0.4.
    PhillyGlowParticle q(0, 0, -1);
    // With no life left the fade starts at once: 0.6 - 1 × 0.1 = 0.5, and 0.8 × 0.5 = 0.4. The
    // scale therefore uses the alpha after the fade.
    q.lifeTime = 0;
    q.originalScale = 0.8;
    q.alpha = 0.6;
    q.decay = 1;
    q.update(0.1);
    EXPECT_NEAR(q.scale->x, 0.4, 1e-9);
    EXPECT_NEAR(q.scale->y, 0.4, 1e-9);
}

TEST_F(BuiltInPropsTest, DefaultStagePropsLoad) {
    for (const char* key : {"stageback", "stagefront", "stagecurtains"}) {
        BGSprite prop(key, -600, -200, 0.9, 0.9);
        // Any positive width proves that the image was found; its exact size is left open.
        EXPECT_GT(prop.frameWidth, 0) << key;
        EXPECT_FALSE(prop.active) << key;
    }
}
