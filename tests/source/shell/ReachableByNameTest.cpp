/*
 * Checks that members of screens, editors and helpers can be reached by name through reflection.
 * The first test only asks whether each field is registered, while the second works on live
 * objects and checks that values pass correctly between C++ containers and script values, in both
 * directions. Both register the game's classes before any lookup.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/reflect/ClassInfo.h"
#include "runtime/reflect/Reflect.h"
#include "source/editors/ChartingState.h"
#include "source/editors/MenuCharacterEditorState.h"
#include "source/shell/GameClasses.h"
#include "source/shell/MultiCallback.h"

namespace {

// Members that scripts and snippets reach by name on the game's screens and helpers: each is
// found through the class registry under its class's full name.
TEST(ReachableByName, ScreenAndEditorMembersAreRegistered) {
    registerGameClasses();
    struct Case {
        const char* cls;
        const char* member;
    };
    const Case cases[] = {
        {"StoryMenuState", "loadedWeeks"},
        {"ResetScoreSubState", "alphabetArray"},
        {"editors.ChartingState", "blockPressWhileTypingOn"},
        {"editors.ChartingState", "blockPressWhileTypingOnStepper"},
        {"editors.ChartingState", "blockPressWhileScrolling"},
        {"editors.ChartingState", "noteTypeIntMap"},
        {"editors.ChartingState", "noteTypeMap"},
        {"editors.DialogueEditorState", "blockPressWhileTypingOn"},
        {"editors.DialogueCharacterEditorState", "blockPressWhileTypingOn"},
        {"editors.DialogueCharacterEditorState", "animationArray"},
        {"editors.WeekEditorState", "blockPressWhileTypingOn"},
        {"editors.MenuCharacterEditorState", "blockPressWhileTypingOn"},
        {"editors.MenuCharacterEditorState", "defaultCharacters"},
        {"DialogueBoxVexor", "arrayCharacters"},
        {"DialogueBoxVexor", "textBoxTypes"},
        {"CutsceneHandler", "timedEvents"},
        {"CutsceneHandler", "objects"},
        {"MultiCallback", "unfired"},
        {"MultiCallback", "fired"},
        {"LoadingState", "directory"},
        {"GameplayChangersSubstate", "grpOptions"},
        {"GameplayChangersSubstate", "checkboxGroup"},
        {"GameplayChangersSubstate", "grpTexts"},
        {"TitleState", "titleTextColors"},
        {"TitleState", "titleTextAlphas"},
    };
    for (const Case& c : cases) {
        const rt::ClassInfo* info = rt::resolveClass(c.cls);
        // Stops here because the next line reads through info. A missing field is only recorded,
        // so the remaining cases still run.
        ASSERT_NE(info, nullptr) << c.cls;
        EXPECT_NE(info->findField(c.member), nullptr) << c.cls << "." << c.member;
    }
}

// Read and written by name, the members hold the screen's own values.
TEST(ReachableByName, MembersReadAndWriteTheirValues) {
    registerGameClasses();
    auto menu = std::make_shared<editors::MenuCharacterEditorState>();
    const rt::Value self(std::static_pointer_cast<rt::Object>(menu));
    EXPECT_EQ(rt::getField(self, "defaultCharacters").toString(), "[dad,bf,gf]");

    auto chart = std::make_shared<editors::ChartingState>();
    chart->noteTypeIntMap = {{0, ""}, {3, "Hurt Note"}};
    // The value refers to the same object as chart, so a write through it can be checked on chart
    // directly.
    const rt::Value editor(std::static_pointer_cast<rt::Object>(chart));
    const rt::Value types = rt::getField(editor, "noteTypeIntMap");
    ASSERT_TRUE(types.isMap());
    // Number keys become text on the way out, so 3 is found as "3"; the write below turns "5" back
    // into the number 5.
    EXPECT_EQ(types.asMap()->get("3"), rt::Value("Hurt Note"));
    rt::Value changed = rt::Value::map();
    changed.asMap()->set("5", rt::Value("GF Sing"));
    // Setting the field replaces the map and does not merge: the entries for 0 and 3 are gone
    // afterwards.
    rt::setField(editor, "noteTypeIntMap", changed);
    EXPECT_EQ(chart->noteTypeIntMap, (std::map<std::int32_t, std::string>{{5, "GF Sing"}}));

    bool ran = false;
    auto callbacks = std::make_shared<MultiCallback>([] {});
    auto sub = callbacks->add("first");
    callbacks->unfired["second"] = [&ran] { ran = true; };
    const rt::Value multi(std::static_pointer_cast<rt::Object>(callbacks));
    const rt::Value unfired = rt::getField(multi, "unfired");
    ASSERT_TRUE(unfired.isMap());
    ASSERT_TRUE(unfired.asMap()->get("second").isFunction());
    // Runs the C++ lambda through its script wrapper, which shows that the function itself crosses
    // over and not just its key.
    unfired.asMap()->get("second").asFunction()->call({});
    EXPECT_TRUE(ran);
    sub();
    // Only first is listed although second ran earlier: second was put into unfired by hand, and
    // its function does nothing but set ran. The callback that add returned is what records its
    // name in fired.
    EXPECT_EQ(rt::getField(multi, "fired").toString(), "[0:first]");
}

}  // namespace
