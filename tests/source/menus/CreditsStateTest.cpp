#include "source/menus/CreditsState.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/dialogs/UrlOpener.h"
#include "source/shell/Paths.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;
using testsupport::ScratchRunDir;

class CreditsStateTest : public testsupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        recorder_ = std::make_shared<dialogs::RecordingUrlOpener>();
        dialogs::UrlOpener::setOpener(recorder_);
    }
    void TearDown() override {
        dialogs::UrlOpener::setOpener(nullptr);
        MenuFixture::TearDown();
    }
    static void credits(const std::string& folder, const std::string& text) {
        ScratchRunDir::write(folder.empty() ? "mods/data/credits.txt" : "mods/" + folder + "/data/credits.txt", text);
    }
    // The first field of every row before the screen's own rows.
    static std::vector<std::string> modNames(const CreditsState& menu) {
        std::vector<std::string> out;
        const std::size_t own = CreditsState::builtInRows().size();
        for (std::size_t i = 0; i + own < menu.creditsStuff.size(); ++i) out.push_back(menu.creditsStuff[i][0]);
        return out;
    }
    std::shared_ptr<dialogs::RecordingUrlOpener> recorder_;
};

// Enabled mods of the list in list order, then the folders it does not disable, then the root;
// a one-line list is not consulted, a folder listed twice is read once, a refused name never.
TEST_F(CreditsStateTest, ModRowsInListOrder) {
    for (const char* m : {"alpha", "beta", "gamma", "off"}) credits(m, m);
    credits("", "root");
    struct Case {
        std::optional<std::string> list;
        std::vector<std::string> names;
    } cases[] = {
        {std::nullopt, {"alpha", "", "beta", "", "gamma", "", "off", "", "root", ""}},
        {"gamma|1\nbeta|1\noff|0", {"gamma", "", "beta", "", "alpha", "", "root", ""}},
        {"off|0", {"alpha", "", "beta", "", "gamma", "", "off", "", "root", ""}},
        {"beta|1\nbeta|1\noff|0\nData|1\n../alpha|1", {"beta", "", "alpha", "", "gamma", "", "root", ""}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove("modsList.txt");
        if (c.list) ScratchRunDir::write("modsList.txt", *c.list);
        auto menu = open<CreditsState>();
        EXPECT_EQ(modNames(*menu), c.names) << c.list.value_or("(none)");
        EXPECT_EQ(Paths::currentModDirectory, "");
    }
}

// Titles, short entries, line breaks, colours and links.
TEST_F(CreditsStateTest, RowsFromTheFile) {
    credits("m",
            "Section\n"
            "Two::lead\n"
            "Full::lead::first\\nsecond::example.org/page::FF0000\n"
            "Short::lead::s::a.io::0x80112233");
    auto menu = open<CreditsState>();
    const auto& rows = menu->creditsStuff;
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[2], (CreditsState::Row{"Full", "lead", "first\nsecond", "example.org/page", "FF0000", "m"}));
    auto title = menu->grpOptions->members[0];
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->alignment.get(), Alignment::CENTERED);
    EXPECT_TRUE(menu->unselectableCheck(0));
    EXPECT_EQ(menu->curSelected, 1);  // titles are skipped from the start
    EXPECT_EQ(menu->iconArray.size(), 3u + 2u);
    EXPECT_EQ(menu->descText->text.get(), "");
    press({ENTER});  // no link
    press({DOWN});
    EXPECT_EQ(menu->descText->text.get(), "first\nsecond");
    EXPECT_EQ(static_cast<std::uint32_t>(menu->getCurrentBGColor()), 0xFFFF0000u);
    press({ENTER});
    press({DOWN});
    EXPECT_EQ(static_cast<std::uint32_t>(menu->getCurrentBGColor()), 0x80112233u);
    press({ENTER});  // a link of 4 characters is not opened
    EXPECT_EQ(recorder_->urls(), std::vector<std::string>{"http://example.org/page"});
    press({ESCAPE});
    EXPECT_TRUE(menu->quitting);
    EXPECT_TRUE(stepUntilScreen("MainMenuState"));
}

// SHIFT moves three rows per press; the selection wraps past the ends and skips titles.
TEST_F(CreditsStateTest, ShiftStepsAndWrapping) {
    credits("m", "e0::lead\ne1::lead\ne2::lead\ne3::lead\ne4::lead\ne5::lead\ne6::lead");
    auto menu = open<CreditsState>();
    // Rows: e0..e6 (0-6), the spacer (7), the team title (8), two entries (9, 10).
    keyDown(SHIFT);
    for (int want : {3, 6, 9, 0}) {
        press({DOWN});
        EXPECT_EQ(menu->curSelected, want);
    }
    keyUp(SHIFT);
    press({UP});
    EXPECT_EQ(menu->curSelected, 10);
    press({UP});
    press({UP});
    EXPECT_EQ(menu->curSelected, 6);  // over the title and the spacer
}

// A jump of three that keeps wrapping to row 0 never meets an entry; the search stops and the
// selection moves on to the next entry in that direction.
TEST_F(CreditsStateTest, BoundedSearch) {
    credits("m", "One\nTwo");
    auto menu = open<CreditsState>();
    // Rows: two titles, the spacer, the team title, entries at 4 and 5.
    ASSERT_EQ(menu->creditsStuff.size(), 6u);
    EXPECT_EQ(menu->curSelected, 4);
    press({DOWN});
    EXPECT_EQ(menu->curSelected, 5);
    keyDown(SHIFT);
    press({DOWN});
    EXPECT_EQ(menu->curSelected, 4);
    keyUp(SHIFT);
    press({DOWN});
    EXPECT_EQ(menu->curSelected, 5);
    press({DOWN});
    EXPECT_EQ(menu->curSelected, 4);  // down on the last entry wraps to the first
}

// Holding a direction repeats ten times a second after half a second, SHIFT three rows a time.
TEST_F(CreditsStateTest, HoldRepeats) {
    std::string lines;
    for (int i = 0; i < 20; ++i) lines += (i ? "\n" : "") + std::string("e") + std::to_string(i) + "::lead";
    credits("m", lines);
    for (const auto& [shift, want] : {std::pair{false, 4}, std::pair{true, 12}}) {
        auto menu = open<CreditsState>();
        ASSERT_EQ(menu->curSelected, 0);
        if (shift) keyDown(SHIFT);
        keyDown(DOWN);
        step(45);  // 0.75 s: the press and three repeats
        keyUp(DOWN);
        if (shift) keyUp(SHIFT);
        step();
        EXPECT_EQ(menu->curSelected, want) << shift;
    }
}

}  // namespace
