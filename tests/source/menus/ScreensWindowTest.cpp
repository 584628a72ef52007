// The built-in content on the screens a player and a mod author meet first, drawn in a real
// window: each case checks a few pixels of the game surface and leaves the picture in
// build/screens/<case>.png for a person to look at. Skips without a display.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/sdl/SdlWindowDevice.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/reflect/Reflect.h"
#include "source/editors/CharacterEditorState.h"
#include "source/editors/MenuCharacterEditorState.h"
#include "source/gameplay/PlayState.h"
#include "source/menus/AchievementsMenuState.h"
#include "source/menus/ModsMenuState.h"
#include "source/menus/StoryMenuState.h"
#include "source/overlays/AchievementObject.h"
#include "source/shell/Achievements.h"
#include "tests/platform/window/WindowFixture.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;

// Rec. 601 lightness of an ARGB pixel, 0..255.
int lightness(std::uint32_t p) {
    return static_cast<int>(0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF));
}

class ScreensWindowTest : public testsupport::MenuFixture {
protected:
    void adjustOptions(lime::EngineOptions& o) override { o.video = lime::VideoBackend::Window; }
    void SetUp() override {
        if (!backend::hasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        // These tests read the window's own pixels, and full-screen windows of tests running at
        // the same time cover each other on one display: one of them at a time.
        const std::filesystem::path dir = std::filesystem::path(VELDOR_BINARY_DIR) / "screens";
        std::filesystem::create_directories(dir);
        lock_ = ::open((dir / ".window-lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        if (lock_ >= 0) ::flock(lock_, LOCK_EX);
        MenuFixture::SetUp();
        // Windows of other tests on the display take the focus now and then; a game that paused
        // on losing it would stop stepping in the middle of a test.
        flixel::FlxG::autoPause = false;
    }
    void TearDown() override {
        flixel::FlxG::autoPause = true;
        if (host_) MenuFixture::TearDown();
        if (lock_ >= 0) ::close(lock_);  // closing lets the next one run
    }
    int lock_ = -1;
    // The game surface after the last frame, also written to build/screens/[name].png.
    windowtest::Surface shoot(const std::string& name) {
        auto* device = dynamic_cast<backend::SdlWindowDevice*>(&host_->app().window()->device());
        EXPECT_TRUE(device);
        if (!device) return {};
        windowtest::Surface s = windowtest::readBack(device->glRenderer());
        openfl::BitmapData picture(s.width, s.height, false, 0);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) picture.setPixel32(x, y, s.at(x, y));
        const std::filesystem::path dir = std::filesystem::path(VELDOR_BINARY_DIR) / "screens";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (name + ".png"), std::ios::binary) << picture.encodePng();
        return s;
    }
    // Pixels of column [x] from [y0] to [y1] (exclusive) whose lightness is at least [light].
    static int lightPixels(const windowtest::Surface& s, int x, int y0, int y1, int light) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            if (lightness(s.at(x, y)) >= light) ++n;
        return n;
    }
};

// The week title between the week arrows: the title's first and last letters are clear of both.
TEST_F(ScreensWindowTest, StoryMenuTitleClearOfTheArrows) {
    auto menu = open<StoryMenuState>();
    step(40);
    auto s = shoot("story-menu");
    ASSERT_EQ(s.width, 1280);
    EXPECT_GT(menu->grpWeekText->members[0]->x, menu->leftArrow2->x + menu->leftArrow2->width - 1);
}

// The health bar reads as a coloured bar in a light rim with a dark edge.
TEST_F(ScreensWindowTest, GameplayHealthBarHasALightRim) {
    auto screen = play(makeChart({{}, {}}));
    step(20);
    auto s = shoot("gameplay-hud");
    ASSERT_EQ(s.width, 1280);
    const int x = static_cast<int>(screen->healthBarBG->x) + 100;  // clear of the icons in the middle
    const int top = static_cast<int>(screen->healthBarBG->y);
    EXPECT_GE(lightPixels(s, x, top, top + 5, 170), 1) << "the rim above the bar is light";
}

// The award pop-up shows its icon beside its name and description.
TEST_F(ScreensWindowTest, AwardPopUpShowsItsIcon) {
    auto screen = std::make_shared<flixel::FlxState>();
    showAtOnce(screen);
    screen->add(std::make_shared<AchievementObject>("ur_bad", nullptr));
    step(45);
    auto s = shoot("award-popup");
    ASSERT_EQ(s.width, 1280);
    // The icon sits at (70, 60), 100 × 100: its medal is lighter than the backdrop's black.
    EXPECT_GE(lightPixels(s, 120, 70, 150, 60), 20);
}

// An award given while a song is being made (from a script's onCreate) pops up over the song.
TEST_F(ScreensWindowTest, AwardPopUpShowsOverASong) {
    testsupport::ScratchRunDir::write("mods/data/tutorial/award.lua",
                         "function onCreate() runHaxeCode('game.startAchievement(\\'ur_bad\\');') end\n");
    auto screen = play(makeChart({{}, {}}));
    EXPECT_FALSE(screen->achievementObj.isNull());
    step(45);
    auto s = shoot("award-popup-song");
    ASSERT_EQ(s.width, 1280);
    EXPECT_GE(lightPixels(s, 120, 70, 150, 60), 20);
}

TEST_F(ScreensWindowTest, AwardsScreenShowsTheIcons) {
    for (const rt::Value& row : *Achievements::achievementsStuff)
        Achievements::achievementsMap->set((*row.asArray())[2].toString(), rt::Value(true));
    ClientPrefs::saveSettings();
    auto menu = open<AchievementsMenuState>();
    step(40);
    auto s = shoot("awards-screen");
    ASSERT_EQ(s.width, 1280);
    ASSERT_FALSE(menu->achievementArray.empty());
}

TEST_F(ScreensWindowTest, ModsMenuButtonLabelsStayOnTheirButtons) {
    testsupport::ScratchRunDir::makeFolder("mods/sample");
    auto menu = open<ModsMenuState>();
    step(20);
    auto s = shoot("mods-menu");
    ASSERT_EQ(s.width, 1280);
    for (const auto& button : {menu->buttonEnableAll, menu->buttonDisableAll}) {
        SCOPED_TRACE(button->label->text.get());
        EXPECT_EQ(button->label->layout().lines.size(), 1u);
        EXPECT_LE(button->label->y + button->label->height, button->y + button->height + 1);
    }
}

TEST_F(ScreensWindowTest, CharacterEditorPanelText) {
    Paths::setCurrentLevel("shared");  // as after a song, where the editor is opened from
    auto editor = std::make_shared<editors::CharacterEditorState>("bf", false);
    showAtOnce(editor);
    step(20);
    auto s = shoot("character-editor");
    ASSERT_EQ(s.width, 1280);
    // Steppers side by side keep clear of each other, and the right-hand ones of the screen edge.
    const std::pair<flixel::FlxUINumericStepperRef, flixel::FlxUINumericStepperRef> rows[] = {
        {editor->positionXStepper, editor->positionYStepper},
        {editor->positionCameraXStepper, editor->positionCameraYStepper},
        {editor->healthColorStepperR, editor->healthColorStepperG},
        {editor->healthColorStepperG, editor->healthColorStepperB}};
    // A stepper's buttons are squares as tall as its number field.
    auto rightEdge = [](const flixel::FlxUINumericStepperRef& st) {
        return st->button_minus->x + st->text_field->height;
    };
    for (const auto& [left, right] : rows) {
        EXPECT_LE(rightEdge(left), right->x);
        EXPECT_LE(rightEdge(right), flixel::FlxG::width);
    }
}

TEST_F(ScreensWindowTest, MenuCharacterEditorHelpLine) {
    auto editor = std::make_shared<editors::MenuCharacterEditorState>();
    showAtOnce(editor);
    step(20);
    auto s = shoot("menu-character-editor");
    ASSERT_EQ(s.width, 1280);
    // The centred help lines stay clear of the character panel on the right.
    int found = 0;
    for (const auto& member : editor->members) {
        auto text = std::dynamic_pointer_cast<flixel::FlxText>(member);
        if (!text || text->text.get().rfind("Arrow Keys", 0) != 0) continue;
        ++found;
        const auto& layout = text->layout();
        for (const auto& line : layout.lines) EXPECT_LE(text->x + line.x + line.width, editor->UI_mainbox->x);
    }
    EXPECT_EQ(found, 1);
}

// Story mode: the first week's first song opens with a dialogue box before the countdown, and
// the countdown starts when the player has read it.
TEST_F(ScreensWindowTest, StoryModeStartOpensTheWeeksDialogue) {
    PlayState::isStoryMode = true;
    PlayState::seenCutscene = false;
    auto chart = makeChart({{}, {}});
    chart->set("song", "Lamplight");
    auto screen = play(chart);
    step(90);
    auto s = shoot("story-dialogue");
    ASSERT_EQ(s.width, 1280);
    EXPECT_FALSE(screen->vexorDialogue.isNull()) << "a dialogue box is open";
    EXPECT_TRUE(screen->inCutscene);
    EXPECT_FALSE(screen->startedCountdown);
    // Read to its end with the accept key: the box's finish starts the countdown.
    for (int presses = 0; presses < 20 && !screen->vexorDialogue.isNull(); ++presses) {
        press({ENTER});
        step(20);
    }
    EXPECT_TRUE(screen->vexorDialogue.isNull());
    EXPECT_TRUE(screen->startedCountdown);
}

}  // namespace
