/*
 * Opens the editor menu with its music playing, drives it with key presses and checks the rows,
 * the mod folder bar and the screens it leads to. Tests enter through hub(), which starts the
 * music first, because muting it or bringing it back is part of what is checked. The current mod
 * folder and the forced asset folder are static, so the tests set them before the step that reads
 * them. Screen changes take several frames, and stepUntilScreen() waits for them.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/shell/Paths.h"
#include "source/song/StageData.h"
#include "source/editors/MasterEditorMenu.h"
#include "tests/source/editors/EditorFixture.h"
#include "tests/source/support/ScratchRunDir.h"

namespace {

using testsupport::ScratchRunDir;
namespace key = testsupport::key;

class MasterEditorMenuTest : public testsupport::EditorFixture {
protected:
    std::shared_ptr<editors::MasterEditorMenu> hub() {
        // Every way in leaves the menu music playing.
        flixel::FlxG::sound->playMusic(rt::Value(std::static_pointer_cast<rt::Object>(Paths::music("freakyMenu"))), 1);
        // Comes after the music has started, so the screen finds the same state as in the game.
        return open<editors::MasterEditorMenu>();
    }
};

TEST_F(MasterEditorMenuTest, ListsThreeEditorsAndHighlightsTheFirst) {
    auto screen = hub();
    ASSERT_EQ(screen->grpTexts->length(), 3);
    const char* names[] = {"Character Editor", "Chart Editor", "Week Editor"};
    for (int i = 0; i < 3; ++i) {
        auto row = screen->grpTexts->members[static_cast<std::size_t>(i)];
        EXPECT_EQ(row->text.get(), names[i]);
        EXPECT_DOUBLE_EQ(row->alpha, i == 0 ? 1.0 : 0.6);
    }
    EXPECT_DOUBLE_EQ(screen->grpTexts->members[0]->x, 90);
    EXPECT_DOUBLE_EQ(screen->grpTexts->members[0]->y, 320);
    // Rows are 156 pixels apart, which puts the second at 476.
    EXPECT_DOUBLE_EQ(screen->grpTexts->members[1]->y, 320 + 156);

    // Up on the first row wraps to the last, down on the last back to the first.
    press({key::UP});
    EXPECT_EQ(screen->curSelected, 2);
    EXPECT_DOUBLE_EQ(screen->grpTexts->members[2]->alpha, 1);
    EXPECT_DOUBLE_EQ(screen->grpTexts->members[0]->alpha, 0.6);
    // The selection is on row 2 after the wrap upwards, so one step down has to wrap to row 0.
    press({key::DOWN});
    EXPECT_EQ(screen->curSelected, 0);
}

TEST_F(MasterEditorMenuTest, TheBarNamesTheLoadedModFolderOnlyWhenItIsListed) {
    struct Case {
        bool folderExists;
        const char* current;
        const char* bar;
        const char* currentAfter;
    } cases[] = {
        {false, "", "EDITOR MENU", ""},
        {true, "Alpha Pack", "< LOADED MOD DIRECTORY: ALPHA PACK >", "Alpha Pack"},
        {true, "gone", "EDITOR MENU", ""},
        {true, "", "EDITOR MENU", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // The folder stays for the cases that follow, which is why the case without it has to come
        // first.
        if (c.folderExists) ScratchRunDir::makeFolder("mods/Alpha Pack");
        // Has to be set before the menu opens, since opening it is what checks the name against
        // the listed folders and clears one that is not there, such as "gone".
        Paths::currentModDirectory = c.current;
        auto screen = hub();
        EXPECT_EQ(screen->directoryTxt->text.get(), c.bar);
        EXPECT_EQ(Paths::currentModDirectory, c.currentAfter);
        // The list starts with a null entry for no mod folder, so it has one entry without mods
        // and two with Alpha Pack.
        EXPECT_EQ(screen->directories->size(), c.folderExists ? 2u : 1u);
        EXPECT_TRUE((*screen->directories)[0].isNull());
    }
}

TEST_F(MasterEditorMenuTest, AcceptOpensTheEditorThroughTheLoadingStepOrAPlainSwitchAndMutesTheMusic) {
    struct Case {
        int row;
        const char* screen;
        bool throughLoading;
    } cases[] = {
        {0, "editors.CharacterEditorState", true},
        {1, "editors.ChartingState", true},
        {2, "editors.WeekEditorState", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        auto screen = hub();
        // Selects the row directly, so this test does not depend on the arrow keys.
        screen->curSelected = c.row;
        // The loading step consumes the folder a chart asked for; a plain switch leaves it.
        StageData::forceNextDirectory = "week2";
        press({key::ENTER});
        EXPECT_EQ(StageData::forceNextDirectory.has_value(), !c.throughLoading);
        EXPECT_DOUBLE_EQ(flixel::FlxG::sound->music->getVolume(), 0);
        EXPECT_TRUE(flixel::FlxG::sound->music->getPlaying()) << "muted, not stopped";
        ASSERT_TRUE(stepUntilScreen(c.screen));
        if (c.row == 0) {
            // The field is read by name through the runtime, so the test needs no include of the
            // character editor's class.
            const rt::Value editor(std::static_pointer_cast<rt::Object>(flixel::FlxG::state()));
            EXPECT_FALSE(rt::toBool(rt::getField(editor, "goToPlayState")));
        }
        // The plain switch leaves the value in place, and as it is static it would otherwise
        // outlast this test.
        StageData::forceNextDirectory.reset();
    }
}

TEST_F(MasterEditorMenuTest, BackReturnsToTheMainMenuWithTheMusicPlaying) {
    hub();
    press({key::ESCAPE});
    ASSERT_TRUE(stepUntilScreen("MainMenuState"));
    // Opening an editor brings the volume to 0, whereas going back must keep it at 1.
    EXPECT_DOUBLE_EQ(flixel::FlxG::sound->music->getVolume(), 1);
}

}  // namespace
