/*
 * Exercises the outdated-version notice: its wording and layout, what accept and back do, and the
 * way on to the main menu. A recording opener is installed for each test, so the page a key press
 * asks for can be read back as a list of addresses. The answer is kept in the static leftState,
 * which outlives the screen and is therefore cleared after each test.
 */
#include "source/menus/OutdatedState.h"

#include <gtest/gtest.h>

#include "platform/dialogs/UrlOpener.h"
#include "source/input/PlayerSettings.h"
#include "tests/source/support/BeatFixture.h"

using flixel::FlxG;

namespace {

constexpr int kEnter = 13, kEscape = 27;

class OutdatedStateTest : public testsupport::BeatFixture {
protected:
    void SetUp() override {
        BeatFixture::SetUp();
        PlayerSettings::init();
        recorder_ = std::make_shared<dialogs::RecordingUrlOpener>();
        dialogs::UrlOpener::setOpener(recorder_);
    }
    void TearDown() override {
        // The opener is installed globally, so the recorder is taken out before the next test.
        dialogs::UrlOpener::setOpener(nullptr);
        OutdatedState::leftState = false;
        BeatFixture::TearDown();
    }
    // The notice, opened with its fade-in, which is left to finish.
    std::shared_ptr<OutdatedState> open() {
        auto screen = std::make_shared<OutdatedState>();
        FlxG::switchState(screen);
        // The switch takes effect during a step, after which the fade-in is present as the
        // screen's substate.
        step();
        EXPECT_NE(screen->subState, nullptr);
        framesUntil([&] { return screen->subState == nullptr; });
        return screen;
    }
    static bool menuIsCurrent() {
        // Compares the reflected class name, so the test needs no MainMenuState type of its own.
        return rt::getClassName(rt::Value(std::static_pointer_cast<rt::Object>(FlxG::state()))) == "MainMenuState";
    }
    std::shared_ptr<dialogs::RecordingUrlOpener> recorder_;
};

}  // namespace

TEST_F(OutdatedStateTest, NoticeShowsBothVersions) {
    const std::string text = OutdatedState::noticeText("0.1.0", "");
    // 79 characters come before the first version, 5 are "0.1.0", 24 lie between the versions and
    // 78 follow the second.
    EXPECT_EQ(text.size(), 79u + 5 + 24 + 78);
    EXPECT_EQ(text,
              "Sup bro, looks like you're running an   \n\n\t\t\toutdated version of Vexor Engine (0.1.0),\n\n\t\t\t"
              "please update to !\n\n\t\t\tPress ESCAPE to proceed anyway.\n\n\t\t\t\n\n\t\t\tThank you for using "
              "the Engine!");
    auto screen = open();
    EXPECT_EQ(screen->warnText->text.get(), text);
    EXPECT_EQ(screen->warnText->font.get(), "VCR OSD Mono");
    EXPECT_EQ(screen->warnText->alignment.get(), "center");
    // Centred on a 720 px high screen: a text 300 px tall would sit at y 210.
    EXPECT_DOUBLE_EQ(screen->warnText->y.get(), (720 - screen->warnText->height) / 2);
}

// Accept opens the release page (also with back in the same frame); either answer fades the
// text for 1 s, then the main menu follows behind the usual fade-out.
TEST_F(OutdatedStateTest, AnswersLeadToTheMainMenu) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool opensPage;
    } cases[] = {{"accept", {kEnter}, true}, {"back", {kEscape}, false}, {"both count as accept", {kEnter, kEscape}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, so addresses from the previous one must not count
        // here.
        recorder_->clear();
        auto screen = open();
        // All keys go down before the single step, which puts accept and back in the same frame.
        for (int k : c.keys) keyDown(k);
        step();
        for (int k : c.keys) keyUp(k);
        EXPECT_TRUE(OutdatedState::leftState);
        // Later presses change nothing: the page opens at most once.
        keyDown(kEnter);
        step();
        keyUp(kEnter);
        // Comparing the whole list checks the address and also that the second press added no
        // other.
        const auto expected = c.opensPage ? std::vector<std::string>{std::string(OutdatedState::kReleasePage)}
                                          : std::vector<std::string>{};
        EXPECT_EQ(recorder_->urls(), expected);
        // The 2 stands for the steps already taken since the answer: the one that read it and the
        // one with the later press.
        const int frames = 2 + framesUntil([] { return menuIsCurrent(); });
        // About 60 frames of text fade are followed by 36 of fade-out, with a few frames of
        // tolerance.
        EXPECT_NEAR(frames, 60 + 36, 3);
        // The test's own pointer keeps the notice alive after the switch, so its final alpha can
        // still be read.
        EXPECT_DOUBLE_EQ(screen->warnText->alpha.get(), 0);
    }
}

// The flag is cleared when the notice opens again, so a second visit still answers.
TEST_F(OutdatedStateTest, SecondVisitAnswersAgain) {
    OutdatedState::leftState = true;
    open();
    // Without this check a flag left true from before would satisfy the last expectation even if
    // the key did nothing.
    EXPECT_FALSE(OutdatedState::leftState);
    keyDown(kEscape);
    step();
    EXPECT_TRUE(OutdatedState::leftState);
}

TEST_F(OutdatedStateTest, ReachableByName) {
    const rt::ClassInfo* cls = rt::resolveClass("OutdatedState");
    ASSERT_NE(cls, nullptr);
    // Written through reflection and read through the C++ member, which shows that both reach the
    // same variable.
    EXPECT_TRUE(rt::setStatic(cls, "leftState", rt::Value(true)));
    EXPECT_TRUE(OutdatedState::leftState);
    auto made = rt::createInstance(cls, {});
    ASSERT_TRUE(made.ok());
    EXPECT_TRUE(rt::hasField(made.value, "warnText"));
    EXPECT_TRUE(rt::isOfType(made.value, rt::resolveClass("MusicBeatState")));
}
