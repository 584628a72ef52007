/*
 * Checks a confirmation dialog: its layout, the shape of its drawn panel and how a choice reaches
 * the caller's callbacks. Tests that need a running screen hand the prompt to open(), which
 * attaches it as a sub-state and steps one frame; button labels can be read on a prompt that was
 * only constructed. Closing is checked after a further host step, by the screen's subState being
 * null.
 */
#include "source/widgets/Prompt.h"

#include "platform/flixel/FlxState.h"
#include "platform/flixel/system/GameHost.h"
#include "tests/source/support/MenuTextFixture.h"

namespace {

class PromptTest : public testsupport::MenuTextFixture {
protected:
    // Opens [prompt] over a fresh screen and runs one frame.
    void open(const std::shared_ptr<Prompt>& prompt) {
        screen_ = std::make_shared<flixel::FlxState>();
        // The lambda holds its own copy of the pointer, so this host's start screen stays the same
        // when a later open() replaces screen_.
        host_ = std::make_unique<flixel::GameHost>(lime::EngineOptions::headless(), [s = screen_] { return s; });
        screen_->openSubState(prompt);
        host_->step();
    }
    void TearDown() override {
        // The host goes first, while what the base fixture set up still exists.
        host_.reset();
        MenuTextFixture::TearDown();
    }
    std::shared_ptr<flixel::FlxState> screen_;
    std::unique_ptr<flixel::GameHost> host_;
};

}  // namespace

TEST_F(PromptTest, PanelsAndButtonsSitInTheMiddle) {
    auto prompt = std::make_shared<Prompt>("This action will clear current progress.\n\nProceed?");
    open(prompt);
    ASSERT_TRUE(prompt->panel);
    // These are the corner of a 300 by 150 panel centred in 1280 by 720: (1280 - 300) / 2 = 490
    // and (720 - 150) / 2 = 285. The background starts 2 pixels further out on both axes.
    EXPECT_DOUBLE_EQ(prompt->panel->x, 490);
    EXPECT_DOUBLE_EQ(prompt->panel->y, 285);
    EXPECT_DOUBLE_EQ(prompt->panelbg->x, 488);
    EXPECT_DOUBLE_EQ(prompt->panelbg->y, 283);
    EXPECT_DOUBLE_EQ(prompt->buttonAccept->y, 405);
    EXPECT_DOUBLE_EQ(prompt->buttonNo->y, 405);
    EXPECT_LT(prompt->buttonAccept->x, prompt->buttonNo->x);
    EXPECT_EQ(prompt->buttonAccept->getText(), "OK");
    EXPECT_EQ(prompt->buttonNo->getText(), "CANCEL");
}

TEST_F(PromptTest, RoundedCorners) {
    Prompt prompt;
    flixel::FlxSprite panel;
    prompt.makeSelectorGraphic(panel, 300, 150, static_cast<std::int32_t>(0xFF999999));
    struct Case {
        int x, y;
        bool filled;
    };
    // Neighbouring pixels pin the edge of the curve: row 1 is empty at x = 7 and filled from 8,
    // and on the right filled at 292 and empty at 293. The sides are not mirror images; in row 8,
    // x = 0 is empty but x = 299 is filled.
    const Case cases[] = {{0, 0, false},   {0, 8, false},   {1, 8, true},    {10, 8, true},   {8, 0, false},
                          {8, 1, true},    {7, 1, false},   {299, 0, false}, {290, 8, true},  {299, 8, true},  // right corners start each row at W - 10
                          {292, 1, true}, {293, 1, false},
                          {0, 149, false}, {1, 139, true},  {8, 148, true},  {8, 149, false}, {150, 75, true},
                          {299, 149, false}, {298, 141, true}};
    // The shift leaves only the alpha bits, so the check asks whether a pixel was painted, not in
    // which colour.
    for (const auto& c : cases)
        EXPECT_EQ(panel.getPixel32(c.x, c.y) >> 24 != 0, c.filled) << c.x << "," << c.y;
}

TEST_F(PromptTest, ButtonsAnswerAndClose) {
    struct Case {
        bool accept, withCallbacks;
    };
    // The last case accepts without callbacks, which must still close the prompt.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        int ok = 0, cancel = 0;
        auto prompt = c.withCallbacks ? std::make_shared<Prompt>("?", 0, [&] { ++ok; }, [&] { ++cancel; })
                                      : std::make_shared<Prompt>("?");
        open(prompt);
        (c.accept ? prompt->buttonAccept : prompt->buttonNo)->onUp->fire();
        // The close is checked only after this frame, which gives the screen a chance to drop the
        // sub-state.
        host_->step();
        EXPECT_EQ(ok, c.withCallbacks && c.accept ? 1 : 0);
        EXPECT_EQ(cancel, c.withCallbacks && !c.accept ? 1 : 0);
        EXPECT_EQ(screen_->subState, nullptr);
    }
}

TEST_F(PromptTest, GoAnywayAcceptsAtOnce) {
    int ok = 0;
    auto prompt = std::make_shared<Prompt>("?", 0, [&] { ++ok; }, nullptr, true);
    open(prompt);
    // open() has already run one frame, so a count of 1 after this second one also shows that
    // accepting does not repeat.
    host_->step();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(prompt->panel);
    EXPECT_EQ(screen_->subState, nullptr);
    // Null callbacks must not stop the immediate accept from closing.
    auto bare = std::make_shared<Prompt>("?", 0, nullptr, nullptr, true);
    open(bare);
    host_->step();
    EXPECT_EQ(screen_->subState, nullptr);
}

TEST_F(PromptTest, LabelsReplaceIndependently) {
    // The empty optional keeps the default accept label while the other one is replaced.
    Prompt prompt("?", 0, nullptr, nullptr, false, std::nullopt, std::string("NO"));
    EXPECT_EQ(prompt.buttonAccept->getText(), "OK");
    EXPECT_EQ(prompt.buttonNo->getText(), "NO");
}
