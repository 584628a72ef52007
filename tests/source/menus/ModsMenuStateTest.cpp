/*
 * Drives the mods menu through its files and its fields: a test lays out folders under mods/,
 * their modname.json and modsList.txt, opens the screen, presses keys or fires button callbacks,
 * then compares rows, widgets and the list on disk. The screen merges the saved list with the
 * folders as it opens, so the files must be in place before open(), or before a ModMetadata is
 * built. Leaving with ESCAPE writes the list a second time. The selected row and
 * TitleState::initialized are static and outlive a screen, so cases that depend on them set them
 * first.
 */
#include "source/menus/ModsMenuState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/openfl/display/BitmapData.h"
#include "source/shell/ContentError.h"
#include "source/menus/TitleState.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;
using testsupport::ScratchRunDir;

// Reads the file as raw bytes from the working directory. A missing file gives an empty string, so
// an empty result does not tell a missing list from an empty one.
std::string readList() {
    std::ifstream in("modsList.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ModsMenuStateTest : public testsupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The selection is static, so a row chosen in an earlier test would otherwise be the one
        // selected here.
        ModsMenuState::curSelected = 0;
    }
    void TearDown() override {
        ModsMenuState::curSelected = 0;
        MenuFixture::TearDown();
    }
    // Makes bare folders without a modname.json, so each mod has default metadata until a test
    // writes its file.
    static void makeMods(std::initializer_list<const char*> names) {
        for (const char* n : names) ScratchRunDir::makeFolder(std::string("mods/") + n);
    }
    // "folder:ON" per row.
    static std::vector<std::string> rows(const ModsMenuState& menu) {
        std::vector<std::string> out;
        // Walks mods and modsList by one shared index, so it relies on both holding the same rows
        // in the same order.
        for (std::size_t i = 0; i < menu.mods.size(); ++i)
            out.push_back(menu.mods[i]->folder + (menu.modsList[i].enabled ? ":ON" : ":OFF"));
        return out;
    }
    // Fires the release callback directly, with no mouse involved, so the button's position and
    // visibility play no part.
    void click(const flixel::FlxButtonRef& b) { b->onUp->fire(); }
};

// modname.json: defaults, placeholders, colour clamps and short lists, restart values.
TEST_F(ModsMenuStateTest, MetadataFromModnameJson) {
    // Colours are ARGB: [1, 2, 3] becomes 0xFF010203, and [300, -5, 128] is clamped to 255, 0,
    // 128, which is 0xFFFF0080. Two components leave the default colour, while a fourth is
    // ignored. The literal texts "Name" and "Description" count as not filled in, so the folder
    // name and the default description stand.
    struct Case {
        const char* file;  // null: no file
        const char* name;
        const char* description;
        std::uint32_t color;
        bool restart;
    } cases[] = {
        {nullptr, "m", "No description provided.", 0xFF665AFF, false},
        {"", "m", "No description provided.", 0xFF665AFF, false},
        {R"({"name": "Pretty", "description": "Words", "color": [1, 2, 3], "restart": true})", "Pretty", "Words",
         0xFF010203, true},
        {R"({"name": "", "description": ""})", "m", "No description provided.", 0xFF665AFF, false},
        {R"({"name": "Name", "description": "Description"})", "m", "No description provided.", 0xFF665AFF, false},
        {R"({"color": [300, -5, 128]})", "m", "No description provided.", 0xFFFF0080, false},
        {R"({"color": [10, 20]})", "m", "No description provided.", 0xFF665AFF, false},
        {R"({"color": [1, 2, 3, 4]})", "m", "No description provided.", 0xFF010203, false},
        {R"({"restart": 1})", "m", "No description provided.", 0xFF665AFF, true},
        {R"({"restart": 0})", "m", "No description provided.", 0xFF665AFF, false},
        {R"({"restart": null})", "m", "No description provided.", 0xFF665AFF, false},
        {R"([1, 2])", "m", "No description provided.", 0xFF665AFF, false},
    };
    makeMods({"m"});
    for (const Case& c : cases) {
        // Clears the previous case's file, or the case without a file would read it. Removing a
        // file that does not exist is not an error.
        std::filesystem::remove("mods/m/modname.json");
        if (c.file) ScratchRunDir::write("mods/m/modname.json", c.file);
        ModMetadata meta("m");
        const std::string label = c.file ? c.file : "(none)";
        EXPECT_EQ(meta.folder, "m") << label;
        EXPECT_EQ(meta.name, c.name) << label;
        EXPECT_EQ(meta.description, c.description) << label;
        EXPECT_EQ(static_cast<std::uint32_t>(meta.color), c.color) << label;
        EXPECT_EQ(meta.restart, c.restart) << label;
        // Metadata built on its own has no row text; the rows of an opened menu do.
        EXPECT_FALSE(meta.alphabet);
    }
    // Another folder's file, or one at the mods root, does not apply.
    ScratchRunDir::write("mods/modname.json", R"({"name": "Root"})");
    makeMods({"other"});
    EXPECT_EQ(ModMetadata("other").name, "other");
    // A folder name that would leave its folder reads nothing.
    ScratchRunDir::write("mods/m/modname.json", R"({"name": "Pretty"})");
    // The path leads to mods/m, whose file says "Pretty", so a name equal to the raw folder string
    // shows that the file was not used.
    EXPECT_EQ(ModMetadata("other/../m").name, "other/../m");
    ScratchRunDir::write("mods/m/modname.json", "{ not json");
    // Malformed JSON throws, unlike the empty file and the top-level array above, which fall back
    // to the defaults.
    EXPECT_THROW(ModMetadata("m"), ContentError);
}

// The list merged on entering, written at once, and written again without the vanished or
// refused folders on leaving.
TEST_F(ModsMenuStateTest, ListMergedOnEnteringAndLeaving) {
    // Saved rows keep their order and new folders are appended enabled: "b|0" with folders a, b
    // and c gives b off, then a and c on. Of two lines for b the first wins, and a line without a
    // flag counts as off. A vanished folder has no row, yet its line stays in the file until the
    // menu is left.
    struct Case {
        std::optional<std::string> list;
        std::vector<std::string> rows;
        std::string onEntering;
        std::string onLeaving;
    } cases[] = {
        {"b|0\na|1", {"b:OFF", "a:ON", "c:ON"}, "b|0\na|1\nc|1", "b|0\na|1\nc|1"},
        {"b|0", {"b:OFF", "a:ON", "c:ON"}, "b|0\na|1\nc|1", "b|0\na|1\nc|1"},
        {std::nullopt, {"a:ON", "b:ON", "c:ON"}, "a|1\nb|1\nc|1", "a|1\nb|1\nc|1"},
        {"b|0\nb|1\na", {"b:OFF", "a:OFF", "c:ON"}, "b|0\na|0\nc|1", "b|0\na|0\nc|1"},
        {"gone|1\na|0", {"a:OFF", "b:ON", "c:ON"}, "gone|1\na|0\nb|1\nc|1", "a|0\nb|1\nc|1"},
        {"Songs|1\n../x|1\nc|0", {"c:OFF", "a:ON", "b:ON"}, "../x|1\nc|0\na|1\nb|1", "c|0\na|1\nb|1"},
    };
    // The "songs" folder exists on disk but gets no row in any case, and a saved "Songs" line is
    // already gone after entering.
    makeMods({"a", "b", "c", "songs"});
    for (const Case& c : cases) {
        // Leaving the menu in the previous case wrote a list, which the case without one must not
        // find.
        std::filesystem::remove("modsList.txt");
        if (c.list) ScratchRunDir::write("modsList.txt", *c.list);
        const std::string label = c.list.value_or("(none)");
        auto menu = open<ModsMenuState>();
        EXPECT_EQ(rows(*menu), c.rows) << label;
        // Read before any key is pressed, so the merged text can only come from opening the
        // screen.
        EXPECT_EQ(readList(), c.onEntering) << label;
        // No arrow has been pressed, so the toggle describes the first row.
        EXPECT_EQ(menu->buttonToggle->getText(), c.rows[0].ends_with(":ON") ? "ON" : "OFF") << label;
        press({ESCAPE});
        EXPECT_EQ(readList(), c.onLeaving) << label;
        EXPECT_TRUE(stepUntilScreen("MainMenuState")) << label;
    }
}

// The toggle shows its state in its label and colour; leaving writes the toggled list.
TEST_F(ModsMenuStateTest, ToggleAndTheAllButtons) {
    makeMods({"a", "b", "c"});
    ScratchRunDir::write("modsList.txt", "b|0\na|1");
    auto menu = open<ModsMenuState>();
    // The first row is b, which the list turns off, hence red; the click below turns it on and the
    // colour green.
    EXPECT_EQ(static_cast<std::uint32_t>(menu->buttonToggle->color.get()), 0xFFFF0000u);
    click(menu->buttonToggle);
    EXPECT_EQ(menu->buttonToggle->getText(), "ON");
    EXPECT_EQ(static_cast<std::uint32_t>(menu->buttonToggle->color.get()), 0xFF008000u);
    // Reaches c as well, which was not in the saved list and only joined through the merge.
    click(menu->buttonDisableAll);
    EXPECT_EQ(rows(*menu), (std::vector<std::string>{"b:OFF", "a:OFF", "c:OFF"}));
    click(menu->buttonEnableAll);
    EXPECT_FALSE(menu->needaReset);
    press({ESCAPE});
    EXPECT_EQ(readList(), "b|1\na|1\nc|1");
    EXPECT_TRUE(stepUntilScreen("MainMenuState"));
}

// A change that concerns a restart-flagged mod resets the game on leaving; a change of another
// mod does not.
TEST_F(ModsMenuStateTest, RestartRule) {
    makeMods({"a", "b"});
    ScratchRunDir::write("mods/b/modname.json", R"({"restart": true})");
    // The flag follows the clicks, not the final state: two toggles leave b off as it began, and
    // disabling mods that are already off changes nothing, yet both ask for a reset because b is
    // flagged.
    struct Case {
        const char* what;
        std::vector<int> downs;  // rows moved before the clicks
        int toggles;
        bool disableAll;
        bool reset;
    } cases[] = {
        {"toggle the plain mod", {}, 1, false, false},
        {"toggle the restart mod twice", {DOWN}, 2, false, true},
        {"disable all when already disabled", {}, 0, true, true},
    };
    for (const Case& c : cases) {
        // Leaving rewrites the list, so each case puts both mods back to off.
        ScratchRunDir::write("modsList.txt", "a|0\nb|0");
        ModsMenuState::curSelected = 0;
        // Set to true so that finding it false after leaving proves the reset cleared it.
        TitleState::initialized = true;
        auto menu = open<ModsMenuState>();
        for (int k : c.downs) press({k});
        // One DOWN selects b, the flagged mod, so the notice is expected exactly in the case that
        // moves.
        EXPECT_EQ(menu->descriptionTxt->text.get().ends_with(" (This Mod will restart the game!)"), !c.downs.empty())
            << c.what;
        for (int i = 0; i < c.toggles; ++i) click(menu->buttonToggle);
        if (c.disableAll) click(menu->buttonDisableAll);
        EXPECT_EQ(menu->needaReset, c.reset) << c.what;
        press({ESCAPE});
        if (c.reset) {
            EXPECT_FALSE(TitleState::initialized) << c.what;
            EXPECT_TRUE(stepUntilScreen("flixel.FlxState", 120)) << c.what;
        } else {
            EXPECT_TRUE(stepUntilScreen("MainMenuState")) << c.what;
        }
    }
}

// Rows: names narrowed to 840 px, icons from modicon.png cells or "unknownMod", the selected row
// coming to rest at y 200 with the rows wrapping at both ends.
TEST_F(ModsMenuStateTest, RowsIconsAndSelection) {
    makeMods({"a", "b", "c"});
    ScratchRunDir::write("mods/a/modname.json",
                         R"({"name": "A VERY LONG NAME THAT IS MUCH WIDER THAN THE ROW", "color": [255, 0, 0]})");
    // A 300 × 150 image holds two square cells and gives two frames, the 150 × 150 one below gives
    // a single frame, and c has no image and so no "icon" animation.
    ScratchRunDir::write("mods/a/modicon.png", openfl::BitmapData(300, 150, true, 0xFFFFFFFFu).encodePng());
    ScratchRunDir::write("mods/b/modicon.png", openfl::BitmapData(150, 150, true, 0xFFFFFFFFu).encodePng());
    auto menu = open<ModsMenuState>();
    ASSERT_EQ(menu->mods.size(), 3u);
    EXPECT_NEAR(menu->mods[0]->alphabet->width, 840, 1);
    EXPECT_EQ(menu->mods[1]->alphabet->scaleX.get(), 1);
    auto icon = menu->mods[0]->icon->animation->getByName("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->frames.size(), 2u);
    EXPECT_EQ(icon->frameRate(), 10);
    EXPECT_EQ(menu->mods[1]->icon->animation->getByName("icon")->frames.size(), 1u);
    EXPECT_EQ(menu->mods[2]->icon->animation->getByName("icon"), nullptr);
    EXPECT_EQ(static_cast<std::uint32_t>(menu->bg->color.get()), 0xFFFF0000u);
    EXPECT_EQ(menu->mods[0]->alphabet->y, 200);

    // From row 0 of three, UP wraps to row 2, and the DOWN that follows wraps back to 0.
    press({UP});
    EXPECT_EQ(ModsMenuState::curSelected, 2);
    ASSERT_TRUE(menu->colorTween);
    press({DOWN});
    EXPECT_EQ(ModsMenuState::curSelected, 0);
    press({UP});
    // The rows and the background colour move over several frames, so they are given time to
    // settle. The description and the toggle then rest 160 and 320 px below the row's 200.
    step(120);
    EXPECT_NEAR(menu->mods[2]->alphabet->y, 200, 0.5);
    EXPECT_NEAR(menu->descriptionTxt->y, 360, 0.5);
    EXPECT_NEAR(menu->buttonToggle->y, 520, 0.5);
    EXPECT_EQ(static_cast<std::uint32_t>(menu->bg->color.get()), 0xFF665AFFu);
}

// The selector: a black 1100 × 450 box with curved corners mirrored from the top-left one and a
// transparent line across it.
TEST_F(ModsMenuStateTest, SelectorGraphic) {
    auto menu = open<ModsMenuState>();
    auto bitmap = menu->selector->getPixels();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 1100);
    EXPECT_EQ(bitmap->height(), 450);
    // Mirrored points pair up as 1099 - x and 449 - y: (1, 8) matches (1098, 8) and (1, 441). The
    // samples at x 500 put the transparent line at y 190 to 194, with opaque pixels at 189 and
    // 195.
    const struct {
        int x, y;
        bool opaque;
    } cases[] = {{0, 0, false},    {1, 8, true},     {0, 8, false},     {8, 1, true},   {7, 1, false},
                 {11, 0, true},    {1098, 8, true},  {1099, 8, false},  {1091, 1, true}, {1092, 1, false},
                 {1, 441, true},   {1, 442, false},  {1098, 441, true}, {0, 449, false}, {500, 189, true},
                 {500, 190, false}, {500, 194, false}, {500, 195, true}};
    for (const auto& c : cases)
        EXPECT_EQ(bitmap->getPixel32(c.x, c.y), c.opaque ? 0xFF000000u : 0u) << c.x << "," << c.y;
}

// No mods: the message shows, the buttons and the selector hide, the arrows move nothing.
TEST_F(ModsMenuStateTest, EmptyList) {
    auto menu = open<ModsMenuState>();
    EXPECT_TRUE(menu->noModsTxt->visible);
    for (const auto& b : menu->buttonsArray) EXPECT_FALSE(b->visible);
    EXPECT_FALSE(menu->selector->visible);
    EXPECT_EQ(static_cast<std::uint32_t>(menu->bg->color.get()), 0xFF665AFFu);
    press({DOWN});
    EXPECT_EQ(ModsMenuState::curSelected, 0);
    EXPECT_EQ(readList(), "");
}

// The three screens the main menu does not list open by their names.
TEST_F(ModsMenuStateTest, OtherMenusOpenByName) {
    // Each name is both what the instance is created from and what the shown screen must report.
    for (const char* name : {"ModsMenuState", "CreditsState", "AchievementsMenuState"}) {
        auto made = rt::createInstance(name, {});
        ASSERT_TRUE(made.ok()) << name;
        showAtOnce(made.value.asObjectOf<flixel::FlxState>());
        EXPECT_EQ(screenName(), name);
    }
}

}  // namespace
