/*
 * Runs the in-game file browser on real folders with simulated input. The fixture makes a
 * temporary folder the working directory and installs the browser as the backend of FileDialogs,
 * so that save or browse on a FileReference opens its panel. Clicks and keys go in through the
 * harness; results are read from the panel, from the disk and from the list of events the
 * reference fired. Working directory and backend belong to the whole process, so the fixture
 * resets both afterwards. A separate test covers the filter and file name rules without a panel.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/dialogs/FileDialogs.h"
#include "platform/flixel/ui/filebrowser/FolderListing.h"
#include "platform/flixel/ui/filebrowser/InGameFileBrowser.h"
#include "platform/openfl/events/IOErrorEvent.h"
#include "platform/openfl/net/FileReference.h"
#include "runtime/fs/FileSystem.h"
#include "tests/platform/flixel/addons/ui/UIHarness.h"

namespace {

namespace fsys = std::filesystem;
using flixel::FileBrowserPanel;
using Strings = std::vector<std::string>;

constexpr int kEnter = 13, kEscape = 27, kControl = 17, kA = 65;
// The panel is centred on the 1280 × 720 game camera.
constexpr double kPanelX = (1280 - FileBrowserPanel::kWidth) / 2, kPanelY = (720 - FileBrowserPanel::kHeight) / 2;
constexpr double kRowX = kPanelX + 40;
// The row is counted from the top of the visible list, not from the first entry, so after
// scrolling the same row is another entry. The extra 8 puts the click inside the row instead of on
// its edge.
double rowY(int row) { return kPanelY + FileBrowserPanel::kListTop + row * FileBrowserPanel::kRowHeight + 8; }
// These are points inside the two buttons, measured from the panel's right and bottom edges; they
// have to follow any change to that layout.
constexpr double kOkX = kPanelX + FileBrowserPanel::kWidth - 140, kCancelX = kPanelX + FileBrowserPanel::kWidth - 50;
constexpr double kButtonY = kPanelY + FileBrowserPanel::kHeight - 20;

// ASSERT_TRUE needs a function returning void, and a failure leaves only touch: the calling test
// is marked as failed but goes on.
void touch(const fsys::path& p) { ASSERT_TRUE(rt::fs::writeAtomic(p.string(), "x").ok()); }

class InGameFileBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = fsys::temp_directory_path() / ("veldor-browser-" + std::to_string(std::random_device{}()));
        fsys::create_directories(dir_ / "beta");
        fsys::create_directories(dir_ / "alpha");
        for (const char* f : {"song.json", "Chart.JSON", "notes.txt"}) touch(dir_ / f);
        // Must be read before the directory changes, since TearDown returns to it.
        home_ = fsys::current_path();
        fsys::current_path(dir_);  // the browser starts in the working directory
        browser_ = std::make_shared<flixel::InGameFileBrowser>();
        dialogs::FileDialogs::setBackend(browser_);
    }
    void TearDown() override {
        dialogs::FileDialogs::setBackend(nullptr);
        // The folder has to be left before it is removed, because some platforms refuse to delete
        // the working directory.
        fsys::current_path(home_);
        fsys::remove_all(dir_);
    }
    // A reference recording every event it fires as "type" or "ioError:text".
    std::shared_ptr<openfl::FileReference> listened() {
        // All references made here report into the one events_ list, so events of two dialogs
        // appear there in the order they fired.
        auto f = std::make_shared<openfl::FileReference>();
        for (const char* type : {"complete", "cancel", "ioError", "select"})
            f->addEventListener(type, [this](openfl::Event& e) {
                auto* io = dynamic_cast<openfl::IOErrorEvent*>(&e);
                events_.push_back(io ? e.type + ":" + io->text : e.type);
            });
        return f;
    }
    // Opens the save panel suggesting "dad.json".
    std::shared_ptr<FileBrowserPanel> openSave() {
        // Replaces the reference of an earlier call. The result is null when no panel opened, so
        // callers assert it before using it.
        ref_ = listened();
        ref_->save("{\"a\": 1}", "dad.json");
        h_.step();
        return browser_->panel();
    }
    // Replaces the whole name: the click puts the focus into the field below the rows, Control+A
    // selects the old text, and Control is released before the new text is typed.
    void typeName(const std::string& name) {
        h_.click(kPanelX + 100, kPanelY + FileBrowserPanel::kListTop + FileBrowserPanel::kRows * 16 + 14);
        h_.host.keyDown(kControl);
        h_.key(kA);
        h_.host.keyUp(kControl);
        h_.step();
        h_.text(name);
        h_.step();
    }

    // Declared first and therefore destroyed last, after the browser and the reference that were
    // used with it.
    uitest::Harness h_;
    fsys::path dir_, home_;
    std::shared_ptr<flixel::InGameFileBrowser> browser_;
    std::shared_ptr<openfl::FileReference> ref_;
    Strings events_;
};

}  // namespace

TEST(FolderListing, FiltersAndTypedNames) {
    // A name passes if any pattern of any filter matches it. The star also matches nothing, so
    // ".json" passes, while the question mark stands for exactly one character: "notes1.txt"
    // passes, "notes.txt" and "notes12.txt" do not.
    const std::vector<dialogs::FileFilterSpec> json = {{"JSON", {"*.json"}}, {"Text", {"notes?.txt"}}};
    struct Case {
        const char* name;
        bool matches;
    } cases[] = {{"week1.json", true}, {"WEEK1.JSON", true}, {".json", true},    {"week1.jsonx", false},
                 {"notes1.txt", true}, {"notes.txt", false}, {"notes12.txt", false}, {"json", false}};
    for (const auto& c : cases) EXPECT_EQ(flixel::matchesFilters(c.name, json), c.matches) << c.name;
    // No filters at all, or a filter without patterns, lets every name through.
    EXPECT_TRUE(flixel::matchesFilters("anything", {}));
    EXPECT_TRUE(flixel::matchesFilters("anything", {{"empty", {}}}));

    // A name must stay within the folder shown, so the empty name, the two dot entries and
    // anything with either kind of slash are refused. "..hidden" merely begins with dots and is
    // fine.
    for (const char* bad : {"", ".", "..", "a/b.json", "a\\b.json", "/abs"})
        EXPECT_TRUE(flixel::fileNameProblem(bad).has_value()) << bad;
    for (const char* good : {"dad.json", "..hidden", "a b.json"}) EXPECT_FALSE(flixel::fileNameProblem(good)) << good;
    // The root has no parent entry.
    auto root = flixel::listFolder("/", {});
    // front() on an empty vector is undefined, so the test has to stop here in that case.
    ASSERT_FALSE(root.empty());
    EXPECT_NE(root.front().name, "..");
}

TEST_F(InGameFileBrowserTest, ListsSortedNavigatesTypesANameAndSaves) {
    auto panel = openSave();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->folder(), dir_.string());
    // The parent entry comes first, then the folders with a slash, then the files. The row numbers
    // clicked below are positions in this list.
    EXPECT_EQ(panel->rowTexts(), (Strings{"../", "alpha/", "beta/", "Chart.JSON", "notes.txt", "song.json"}));
    ASSERT_TRUE(panel->nameField);
    EXPECT_EQ(panel->nameField->text.get(), "dad.json");

    h_.click(kRowX, rowY(2));  // beta/
    EXPECT_EQ(panel->folder(), (dir_ / "beta").string());
    EXPECT_EQ(panel->rowTexts(), Strings{"../"});
    h_.click(kRowX, rowY(0));  // back up
    EXPECT_EQ(panel->folder(), dir_.string());
    h_.click(kRowX, rowY(5));  // a file: its name goes into the field
    EXPECT_EQ(panel->nameField->text.get(), "song.json");
    h_.click(kRowX, rowY(1));  // alpha/
    typeName("bf.json");
    EXPECT_EQ(panel->nameField->text.get(), "bf.json");
    // Moving between folders, picking a file and typing are all silent; the reference hears
    // nothing until the save.
    EXPECT_TRUE(events_.empty());

    h_.click(kOkX, kButtonY);
    h_.step();
    EXPECT_EQ(events_, Strings{"complete"});
    EXPECT_EQ(rt::fs::readText((dir_ / "alpha" / "bf.json").string()).value(), "{\"a\": 1}");
    EXPECT_EQ(ref_->path(), (dir_ / "alpha" / "bf.json").string());
    EXPECT_FALSE(browser_->panel());
    // The browser has let go of the panel, and the local pointer keeps it alive for this check.
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(InGameFileBrowserTest, EnterSavesTheSuggestedName) {
    ASSERT_TRUE(openSave());
    // No click comes first: Enter has to work with the name field just as the panel opened it.
    h_.key(kEnter);
    h_.step(2);
    EXPECT_EQ(events_, Strings{"complete"});
    EXPECT_TRUE(fsys::exists(dir_ / "dad.json"));
    EXPECT_FALSE(browser_->panel());
}

TEST_F(InGameFileBrowserTest, CancelButtonAndEscapeCancel) {
    struct Case {
        const char* label;
        bool escape;
    } cases[] = {{"button", false}, {"escape", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both rows share one fixture, so the first row's cancel would otherwise still be in the
        // list.
        events_.clear();
        ASSERT_TRUE(openSave());
        if (c.escape) h_.key(kEscape);
        else h_.click(kCancelX, kButtonY);
        h_.step(2);
        EXPECT_EQ(events_, Strings{"cancel"});
        EXPECT_FALSE(browser_->panel());
        EXPECT_FALSE(fsys::exists(dir_ / "dad.json"));
    }
}

TEST_F(InGameFileBrowserTest, BadNamesAndFailedWritesShowTheRedLine) {
    auto panel = openSave();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->errorText(), "");
    // Typed names are single file names: refused in the panel, nothing sent.
    for (const char* bad : {"../up.json", "sub/x.json", ".."}) {
        SCOPED_TRACE(bad);
        typeName(bad);
        h_.click(kOkX, kButtonY);
        EXPECT_NE(panel->errorText(), "");
        EXPECT_TRUE(panel->isOpen());
    }
    // Gives an event that was wrongly queued the chance to fire before the list is checked.
    h_.step();
    EXPECT_TRUE(events_.empty());

    // The folder shown goes away before the save: the write fails.
    h_.click(kRowX, rowY(1));  // alpha/
    // The panel has already opened alpha, so it still points at a folder that is now gone, and the
    // write below has to fail.
    fsys::remove_all(dir_ / "alpha");
    typeName("lost.json");
    h_.click(kOkX, kButtonY);
    h_.step();
    ASSERT_EQ(events_.size(), 1u);
    // rfind with position 0 tests for a prefix only, since the rest of the message depends on the
    // system's error.
    EXPECT_EQ(events_[0].rfind("ioError:", 0), 0u) << events_[0];
    EXPECT_EQ(panel->errorText().rfind("Cannot save: ", 0), 0u) << panel->errorText();
    EXPECT_EQ(panel->error()->color.get(), static_cast<std::int32_t>(0xFFFF4040));
    EXPECT_TRUE(panel->isOpen()) << "stays open so the message can be read";
    // Closing it afterwards sends nothing more.
    h_.key(kEscape);
    h_.step(2);
    // The dialog has already reported its error, so closing it must not add a cancel: one dialog
    // ends in one event.
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_FALSE(browser_->panel());
}

TEST_F(InGameFileBrowserTest, BrowseFiltersSelectsAndScrolls) {
    // Numbers 10 to 29 all have two digits, so sorting by text gives the numeric order and
    // n29.json comes last.
    for (int i = 0; i < 20; ++i) touch(dir_ / "beta" / ("n" + std::to_string(10 + i) + ".json"));
    auto f = listened();
    ASSERT_TRUE(f->browse({std::make_shared<openfl::FileFilter>("JSON", "json")}));
    h_.step();
    auto panel = browser_->panel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->nameField);
    // The capitals in Chart.JSON do not matter to the filter, notes.txt drops out, and folders are
    // listed whatever the filter.
    EXPECT_EQ(panel->rowTexts(), (Strings{"../", "alpha/", "beta/", "Chart.JSON", "song.json"}));
    h_.click(kOkX, kButtonY);  // nothing selected yet
    EXPECT_EQ(panel->errorText(), "choose a file");

    // 21 entries in beta/: twelve rows at once, the wheel scrolls within the range.
    h_.click(kRowX, rowY(2));
    ASSERT_EQ(panel->entries().size(), 21u);
    EXPECT_EQ(panel->rowTexts().size(), static_cast<std::size_t>(FileBrowserPanel::kRows));
    // The rows build on each other. With 21 entries and 12 visible, the scroll ends at 9: it goes
    // from 0 to 3, stops at 9, returns to 7 and stops at 0.
    struct Wheel {
        double steps;
        int scroll;
    } wheels[] = {{-3, 3}, {-20, 9}, {2, 7}, {50, 0}};
    // The pointer is placed over the list before the wheel turns.
    h_.move(kRowX, rowY(3));
    for (const auto& w : wheels) {
        h_.wheel(w.steps);
        h_.step();
        EXPECT_EQ(panel->scroll(), w.scroll) << w.steps;
    }
    EXPECT_EQ(panel->rowTexts().front(), "../");
    h_.wheel(-9);
    h_.step();
    EXPECT_EQ(panel->rowTexts().back(), "n29.json");
    // With a scroll of 9, visible row 11 is entry 20, the last one.
    h_.click(kRowX, rowY(11));
    h_.click(kOkX, kButtonY);
    h_.step();
    EXPECT_EQ(events_, Strings{"select"});
    EXPECT_EQ(f->path(), (dir_ / "beta" / "n29.json").string());
    EXPECT_EQ(f->name, "n29.json");
}

TEST_F(InGameFileBrowserTest, ANewDialogCancelsTheOpenOne) {
    ASSERT_TRUE(openSave());
    auto second = listened();
    second->save("b", "b.json");
    h_.step(2);
    // The one cancel comes from the first reference; the second has fired nothing, as its panel is
    // still open.
    EXPECT_EQ(events_, Strings{"cancel"});
    ASSERT_TRUE(browser_->panel());
    EXPECT_EQ(browser_->panel()->nameField->text.get(), "b.json");
}

TEST_F(InGameFileBrowserTest, TheScreenUnderneathTakesNoPressesWhileOpen) {
    int clicks = 0;
    // The button lies within the panel's area. The same click is made with the panel open and
    // again after it closed, so the count of 1 at the end proves that the position was right and
    // the panel held the first click back.
    auto under = std::make_shared<flixel::FlxUIButton>(kPanelX + 20, kPanelY + 270, "Under", [&] { ++clicks; });
    h_.screen->add(under);
    ASSERT_TRUE(openSave());
    h_.click(under->x + 5, under->y + 5);
    EXPECT_EQ(clicks, 0);
    h_.key(kEscape);
    h_.step(2);
    h_.click(under->x + 5, under->y + 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InGameFileBrowserTest, LongNamesAreShownCutButChosenWhole) {
    const std::string name = std::string(60, 'a') + "-" + std::string(60, 'z') + ".json";
    touch(dir_ / "alpha" / name);
    auto panel = openSave();
    ASSERT_TRUE(panel);
    h_.click(kRowX, rowY(1));  // alpha/
    ASSERT_EQ(panel->rowTexts().size(), 2u);
    const std::string shown = panel->rowTexts()[1];
    // The 126 characters are cut to the first 35, three dots and the last 35, so the extension
    // stays visible.
    EXPECT_EQ(shown, std::string(35, 'a') + "..." + std::string(30, 'z') + ".json");
    h_.click(kRowX, rowY(1));
    // The field gets the full name from the entry; taking it from the shortened row text would
    // name a file that does not exist.
    EXPECT_EQ(panel->nameField->text.get(), name);
}
