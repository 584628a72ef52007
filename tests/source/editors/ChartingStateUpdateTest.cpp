// The chart editor's frame loop: the key table, the typing guard, the playback rate, seeking,
// auto-scroll, hit sounds and the ways out.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/addons/ui/FlxUI9SliceSprite.h"
#include "platform/flixel/animation/FlxAnimationController.h"
#include "platform/flixel/animation/FlxAnimation.h"
#include "source/widgets/AttachedSprite.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/objects/Note.h"
#include "source/objects/StrumNote.h"
#include "source/menus/TitleState.h"
#include "source/shell/Paths.h"
#include "tests/source/editors/ChartEditorFixture.h"

namespace {

using testsupport::ChartEditorFixture;
namespace key = testsupport::chartkey;

// Drives the editor frame by frame with queued keys, wheel and mouse, and reads the result from
// the music time, the statics and the chart. A change of input takes effect in the next step, so
// steps separate the presses, the releases and the checks. Most expected times follow from the 120
// bpm chart that openChart keeps in chart_, the same map the editor edits.
class ChartingStateUpdateTest : public ChartEditorFixture {
protected:
    // A tutorial chart at 120 bpm (500 ms beats, 125 ms steps, 2000 ms sections).
    std::shared_ptr<Editor> openChart(int count = 4) {
        // Opening appends a section, so a count of 4 leaves 5 in the chart.
        chart_ = emptyChart(count, 120);
        return open(chart_);
    }
    // Holds [codes] for [frames] frames, then lets them go.
    void hold(std::initializer_list<int> codes, int frames) {
        for (int c : codes) keyDown(c);
        step(frames);
        for (int c : codes) keyUp(c);
        step();
    }
    rt::MapRef chart_;
};

TEST_F(ChartingStateUpdateTest, TheSnapKeysWrapAroundTheDivisions) {
    struct Case {
        // The table has indices 0 to 10. RIGHT from 10 wraps to 0, which is division 4, and LEFT
        // from 0 wraps to 10, which is 192.
        int fromIndex, keyCode, toIndex, division;
    } cases[] = {{10, key::RIGHT, 0, 4}, {0, key::LEFT, 10, 192}, {3, key::RIGHT, 4, 20}, {3, key::LEFT, 2, 12}};
    auto editor = openChart();
    for (const auto& c : cases) {
        // Only the index is set here; the key press derives the division from the new index, and
        // the quant sprite's frame follows it too.
        Editor::curQuant = c.fromIndex;
        press({c.keyCode});
        EXPECT_EQ(Editor::curQuant, c.toIndex);
        EXPECT_EQ(Editor::quantization, c.division);
        EXPECT_EQ(editor->quant->animation->curAnim()->curFrame(), c.toIndex);
    }
}

TEST_F(ChartingStateUpdateTest, ZoomKeysStayInsideTheTable) {
    auto editor = openChart();
    press({key::X});
    EXPECT_EQ(editor->curZoom, 3);
    // A section of 4 beats has 16 rows of 40 pixels, 640 in all, so 1280 is the grid at double
    // height.
    EXPECT_DOUBLE_EQ(editor->gridBG->height, 1280);
    // Index 10 is the last zoom step, so X has to leave it alone, just as Z leaves 0 alone below.
    editor->curZoom = 10;
    press({key::X});
    EXPECT_EQ(editor->curZoom, 10);
    editor->curZoom = 0;
    press({key::Z});
    EXPECT_EQ(editor->curZoom, 0);
    press({key::CONTROL, key::Z});
    EXPECT_EQ(editor->curZoom, 0);
}

TEST_F(ChartingStateUpdateTest, TabCyclesTheFirstThreeTabs) {
    struct Case {
        // The fourth tab, index 3, is outside the cycle but can be left with the key: forwards it
        // goes to 0, backwards to 2. SHIFT from 0 wraps to 2, not to 3.
        int from;
        bool shift;
        int to;
    } cases[] = {{0, false, 1}, {1, false, 2}, {2, false, 0}, {3, false, 0}, {0, true, 2}, {3, true, 2}};
    auto editor = openChart();
    for (const auto& c : cases) {
        editor->UI_box->setSelectedTab(c.from);
        if (c.shift) press({key::SHIFT, key::TAB});
        else press({key::TAB});
        EXPECT_EQ(editor->UI_box->getSelectedTab(), c.to) << "from " << c.from << (c.shift ? " with SHIFT" : "");
    }
}

TEST_F(ChartingStateUpdateTest, ThePlaybackRateStepsAndStaysWithinItsBounds) {
    auto editor = openChart();
    // Without SHIFT a press counts once, for 0.01.
    press({key::RBRACKET});
    EXPECT_NEAR(editor->playbackSpeed, 1.01, 1e-9);
    // With SHIFT it moves on every frame the key is held.
    hold({key::SHIFT, key::RBRACKET}, 10);
    // Ten frames at 0.01 each: 1.01 + 0.10 = 1.11.
    EXPECT_NEAR(editor->playbackSpeed, 1.11, 1e-9);
    // 300 frames would add 3.00 and reach 4.11, so the rate is held at its upper bound of 3, and
    // the music's pitch follows it.
    hold({key::SHIFT, key::RBRACKET}, 300);
    EXPECT_DOUBLE_EQ(editor->playbackSpeed, 3);
    EXPECT_DOUBLE_EQ(flixel::FlxG::sound->music->getPitch(), 3);
    // ALT with a bracket key puts the rate back to 1 in one press.
    press({key::ALT, key::LBRACKET});
    EXPECT_DOUBLE_EQ(editor->playbackSpeed, 1);
    // 100 frames would take off 1.00 and reach 0, so the rate stops at the lower bound of 0.5.
    hold({key::SHIFT, key::LBRACKET}, 100);
    EXPECT_DOUBLE_EQ(editor->playbackSpeed, 0.5);
}

TEST_F(ChartingStateUpdateTest, AFocusedFieldHoldsTheKeysBackButNotThePlaybackRate) {
    auto editor = openChart();
    // A recognisable list, so the test can see the sound keys being taken away during typing and
    // given back afterwards. It is static and is emptied again at the end.
    TitleState::muteKeys = {48};
    // Leaves a selected note of length 0, which E would lengthen. Its length shows whether the key
    // got through.
    editor->addNote(rt::Value(0.0), rt::Value(1), rt::Value(0));
    auto field = std::make_shared<flixel::FlxUIInputText>(0, 0, 100, "");
    editor->blockPressWhileTypingOn.push_back(field);
    field->hasFocus = true;
    press({key::E});
    press({key::RBRACKET});
    // E was held back, while the bracket key still changed the rate in spite of the focus.
    EXPECT_DOUBLE_EQ((*editor->curSelectedNote)[2].toFloat(), 0);
    EXPECT_NEAR(editor->playbackSpeed, 1.01, 1e-9);
    EXPECT_TRUE(flixel::FlxG::sound->muteKeys.empty());
    // ENTER only takes the focus away.
    press({key::ENTER});
    EXPECT_FALSE(field->hasFocus);
    // Without a focused field ENTER leaves for the game, so staying in the editor shows that the
    // key was used up by the field.
    EXPECT_EQ(flixel::FlxG::state(), editor);
    EXPECT_EQ(flixel::FlxG::sound->muteKeys, std::vector<int>{48});

    // A stepper's field does the same; an open drop-down holds the keys with the sound keys on.
    auto stepper = std::make_shared<flixel::FlxUINumericStepper>();
    editor->blockPressWhileTypingOnStepper.push_back(stepper);
    // The focus sits on the stepper's inner text field, not on the stepper itself, so that is
    // where the guard has to look.
    stepper->text_field->hasFocus = true;
    press({key::E});
    EXPECT_DOUBLE_EQ((*editor->curSelectedNote)[2].toFloat(), 0);
    stepper->text_field->hasFocus = false;
    auto menu = std::make_shared<FlxUIDropDownMenuCustom>();
    editor->blockPressWhileScrolling.push_back(menu);
    menu->dropPanel->visible = true;
    press({key::E});
    EXPECT_DOUBLE_EQ((*editor->curSelectedNote)[2].toFloat(), 0);
    // Unlike a text field, an open drop-down leaves the mute keys in place, since nothing is being
    // typed.
    EXPECT_EQ(flixel::FlxG::sound->muteKeys, std::vector<int>{48});
    menu->dropPanel->visible = false;
    press({key::E});
    // With nothing blocking, E adds one step of 125 ms. This shows that the zeros above came from
    // the guard and not from a key without effect.
    EXPECT_DOUBLE_EQ((*editor->curSelectedNote)[2].toFloat(), 125);
    TitleState::muteKeys = {};
}

TEST_F(ChartingStateUpdateTest, UpAndDownSnapToTheDivision) {
    struct Case {
        // At 650 ms the nearest quarter-beat snap is 625. UP goes one snap of 125 ms back from
        // there to 500, and DOWN one on to 750.
        int keyCode;
        double to;
    } cases[] = {{key::UP, 500}, {key::DOWN, 750}};
    for (const auto& c : cases) {
        openChart();
        flixel::FlxG::sound->music->setTime(650);  // beat 1.3
        // The frames let the editor take over the new music time before the key is handled.
        step(2);
        press({c.keyCode});
        EXPECT_DOUBLE_EQ(musicTime(), c.to);
    }
}

TEST_F(ChartingStateUpdateTest, SeekingPausesAndMovesByTheWheelAndTheHeldKeys) {
    auto editor = openChart();
    flixel::FlxG::sound->music->setTime(1000);
    flixel::FlxG::sound->music->play();
    step();
    // Taken after a playing frame, since the music may have moved on from 1000.
    const double before = musicTime();
    wheel(1);
    step();
    EXPECT_FALSE(flixel::FlxG::sound->music->getPlaying());
    // One wheel notch goes back 100 ms, and because the wheel also pauses the music, no playing
    // time is mixed into the difference.
    EXPECT_NEAR(musicTime(), before - 100, 1e-6);

    struct Case {
        std::vector<int> keys;
        // The plain rate is 700 ms per second; SHIFT makes it four times as fast and CONTROL a
        // quarter. Six frames of S move 6 * 700 / 60 = 70 ms, from 2500 to 2570, and W ends at
        // 2430.
        double perFrame;  // ms per 1/60 s frame
    } cases[] = {{{key::S}, 700.0 / 60}, {{key::SHIFT, key::S}, 2800.0 / 60}, {{key::CONTROL, key::S}, 175.0 / 60},
                 {{key::W}, -700.0 / 60}};
    for (const auto& c : cases) {
        flixel::FlxG::sound->music->setTime(2500);
        for (int k : c.keys) keyDown(k);
        step(6);
        for (int k : c.keys) keyUp(k);
        EXPECT_NEAR(musicTime(), 2500 + 6 * c.perFrame, 1e-6) << c.keys.back();
        // Lets the release register, so that no key of this case is still held in the next.
        step();
    }
    (void)editor;
}

TEST_F(ChartingStateUpdateTest, PlayingPastTheLastSectionAppendsOneAndShowsIt) {
    auto editor = openChart(2);
    // Two sections plus the appended one, together 6000 ms long.
    ASSERT_EQ(sections(chart_).size(), 3u);
    editor->changeSection(2);
    // 100 ms before the end of section 2, so a few frames of playing cross into a section that
    // does not exist yet.
    flixel::FlxG::sound->music->setTime(5900);
    flixel::FlxG::sound->music->play();
    // A result below the limit of 60 means the condition was met in time.
    EXPECT_LT(framesUntil([&] { return Editor::curSec == 3; }, 60), 60);
    EXPECT_EQ(sections(chart_).size(), 4u);
    EXPECT_TRUE(flixel::FlxG::sound->music->getPlaying());
    EXPECT_GT(musicTime(), 6000);
    EXPECT_DOUBLE_EQ(sections(chart_)[3].asMap()->get("sectionBeats").toFloat(), 4);
}

TEST_F(ChartingStateUpdateTest, OneHitSoundPerDirectionAndFrame) {
    chart_ = emptyChart(4, 120);
    // Lanes 0 and 4 share direction 0 (one sound); lane 1 has its own.
    for (int lane : {0, 4, 1}) notesOf(chart_, 0).push_back(rt::Value::array({100.0, lane, 0}));
    auto editor = open(chart_);
    // Fresh boxes replace the ones the editor reads, so the test does not depend on saved
    // preferences.
    editor->playSoundBf = std::make_shared<flixel::FlxUICheckBox>();
    editor->playSoundDad = std::make_shared<flixel::FlxUICheckBox>();
    editor->playSoundBf->checked = true;
    editor->playSoundDad->checked = true;
    // Sounds are matched by their asset, and those that no longer exist are skipped, so the count
    // has to be taken soon after the hit.
    auto countOf = [](const std::string& name) {
        int n = 0;
        const auto sound = Paths::sound(name);
        for (const auto& s : flixel::FlxG::sound->list->members)
            if (s && s->exists && s->getSound() == sound) ++n;
        return n;
    };
    // Starts 10 ms before the notes so that playback passes over them; the loop then stops at the
    // first frame at or after 100.
    flixel::FlxG::sound->music->setTime(90);
    flixel::FlxG::sound->music->play();
    step();
    framesUntil([&] { return Conductor::songPosition >= 100; }, 10);
    EXPECT_EQ(countOf("hitsound"), 2);
    EXPECT_EQ(editor->strumLineNotes->members[4]->animation->curAnim()->name, "confirm");

    // With the girlfriend as the player, the sound names the direction.
    chart_->set("player1", "gf");
    flixel::FlxG::sound->music->pause();
    // Goes back to the section so that the same notes can be passed a second time.
    editor->changeSection(0);
    flixel::FlxG::sound->music->setTime(90);
    flixel::FlxG::sound->music->play();
    framesUntil([&] { return Conductor::songPosition >= 100; }, 10);
    // The number is the direction plus one: direction 0 gives GF_1 and direction 1 gives GF_2.
    // Lanes 0 and 4 still share one sound.
    EXPECT_EQ(countOf("GF_1"), 1);
    EXPECT_EQ(countOf("GF_2"), 1);
}

TEST_F(ChartingStateUpdateTest, EnterPlaysTheChartInMemory) {
    bindMainSave();
    auto editor = openChart();
    flixel::FlxG::sound->music->play();
    // Emptied so that the check below proves ENTER itself hands the editor's chart to the game.
    PlayState::SONG = nullptr;
    press({key::ENTER});
    EXPECT_EQ(PlayState::SONG, chart_);
    EXPECT_TRUE(flixel::FlxG::save->data->get("autosave").isString());
    EXPECT_FALSE(flixel::FlxG::sound->music->getPlaying());
    EXPECT_LT(framesUntil([] { return std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state()) != nullptr; }), 300);
    (void)editor;
}

TEST_F(ChartingStateUpdateTest, EscapeAndBackspaceLeaveOnlyForScreensInTheBuild) {
    struct Case {
        int keyCode;
        const char* screen;
    } cases[] = {{key::ESCAPE, "editors.EditorPlayState"}, {key::BACKSPACE, "editors.MasterEditorMenu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        bindMainSave();
        // The save outlives a case, so an autosave left by the ESCAPE case would spoil the check
        // for BACKSPACE.
        flixel::FlxG::save->data->remove("autosave");
        auto editor = openChart();
        PlayState::chartingMode = true;
        press({c.keyCode});
        // Test play is left to with the chart autosaved; the hub without.
        EXPECT_EQ(flixel::FlxG::save->data->has("autosave"),
                  c.keyCode == key::ESCAPE && rt::resolveClass(c.screen) != nullptr);
        // The screens are looked up by class name at run time, so the same test covers builds with
        // and without them.
        const bool present = rt::resolveClass(c.screen) != nullptr;
        auto name = [] {
            auto s = flixel::FlxG::state();
            // While no state is set the name is empty and simply does not match, so framesUntil
            // keeps waiting.
            return s ? std::string(rt::getClassName(rt::Value(std::static_pointer_cast<rt::Object>(s)))) : std::string();
        };
        if (present) {
            EXPECT_LT(framesUntil([&] { return name() == c.screen; }), 300);
            // Only the way to the hub ends charting mode; test play is still part of charting.
            if (c.keyCode == key::BACKSPACE) {
                EXPECT_FALSE(PlayState::chartingMode);
            }
        } else {
            // A state switch takes some frames, so the test waits before concluding that the
            // editor stayed.
            step(60);
            EXPECT_EQ(flixel::FlxG::state(), editor);
            EXPECT_TRUE(PlayState::chartingMode);
        }
    }
}

TEST_F(ChartingStateUpdateTest, AClickEditsTheGridWhileAFieldHasTheFocus) {
    auto editor = openChart();
    auto field = std::make_shared<flixel::FlxUIInputText>(0, 0, 100, "");
    editor->blockPressWhileTypingOn.push_back(field);
    field->hasFocus = true;
    // The middle of the column with index 3 in a grid of 40-pixel cells, inside the top row. The
    // frame after it lets the pointer position settle before the button goes down.
    moveTo(40 * 3 + 20, 5);
    step();
    backend::InputEvent down;
    down.kind = backend::InputEventKind::MouseDown;
    down.button = 0;
    host_->window()->queue(down);
    step();
    // The focus guard covers keys and not the mouse, so the click still places its note.
    EXPECT_EQ(notesOf(chart_, 0).size(), 1u);
}

TEST_F(ChartingStateUpdateTest, TheSongNameAndTempoAreRewrittenFromTheTabEveryFrame) {
    auto editor = openChart();
    chart_->set("song", "renamed elsewhere");
    chart_->set("bpm", 90);
    step();
    // The title field wins over the chart when it exists; without the field there is nothing to
    // copy and the name stays.
    EXPECT_EQ(chart_->get("song").toString(), editor->UI_songTitle ? editor->UI_songTitle->text.get() : "renamed elsewhere");
    // A tempo written straight into the chart is lost after one frame: 90 becomes 120 again. A
    // lasting change has to go through the editor's own tempo.
    EXPECT_DOUBLE_EQ(chart_->get("bpm").toFloat(), 120);
}

TEST_F(ChartingStateUpdateTest, TheStatusTextShowsSecondsAndTheSection) {
    auto editor = openChart(8);
    // 12500 ms lies 500 ms into section 6, which starts at 6 * 2000, so the section and the time
    // agree and the frame does not turn the page.
    editor->changeSection(6);
    flixel::FlxG::sound->music->setTime(12500);
    step();
    // Milliseconds to seconds with two decimals: 12345.6 becomes 1234.56, rounds to 1235 and gives
    // 12.35.
    const std::string length = rt::toText(rt::Value(std::round(flixel::FlxG::sound->music->getLength() / 10) / 100));
    EXPECT_EQ(editor->bpmTxt->text.get(), "12.5 / " + length + "\nSection: 6");
}

TEST_F(ChartingStateUpdateTest, TheMetronomeTicksOnItsOwnBeats) {
    auto editor = openChart();
    editor->metronome = std::make_shared<flixel::FlxUICheckBox>();
    editor->metronome->checked = true;
    // The arguments after the position are step size, starting value, minimum, maximum and
    // decimals.
    editor->metronomeStepper = std::make_shared<flixel::FlxUINumericStepper>(0, 0, 1, 60, 1, 1500, 1);
    editor->metronomeOffsetStepper = std::make_shared<flixel::FlxUINumericStepper>(0, 0, 1, 0, 0, 1000, 1);
    editor->metronomeStepper->value = 60;  // one tick a second
    auto ticks = [] {
        int n = 0;
        const auto sound = Paths::sound("Metronome_Tick");
        for (const auto& s : flixel::FlxG::sound->list->members)
            if (s && s->exists && s->getSound() == sound) ++n;
        return n;
    };
    flixel::FlxG::sound->music->setTime(900);
    step();
    // Counted after the jump to 900, so that a tick caused by the jump itself does not matter.
    const int before = ticks();
    flixel::FlxG::sound->music->setTime(1100);
    step();
    // From 900 to 1100 the time passes 1000, the metronome's own beat.
    EXPECT_EQ(ticks(), before + 1);
    // 1500 is a beat of the song at 120 bpm but not of the metronome at 60, whose next tick is due
    // at 2000, so the count must not rise.
    flixel::FlxG::sound->music->setTime(1500);
    step();
    EXPECT_EQ(ticks(), before + 1);
}

TEST_F(ChartingStateUpdateTest, VortexDigitsPlaceNotesAndDownStretchesTheHeldOne) {
    bindMainSave();
    flixel::FlxG::save->data->set("chart_vortex", true);
    auto editor = openChart();
    ASSERT_TRUE(Editor::vortex);
    // Digit 3 places a note of lane 2 at the strum line and, held, stretches it as DOWN moves on.
    keyDown(key::ONE + 2);
    step();
    ASSERT_EQ(notesOf(chart_, 0).size(), 1u);
    for (int i = 0; i < 2; ++i) {
        keyDown(key::DOWN);
        step();
        keyUp(key::DOWN);
        // Ten frames let one move finish before the next DOWN starts; the digit stays held all the
        // while.
        step(10);
    }
    keyUp(key::ONE + 2);
    step();
    // Two snaps of a quarter beat (125 ms at 16ths); the hold ends one step before the target.
    EXPECT_NEAR(musicTime(), 250, 1e-6);
    EXPECT_DOUBLE_EQ((*notesOf(chart_, 0)[0].asArray())[2].toFloat(), 125);
    // Pressed again while the note touches the strum line, the digit takes it away.
    editor->changeSection(0);
    press({key::ONE + 2});
    EXPECT_TRUE(notesOf(chart_, 0).empty());
}

TEST_F(ChartingStateUpdateTest, WithoutAnInstrumentalTheSectionsCanStillBePagedAndEdited) {
    // No instrumental belongs to this name, so paging cannot lean on a track's position or length.
    chart_ = emptyChart(4, 120, "a song without tracks");
    auto editor = open(chart_);
    press({key::D});
    step(10);
    EXPECT_EQ(Editor::curSec, 1);
    EXPECT_DOUBLE_EQ(editor->strumLine->y, 0);
    // y 45 is in the second row of 40 pixels, one step of 125 ms down. Section 1 starts at 2000,
    // which gives 2125.
    clickAt(40 * 2 + 20, 45);
    ASSERT_EQ(notesOf(chart_, 1).size(), 1u);
    EXPECT_DOUBLE_EQ((*notesOf(chart_, 1)[0].asArray())[0].toFloat(), 2125);
}

}  // namespace
