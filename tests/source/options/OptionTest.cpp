/*
 * Builds single option rows without a page and checks how the constructor fills in type, default,
 * range and current choice. A row is tied to a ClientPrefs setting by name, and getValue and
 * setValue go straight through to it. Construction reads the setting, so tests give it a value
 * first where that matters. A name that matches no setting leaves the row unbound but usable.
 */
#include "source/options/Option.h"

#include <gtest/gtest.h>

#include "source/shell/ClientPrefs.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/PrefsFixture.h"

using options::Option;

namespace {

class OptionTest : public testsupport::PrefsFixture {};

// Makes a new array on each call, so no two rows share a choice list.
rt::ArrayRef choices(std::initializer_list<const char*> names) {
    auto list = std::make_shared<rt::Array>();
    for (const char* n : names) list->push_back(n);
    return list;
}

}  // namespace

TEST_F(OptionTest, NormalisesTheTypeAndGivesTypedDefaults) {
    struct Case {
        rt::Value typeGiven;
        const char* read;
        rt::Value defaultValue;  // with no default given
    };
    // Type text is trimmed, lower-cased and matched loosely, and null counts as "bool". The
    // default is chosen from the text as given: " Integer " reads as "int" yet keeps kNoDefault,
    // where "int" gets 0.
    const Case cases[] = {
        {"bool", "bool", false},      {"int", "int", 0},
        {"float", "float", 0},        {"percent", "percent", 1},
        {"string", "string", "Time Left"},
        // Read normalised, but the typed default compares the text exactly.
        {" Integer ", "int", Option::kNoDefault},
        {"FL", "float", Option::kNoDefault},
        {"str", "string", Option::kNoDefault},
        {"checkbox", "bool", Option::kNoDefault},
        {rt::Value(), "bool", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeGiven.toString());
        Option row("Row", "", "timeBarType", c.typeGiven, Option::kNoDefault, choices({"Time Left", "Song Name"}));
        EXPECT_EQ(row.defaultValue, c.defaultValue);
        // The kind is compared as well as the value, so a default of the wrong kind cannot pass by
        // comparing equal.
        EXPECT_EQ(row.defaultValue.type(), c.defaultValue.type());
        EXPECT_EQ(row.get_type(), c.read);
        EXPECT_EQ(row.type, c.read);
    }
}

TEST_F(OptionTest, PercentRowTakesItsRangeAndFormat) {
    // Differs from the percent default of 1, so a constructor that overwrote the setting would
    // show.
    ClientPrefs::hitsoundVolume = 0.25;
    Option row("Hit Sound Volume", "", "hitsoundVolume", "percent");
    EXPECT_EQ(row.defaultValue, rt::Value(1));
    EXPECT_EQ(row.displayFormat, "%v%");
    EXPECT_EQ(row.changeValue, rt::Value(0.01));
    EXPECT_EQ(row.minValue, rt::Value(0));
    EXPECT_EQ(row.maxValue, rt::Value(1));
    EXPECT_DOUBLE_EQ(row.scrollSpeed, 0.5);
    EXPECT_EQ(row.decimals, 2);
    // The setting held a value, so the default was not written.
    EXPECT_DOUBLE_EQ(ClientPrefs::hitsoundVolume, 0.25);
}

TEST_F(OptionTest, BooleanRowHasNoTextAndWritesOnlyAnUnsetSetting) {
    ClientPrefs::downScroll = true;
    // A null description becomes empty text and a null type a boolean row, whose value is shown by
    // a checkbox, so its text stays null both when read and when set.
    Option row("Downscroll", rt::Value(), "downScroll", rt::Value());
    EXPECT_EQ(row.description, "");
    EXPECT_EQ(row.get_type(), "bool");
    EXPECT_EQ(row.defaultValue, rt::Value(false));
    EXPECT_TRUE(ClientPrefs::downScroll);
    EXPECT_TRUE(row.get_text().isNull());
    EXPECT_TRUE(row.set_text("x").isNull());
    row.change();  // no onChange: nothing happens
    row.setValue(false);
    EXPECT_FALSE(ClientPrefs::downScroll);
}

TEST_F(OptionTest, StringRowStartsOnTheSettingsChoice) {
    struct Case {
        const char* held;
        int curOption;
    };
    // The held text is looked up in the choices: "Time Elapsed" is at index 1, and text not in the
    // list falls back to 0.
    for (const Case& c : {Case{"Time Elapsed", 1}, Case{"Not A Choice", 0}}) {
        ClientPrefs::timeBarType = c.held;
        Option row("Time Bar", "", "timeBarType", "string", "Time Left", choices({"Time Left", "Time Elapsed", "Disabled"}));
        EXPECT_EQ(row.curOption, c.curOption) << c.held;
    }
}

TEST_F(OptionTest, IntegerSettingStoresAWholeFloatAsAnInteger) {
    Option row("Framerate", "", "framerate", "int", 60);
    // The setting is an integer, so 144.0 must read back as the integer 144, not as a float of
    // equal value.
    row.setValue(144.0);
    EXPECT_EQ(ClientPrefs::framerate, 144);
    EXPECT_TRUE(row.getValue().isInt());
}

TEST_F(OptionTest, RowNamingNoSettingIsRefusedWithALogLine) {
    // Must exist before the row, because the refusal is logged during construction.
    testsupport::LogCapture log;
    Option row("Ghost", "", "noSuchSetting", "bool", true);
    EXPECT_FALSE(row.bound);
    EXPECT_TRUE(row.getValue().isNull());
    row.setValue(true);  // harmless
    // One line in total: reading and writing the unbound row add no more.
    EXPECT_EQ(log.count("noSuchSetting"), 1);
}
