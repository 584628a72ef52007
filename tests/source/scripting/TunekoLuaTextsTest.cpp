/*
 * Drives the Lua text functions from a script loaded into a play screen and checks what they do to
 * the C++ text objects. start() must run first in each test: it opens the screen, writes the
 * script to a file and loads it, and the thin Lua wrappers in that script are then called by name.
 * Results are read in two ways, from the value the script returns and from the text object that
 * the screen's modchartTexts holds under its tag.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "source/scripting/ModchartText.h"
#include "source/gameplay/PlayState.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;

// The functions call and isNil look a global up in _G by its name, so one wrapper can reach many
// engine functions. isNil makes its comparison inside Lua, where a nil result can be told from
// other values before it crosses back to C++.
constexpr const char* kTexts = R"(
function make(tag) makeLuaText(tag, 'hello', 300, 5, 6) end
function add(tag) addLuaText(tag) end
function remove(tag, destroy) removeLuaText(tag, destroy) end
function exists(tag) return luaTextExists(tag) end
function call(name, a, b, c) return _G[name](a, b, c) end
function isNil(name, a) return _G[name](a) == nil end
)";

class TunekoLuaTextsTest : public ScriptFixture {
protected:
    std::shared_ptr<PlayState> screen;
    TunekoLuaRef script;
    void start() {
        screen = play(makeChart({{}}));
        script = screen->loadLuaScript(write("texts.lua", kTexts));
        ASSERT_NE(script->lua, nullptr);
    }
    std::shared_ptr<ModchartText> text(const std::string& tag) {
        return screen->modchartTexts->get(tag).asObjectOf<ModchartText>();
    }
    rt::Value run(const char* name, rt::Value a, rt::Value b = {}, rt::Value c = {}) {
        return script->call("call", {rt::Value(name), a, b, c});
    }
};

TEST_F(TunekoLuaTextsTest, SettersAndGettersByTagOrScreenField) {
    start();
    // The dot is dropped from the tag on creation, so "score.text" is stored as "scoretext", and
    // the later calls have to use the stored form.
    script->call("make", {"score.text"});
    ASSERT_TRUE(screen->modchartTexts->has("scoretext"));
    auto t = text("scoretext");
    EXPECT_EQ(run("getTextString", "scoretext"), rt::Value("hello"));
    EXPECT_EQ(run("getTextWidth", "scoretext"), rt::Value(300.0));

    EXPECT_EQ(run("setTextSize", "scoretext", 30), rt::Value(true));
    EXPECT_EQ(run("getTextSize", "scoretext"), rt::Value(30));
    run("setTextColor", "scoretext", "FF0000");
    // The colour was given as RGB digits, so the mask leaves the alpha byte out of the comparison.
    EXPECT_EQ(t->color & 0xFFFFFF, 0xFF0000);
    run("setTextBorder", "scoretext", 3, "00FF00");
    EXPECT_DOUBLE_EQ(t->borderSize, 3);
    // Six digits without alpha give an opaque border: "00FF00" becomes 0xFF00FF00.
    EXPECT_EQ(static_cast<std::uint32_t>(t->borderColor.get()), 0xFF00FF00u);
    run("setTextItalic", "scoretext", true);
    EXPECT_TRUE(t->italic);
    run("setTextFont", "scoretext", "vcr.ttf");
    EXPECT_EQ(run("getTextFont", "scoretext"), rt::Value("assets/fonts/vcr.ttf"));
    // Names are trimmed and lower-cased, so "RIGHT " gives "right". A name that is not known, such
    // as "justify", and an empty one both fall back to "left".
    const std::pair<const char*, const char*> alignments[] = {
        {"RIGHT ", "right"}, {"center", "center"}, {"justify", "left"}, {"", "left"}};
    for (const auto& [given, expected] : alignments) {
        run("setTextAlignment", "scoretext", given);
        EXPECT_EQ(t->alignment.get(), expected) << given;
    }

    // A text field of the screen by its name.
    EXPECT_EQ(run("setTextString", "scoreTxt", "changed"), rt::Value(true));
    EXPECT_EQ(screen->scoreTxt->text.get(), "changed");

    // Missing texts: the message and each getter's own result.
    script->set("luaDebugMode", true);
    // Emptied so that the front and back lines checked below come from the calls that follow. New
    // lines go to the front: the first failing call ends up last and the latest one first.
    screen->luaDebugGroup->members.clear();
    EXPECT_EQ(run("setTextString", "nobody", "x"), rt::Value(false));
    EXPECT_EQ(run("getTextSize", "nobody"), rt::Value(-1));
    EXPECT_EQ(run("getTextWidth", "nobody"), rt::Value(0.0));
    EXPECT_EQ(script->call("isNil", {"getTextString", "nobody"}), rt::Value(true));
    EXPECT_EQ(debugLines(screen).back(), "setTextString: Object nobody doesn't exist!");
    EXPECT_EQ(debugLines(screen).front(), "getTextString: Object nobody doesn't exist!");
}

TEST_F(TunekoLuaTextsTest, AddedOnTopOnceAndRemovedWithOrWithoutDestroy) {
    start();
    script->call("make", {"t"});
    auto t = text("t");
    script->call("add", {"t"});
    script->call("add", {"t"});
    // Adding a text that is already on the screen must not insert it a second time, or it would be
    // drawn twice.
    EXPECT_EQ(std::count(screen->members.begin(), screen->members.end(), t), 1);
    EXPECT_EQ(screen->indexOfBasic(t), screen->length() - 1);
    // With destroy false the text leaves the screen but stays registered under its tag, which is
    // why it can be added again below.
    script->call("remove", {"t", false});
    EXPECT_EQ(screen->indexOfBasic(t), -1);
    EXPECT_EQ(script->call("exists", {"t"}), rt::Value(true));
    script->call("add", {"t"});
    EXPECT_NE(screen->indexOfBasic(t), -1);

    // Display functions: a text is found by tag for the camera, not for the scroll factor.
    EXPECT_EQ(run("setObjectCamera", "t", "other"), rt::Value(true));
    EXPECT_EQ(t->getCameras().front(), screen->camOther);
    run("setScrollFactor", "t", 3, 3);
    EXPECT_NE(t->scrollFactor->x, 3);

    // A new text under the tag takes the old one off the screen.
    script->call("make", {"t"});
    // The local pointer still refers to the first text, so this looks for the old object and not
    // for the new one under the same tag.
    EXPECT_EQ(screen->indexOfBasic(t), -1);
    // Leaving out the destroy argument passes nil to removeLuaText, which counts as true here: the
    // tag is gone afterwards.
    script->call("remove", {"t"});
    EXPECT_EQ(script->call("exists", {"t"}), rt::Value(false));
}

}  // namespace
