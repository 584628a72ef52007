/*
 * Builds achievement pop-ups on a bare screen and follows them frame by frame from fade-in to
 * removal. The fixture counts onFinish calls, so the tests can tell one call from none or from
 * two. Names and descriptions come from the shared achievement registry, which a test must fill
 * before it builds the pop-up.
 */
#include "source/overlays/AchievementObject.h"

#include <gtest/gtest.h>

#include "platform/flixel/FlxState.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "source/shell/Achievements.h"
#include "source/shell/ClientPrefs.h"
#include "tests/source/support/MenuFixture.h"

namespace {

class AchievementObjectTest : public testsupport::MenuFixture {
protected:
    std::shared_ptr<AchievementObject> popUp(const std::string& tag, flixel::FlxCameraRef camera = nullptr) {
        auto object = std::make_shared<AchievementObject>(tag, camera);
        object->onFinish = [this] { ++finished; };
        screen->add(object);
        return object;
    }
    void SetUp() override {
        MenuFixture::SetUp();
        screen = std::make_shared<flixel::FlxState>();
        showAtOnce(screen);
    }
    std::shared_ptr<flixel::FlxState> screen;
    int finished = 0;
};

// 0.5 s in, 2.5 s held, 0.5 s out, then off the screen and onFinish once.
TEST_F(AchievementObjectTest, FadesInHoldsFadesOutAndFinishesOnce) {
    // The third element is the tag that popUp("owl") is matched against; the first two become the
    // title and the description.
    Achievements::achievementsStuff->push_back(
        rt::Value::array({rt::Value("Night Owl"), rt::Value("Play late"), rt::Value("owl"), rt::Value(false)}));
    auto p = popUp("owl");
    EXPECT_EQ(p->nameText->text.get(), "Night Owl");
    EXPECT_EQ(p->descText->text.get(), "Play late");
    EXPECT_DOUBLE_EQ(p->backdrop->x, 60);
    EXPECT_DOUBLE_EQ(p->icon->x, 70);
    EXPECT_DOUBLE_EQ(p->alpha, 0);
    struct Mark {
        int frames;  // frames run so far
        double alpha;
        bool exists;
        int finished;
    } marks[] = {{30, 1, true, 0}, {180, 1, true, 0}, {195, 0.5, true, 0}, {212, 0, false, 1}, {400, 0, false, 1}};
    // Marks hold total frames, so each pass steps only the difference, for example 180 - 30 = 150.
    // At 60 frames a second, frame 195 is 15 frames into the 30-frame fade-out, hence alpha 0.5.
    // One frame changes alpha by about 0.033, so the 0.06 tolerance allows a shift of one frame.
    int ran = 0;
    for (const Mark& m : marks) {
        step(m.frames - ran);
        ran = m.frames;
        SCOPED_TRACE(m.frames);
        EXPECT_NEAR(p->alpha, m.alpha, 0.06);
        EXPECT_EQ(p->exists.get(), m.exists);
        EXPECT_EQ(finished, m.finished);
    }
    EXPECT_EQ(p->alphaTween, nullptr);
}

TEST_F(AchievementObjectTest, DestroyedDuringTheHoldNeverFinishes) {
    auto p = popUp("owl");
    // Frame 90 is 1.5 s in, inside the hold. The 300 frames after it run well past the normal end
    // at frame 210, so a timer left running would show up in the count.
    step(90);
    p->destroy();
    step(300);
    EXPECT_EQ(finished, 0);
}

// A tag without a registry row: empty texts, the normal timeline; the given camera only; the
// settings are saved when it is built.
TEST_F(AchievementObjectTest, UnknownTagGivenCameraAndTheSave) {
    auto camera = std::make_shared<flixel::FlxCamera>();
    flixel::FlxG::cameras->add(camera, false);
    ClientPrefs::downScroll = true;
    auto p = popUp("missing", camera);
    // The test never saves by itself, so finding the changed value here shows that building the
    // pop-up wrote it.
    EXPECT_EQ(flixel::FlxG::save->data->get("downScroll"), rt::Value(true));
    EXPECT_TRUE(flixel::FlxG::save->data->get("achievementsMap").isMap());
    EXPECT_EQ(p->nameText->text.get(), "");
    EXPECT_EQ(p->descText->text.get(), "");
    EXPECT_EQ(p->backdrop->getCameras(), (std::vector<flixel::FlxCameraRef>{camera}));
    EXPECT_EQ(p->icon->getCameras(), (std::vector<flixel::FlxCameraRef>{camera}));
    step(215);
    EXPECT_EQ(finished, 1);
}

}  // namespace
