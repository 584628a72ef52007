/*
 * Runs tweens and timers from a Lua script against a sprite and the receptors of a play screen,
 * and checks when their completion hooks fire and what their tags hold at that moment. The hooks
 * report by appending to the static string ScriptProbe::log, so the order and number of reports
 * can be compared as one text. Game time moves on only through step(), which has to be called
 * between starting a tween and checking its result. One test needs no script and checks the lookup
 * of ease functions by name directly.
 */
#include <gtest/gtest.h>

#include "platform/flixel/tweens/FlxEase.h"
#include "source/scripting/ModchartSprite.h"
#include "source/gameplay/PlayState.h"
#include "source/objects/StrumNote.h"
#include "source/scripting/TunekoLuaShared.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;
using testsupport::ScriptProbe;

// Hooks append "tag:held" (whether the tag still holds a tween) or "tag:loops:left" to the log.
constexpr const char* kTweens = R"(
restarts = 0
function log(text) setPropertyFromClass('testsupport.ScriptProbe', 'log', getPropertyFromClass('testsupport.ScriptProbe', 'log') .. text .. ';') end
function box() makeLuaSprite('box', '', 0, 0) makeGraphic('box', 10, 10, 'FFFFFF') end
function tx(tag, v, d) doTweenX(tag, 'box', v, d, 'linear') end
function tcolor(tag, c, d) doTweenColor(tag, 'box', c, d, 'linear') end
function tnote(tag, n, v) noteTweenX(tag, n, v, 0.1, 'quadout') end
function cancel(tag) cancelTween(tag) end
function timer(tag, t, l) runTimer(tag, t, l) end
function stopTimer(tag) cancelTimer(tag) end
function onTweenCompleted(tag)
  log(tag .. ':' .. tostring(getProperty('modchartTweens.' .. tag .. '.finished') ~= nil))
  if tag == 'loop' and restarts < 2 then
    restarts = restarts + 1
    doTweenX('loop', 'box', 100 * (restarts + 1), 0.1, 'linear')
  end
end
function onTimerCompleted(tag, loops, left)
  log(tag .. ':' .. loops .. ':' .. left)
  if tag == 'tm' and left == 0 and loops == 3 then runTimer('tm', 0.05, 1) end
end
)";

class TunekoLuaTweensTest : public ScriptFixture {
protected:
    std::shared_ptr<PlayState> screen;
    TunekoLuaRef script;
    std::shared_ptr<ModchartSprite> box;
    void start() {
        screen = play(makeChart({{}}));
        script = screen->loadLuaScript(write("tweens.lua", kTweens));
        ASSERT_NE(script->lua, nullptr);
        script->call("box");
        box = screen->modchartSprites->get("box").asObjectOf<ModchartSprite>();
        // The log is static and shared with the script's hooks, so it is emptied once the box is
        // set up, and each expected text starts from nothing.
        ScriptProbe::log.clear();
    }
};

TEST_F(TunekoLuaTweensTest, EaseNamesAreLowerCasedAndTrimmed) {
    using flixel::FlxEase;
    // Only the ends of a name are trimmed, so "circ in" with its inner space is unknown. "quad"
    // lacks a direction and is unknown too; both fall back to linear.
    const std::pair<const char*, FlxEase::EaseFunction> cases[] = {
        {" QuadOut ", &FlxEase::quadOut},       {"quad", &FlxEase::linear},
        {"linear", &FlxEase::linear},           {"", &FlxEase::linear},
        {"smootherStepInOut", &FlxEase::smootherStepInOut}, {"ELASTICIN", &FlxEase::elasticIn},
        {"backout\t", &FlxEase::backOut},       {"circ in", &FlxEase::linear},
    };
    for (const auto& [name, fn] : cases) {
        auto ease = luacallbacks::easeByName(name);
        // target() gives null when the callable holds something other than a plain function
        // pointer, so this has to pass before the result is dereferenced.
        ASSERT_TRUE(ease.target<FlxEase::EaseFunction>()) << name;
        EXPECT_EQ(*ease.target<FlxEase::EaseFunction>(), fn) << name;
    }
}

TEST_F(TunekoLuaTweensTest, AReusedTagEndsTheEarlierTweenWithoutItsHook) {
    start();
    script->call("tx", {"a", 100, 1.0});
    step(10);
    // The second tween takes over the tag while the first, a full second long, is still on its way
    // to 100. Its hook must stay silent, so the log below holds a single report.
    script->call("tx", {"a", 50, 0.1});
    const double stoppedAt = box->x;
    EXPECT_GT(stoppedAt, 0);
    step(30);
    EXPECT_DOUBLE_EQ(box->x, 50);
    // One report, while the tag still holds the finished tween; the tag is free afterwards.
    EXPECT_EQ(ScriptProbe::log, "a:true;");
    EXPECT_FALSE(screen->modchartTweens->has("a"));

    // A colour tween's tag is free during its hook; "0x" texts carry their own alpha.
    ScriptProbe::log.clear();
    script->call("tcolor", {"c", "FF0000", 0.05});
    step(20);
    EXPECT_EQ(ScriptProbe::log, "c:false;");
    EXPECT_EQ(box->color & 0xFFFFFF, 0xFF0000);
    EXPECT_DOUBLE_EQ(box->alpha, 1);
    script->call("tcolor", {"c", "0x00FF00", 0.05});
    step(20);
    // The six digits after "0x" leave the alpha byte at 0, so the same colour tween that kept the
    // box opaque before now fades it from 1 to 0.
    EXPECT_DOUBLE_EQ(box->alpha, 0);

    // Cancelled: no report.
    ScriptProbe::log.clear();
    script->call("tx", {"b", 10, 0.1});
    script->call("cancel", {"b"});
    step(30);
    EXPECT_EQ(ScriptProbe::log, "");
}

TEST_F(TunekoLuaTweensTest, AHookRestartingItsTagKeepsTheNewTweenCancellable) {
    start();
    script->call("tx", {"loop", 100, 0.1});
    step(60);
    // The first tween goes to 100, its hook starts one to 200, and that one's hook starts one to
    // 300. By then restarts is 2, so the third report starts nothing more.
    EXPECT_EQ(ScriptProbe::log, "loop:true;loop:true;loop:true;");
    EXPECT_DOUBLE_EQ(box->x, 300);

    // Cancelled after its first restart: the restarted tween was under the tag.
    ScriptProbe::log.clear();
    // The first half left this Lua global at 2, with which the hook would not restart the tween.
    script->set("restarts", 0);
    box->x = 0;
    script->call("tx", {"loop", 100, 0.1});
    // Long enough for the first tween to end and too short for the second, which the single report
    // in the log confirms.
    step(8);
    ASSERT_EQ(ScriptProbe::log, "loop:true;");
    ASSERT_TRUE(screen->modchartTweens->has("loop"));
    script->call("cancel", {"loop"});
    step(60);
    EXPECT_EQ(ScriptProbe::log, "loop:true;");
    // The restarted tween aimed at 200, so a smaller x shows that cancelling stopped it on the
    // way.
    EXPECT_LT(box->x, 200);
}

TEST_F(TunekoLuaTweensTest, ReceptorsByIndexModuloTheirCount) {
    start();
    ASSERT_EQ(screen->strumLineNotes->length(), 8);
    // With eight receptors, note 9 wraps to 9 % 8 = 1. A negative note does not wrap: -3 goes to
    // receptor 0, not to 5. The target differs per case (509, 497, 507), so an earlier result
    // cannot pass for a later one.
    const std::pair<int, int> cases[] = {{9, 1}, {-3, 0}, {7, 7}};
    for (const auto& [note, receptor] : cases) {
        script->call("tnote", {"n", note, 500 + note});
        step(20);
        EXPECT_DOUBLE_EQ(screen->strumLineNotes->members[static_cast<std::size_t>(receptor)]->x, 500 + note) << note;
    }
    // Without receptors nothing happens.
    auto strums = screen->strumLineNotes->members;
    // A count of 0 cannot serve as a divisor, so the function has to leave before it picks a
    // receptor or registers a tween.
    screen->strumLineNotes->members.clear();
    script->call("tnote", {"n", 1, 0});
    EXPECT_FALSE(screen->modchartTweens->has("n"));
    screen->strumLineNotes->members = strums;
}

TEST_F(TunekoLuaTweensTest, TimersReportEachLoopAndFreeTheirTagBeforeTheLast) {
    start();
    script->call("timer", {"tm", 0.05, 3});
    step(40);
    // The last report may start a new timer under the tag.
    EXPECT_EQ(ScriptProbe::log, "tm:3:2;tm:3:1;tm:3:0;tm:1:0;");
    EXPECT_FALSE(screen->modchartTimers->has("tm"));

    ScriptProbe::log.clear();
    // In Flixel a loop count of 0 repeats without end, so this timer stops only because it is
    // cancelled. The log is copied after that and must not grow.
    script->call("timer", {"other", 0.05, 0});
    step(4);
    script->call("stopTimer", {"other"});
    const std::string before = ScriptProbe::log;
    step(30);
    EXPECT_EQ(ScriptProbe::log, before);
    EXPECT_FALSE(screen->modchartTimers->has("other"));
}

}  // namespace
