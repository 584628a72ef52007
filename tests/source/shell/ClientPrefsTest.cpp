/*
 * Checks the settings class, whose values are static fields, through their whole life: defaults,
 * saving, loading, merging and access by name. Values travel from the statics through
 * saveSettings() to the main save slot and return through loadPrefs(), which also sets the frame
 * rates, the sound state and the player's controls. Key bindings take a separate controls slot.
 * The tests therefore write a slot or save first, drop the state in memory with restart() or
 * resetStatics() where it matters, and then load.
 */
#include "source/shell/ClientPrefs.h"

#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Reflect.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/PrefsFixture.h"

using flixel::FlxG;

namespace {
// J and R are key codes; NONE marks an empty slot in a binding, which holds two codes.
constexpr int J = 74, R = 82, NONE = -1;

// Each call makes a new list, so two results with the same numbers are still different lists.
// Comparisons go through codes() for that reason.
rt::Value ints(std::initializer_list<int> v) {
    auto list = rt::Value::array();
    for (int i : v) list.asArray()->emplace_back(i);
    return list;
}

// The whole numbers of a list value (lists compare by identity as values).
std::vector<int> codes(const rt::Value& v) { return rt::fromValue<std::vector<int>>(v); }

// Writes [key] = [value] into the main slot and the file, as an earlier run would have.
void saved(std::string_view key, const rt::Value& value) {
    FlxG::save->data->set(key, value);
    // The flush puts the value into the file, so it is still there after a restart. A failed
    // ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(FlxG::save->flush());
}

// The controls slot, bound as the settings bind it.
std::shared_ptr<flixel::FlxSave> controlsSlot() {
    auto slot = std::make_shared<flixel::FlxSave>();
    // EXPECT is used because ASSERT needs a function returning void, and this one returns the
    // slot.
    EXPECT_TRUE(slot->bind("controls_v2", ClientPrefs::kControlsSavePath));
    return slot;
}
}  // namespace

class ClientPrefsTest : public testsupport::PrefsFixture {};

TEST_F(ClientPrefsTest, DefaultsAndGameplaySettings) {
    EXPECT_TRUE(ClientPrefs::opponentStrums && ClientPrefs::showFPS && ClientPrefs::flashing);
    EXPECT_FALSE(ClientPrefs::downScroll || ClientPrefs::middleScroll || ClientPrefs::lowQuality);
    EXPECT_EQ(ClientPrefs::framerate, 60);
    EXPECT_EQ(ClientPrefs::timeBarType, "Time Left");
    EXPECT_EQ(ClientPrefs::pauseMusic, "Tea Time");
    EXPECT_EQ(ClientPrefs::safeFrames, 10.0);
    EXPECT_EQ(ClientPrefs::sickWindow + ClientPrefs::goodWindow + ClientPrefs::badWindow, 45 + 90 + 135);
    // The copy of the built-in bindings does not exist until loadDefaultKeys() has run.
    EXPECT_EQ(ClientPrefs::defaultKeys, nullptr);
    EXPECT_EQ(codes(rt::Value(ClientPrefs::comboOffset)), (std::vector<int>{0, 0, 0, 0}));

    EXPECT_EQ(ClientPrefs::getGameplaySetting("scrollspeed", rt::Value(1)), rt::Value(1.0));
    // The stored value wins over the fallback: the result is the Float 1.0 from the map, not the
    // Int 1 that was passed in.
    EXPECT_TRUE(ClientPrefs::getGameplaySetting("scrollspeed", rt::Value(1)).isFloat());
    EXPECT_EQ(ClientPrefs::getGameplaySetting("nothing", rt::Value(7)), rt::Value(7));
    // Asking for an unknown setting returns the fallback without adding it to the map.
    EXPECT_FALSE(ClientPrefs::gameplaySettings->has("nothing"));
    ClientPrefs::gameplaySettings->set("stored-null", rt::Value());
    // The lookup goes by presence of the key, not by its value, so a stored null comes back as
    // null and the fallback 7 is not used.
    EXPECT_TRUE(ClientPrefs::getGameplaySetting("stored-null", rt::Value(7)).isNull());
    EXPECT_EQ(ClientPrefs::gameplaySettings->keys(),
              (std::vector<std::string>{"scrollspeed", "scrolltype", "songspeed", "healthgain", "healthloss",
                                        "instakill", "practice", "botplay", "opponentplay", "stored-null"}));

    // Four separate lane lists.
    ClientPrefs::arrowHSV->at(1).asArray()->at(0) = rt::Value(30);
    EXPECT_EQ(codes(ClientPrefs::arrowHSV->at(0)), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(codes(ClientPrefs::arrowHSV->at(1)), (std::vector<int>{30, 0, 0}));
}

TEST_F(ClientPrefsTest, BuiltInKeyBindingsAndTheirDeepCopy) {
    // The order counts as well as the codes, because the loop below compares entries by position.
    // An action with a single key has -1 as its second code.
    const std::pair<const char*, std::pair<int, int>> table[] = {
        {"note_left", {65, 37}},    {"note_down", {83, 40}},  {"note_up", {87, 38}},   {"note_right", {68, 39}},
        {"ui_left", {65, 37}},      {"ui_down", {83, 40}},    {"ui_up", {87, 38}},     {"ui_right", {68, 39}},
        {"accept", {32, 13}},       {"back", {8, 27}},        {"pause", {13, 27}},     {"reset", {82, -1}},
        {"volume_mute", {48, -1}},  {"volume_up", {107, 187}}, {"volume_down", {109, 189}},
        {"debug_1", {55, -1}},      {"debug_2", {56, -1}},
    };
    // Has to pass before the loop, which indexes the entries by the table's length.
    ASSERT_EQ(ClientPrefs::keyBinds->size(), std::size(table));
    std::size_t i = 0;
    for (const auto& [action, keys] : table) {
        EXPECT_EQ(ClientPrefs::keyBinds->entries()[i++].first, action);
        EXPECT_EQ(codes(ClientPrefs::keyBinds->get(action)), (std::vector<int>{keys.first, keys.second})) << action;
    }
    // Both actions have the codes 65 and 37 but must not share a list, or changing one binding in
    // place would change the other. This compares the list pointers, not their contents.
    EXPECT_NE(ClientPrefs::keyBinds->get("ui_left").asArray(), ClientPrefs::keyBinds->get("note_left").asArray());

    ClientPrefs::loadDefaultKeys();
    // A replaced list and a list edited in place both leave the built-in copy alone.
    ClientPrefs::keyBinds->set("note_left", ints({J, NONE}));
    // This is the edit that a shallow copy would not survive: the list inside the map changes,
    // while the line above merely puts another list into the map.
    ClientPrefs::keyBinds->get("accept").asArray()->at(0) = rt::Value(J);
    EXPECT_EQ(codes(ClientPrefs::defaultKeys->get("note_left")), (std::vector<int>{65, 37}));
    EXPECT_EQ(codes(ClientPrefs::defaultKeys->get("accept")), (std::vector<int>{32, 13}));
    EXPECT_EQ(ClientPrefs::defaultKeys->size(), 17u);
}

TEST_F(ClientPrefsTest, CopyKeyDropsEmptySlots) {
    // Order and duplicates are kept: {J, NONE, J} gives {J, J}. A binding with two empty slots
    // gives an empty list.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{NONE, R}, {R}}, {{NONE, NONE}, {}}, {{}, {}}, {{R, J}, {R, J}}, {{J, NONE, J}, {J, J}},
    };
    for (const auto& [in, out] : cases) {
        std::vector<int> given = in;
        EXPECT_EQ(ClientPrefs::copyKey(given), out);
        // The caller's list must keep its empty slots, since a binding is stored with two codes.
        EXPECT_EQ(given, in);
    }
}

TEST_F(ClientPrefsTest, FirstRunKeepsEveryDefault) {
    PlayerSettings::init();
    PlayerSettings::player1->controls->bindKeys(Control::RESET, {J});  // would go if reloadControls ran
    // Codes that no built-in volume binding uses, so a reload of the controls would be seen here.
    FlxG::sound->muteKeys = {1, 2};
    ClientPrefs::loadPrefs();
    EXPECT_EQ(ClientPrefs::framerate, 60);
    EXPECT_EQ(FlxG::getUpdateFramerate(), 60);
    EXPECT_EQ(FlxG::getDrawFramerate(), 60);
    EXPECT_TRUE(ClientPrefs::flashing);
    // The inputs and the mute keys are as they were before loading. With nothing saved in the
    // controls slot, loadPrefs() must not rebind anything.
    EXPECT_EQ(PlayerSettings::player1->controls->_reset->inputs.size(), 2u);
    EXPECT_EQ(FlxG::sound->muteKeys, (std::vector<int>{1, 2}));
}

TEST_F(ClientPrefsTest, SettingsSurviveARestartWithTheirTypes) {
    ClientPrefs::downScroll = true;
    ClientPrefs::framerate = 144;
    ClientPrefs::noteOffset = -25;
    ClientPrefs::timeBarType = "Song Name";
    ClientPrefs::healthBarAlpha = 0.5;
    ClientPrefs::hitsoundVolume = 1.0;  // a whole Float stays a Float
    ClientPrefs::safeFrames = 8.0;
    // Changes a number inside a nested list, so the save has to carry the inner lists and not just
    // the outer one. Lane 3 is checked later to have stayed at zero.
    ClientPrefs::arrowHSV->at(2).asArray()->at(1) = rt::Value(-40);
    ClientPrefs::comboOffset = ints({1, -2, 3, 4}).asArray();
    ClientPrefs::gameplaySettings->set("botplay", rt::Value(true));
    // These two settings are not saved. They are turned off here so that their return to true
    // after the restart can be told from a saved value.
    ClientPrefs::cursing = false;
    ClientPrefs::violence = false;
    // Bindings go to the controls slot, which is why keyBinds must be absent from the main slot's
    // data below.
    ClientPrefs::keyBinds->set("reset", ints({J, NONE}));
    ClientPrefs::saveSettings();

    const auto& data = *FlxG::save->data;
    EXPECT_FALSE(data.has("cursing") || data.has("violence") || data.has("keyBinds") || data.has("defaultKeys"));
    std::vector<std::string> keys = data.keys();
    EXPECT_EQ(keys.front(), "downScroll");
    EXPECT_EQ(keys.back(), "comboStacking");
    EXPECT_EQ(keys.size(), 33u);  // with the award map and counter

    // Begins a new run: the values checked below have to come from the files, not from statics
    // that were still set.
    restart();
    ClientPrefs::loadPrefs();
    EXPECT_TRUE(ClientPrefs::downScroll);
    EXPECT_EQ(ClientPrefs::framerate, 144);
    // Loading has to pass the frame rate on to the engine as well as store it in the setting.
    EXPECT_EQ(FlxG::getUpdateFramerate(), 144);
    EXPECT_EQ(FlxG::getDrawFramerate(), 144);
    EXPECT_EQ(ClientPrefs::noteOffset, -25);
    EXPECT_EQ(ClientPrefs::timeBarType, "Song Name");
    EXPECT_EQ(ClientPrefs::healthBarAlpha, 0.5);
    // A whole number such as 1.0 could easily come back as an Int, and equality alone might not
    // show it, so the stored type is checked separately.
    EXPECT_TRUE(FlxG::save->data->get("hitsoundVolume").isFloat());
    EXPECT_EQ(ClientPrefs::hitsoundVolume, 1.0);
    EXPECT_EQ(ClientPrefs::safeFrames, 8.0);
    EXPECT_EQ(codes(ClientPrefs::arrowHSV->at(2)), (std::vector<int>{0, -40, 0}));
    EXPECT_TRUE(ClientPrefs::arrowHSV->at(2).asArray()->at(1).isInt());
    EXPECT_EQ(codes(ClientPrefs::arrowHSV->at(3)), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(codes(rt::Value(ClientPrefs::comboOffset)), (std::vector<int>{1, -2, 3, 4}));
    EXPECT_EQ(ClientPrefs::getGameplaySetting("botplay", rt::Value()), rt::Value(true));
    EXPECT_TRUE(ClientPrefs::cursing);
    EXPECT_TRUE(ClientPrefs::violence);
    EXPECT_EQ(codes(ClientPrefs::keyBinds->get("reset")), (std::vector<int>{J, NONE}));
}

TEST_F(ClientPrefsTest, BadSavedValuesKeepTheirDefaults) {
    struct Case {
        const char* key;
        rt::Value value;
    };
    // Each entry is wrong in kind, shape or range. The frame rate 0 is a number but not usable.
    // arrowHSV needs four lanes of three numbers: the first entry is a flat list, the second has a
    // lane of two. comboOffset needs four numbers: one list is too short, the other contains a
    // text. The Int 1 is not taken as true for mute.
    const Case cases[] = {
        {"downScroll", rt::Value("yes")},
        {"framerate", rt::Value("fast")},
        {"framerate", rt::Value(0)},
        {"noteOffset", rt::Value::array()},
        {"timeBarType", rt::Value(3)},
        {"healthBarAlpha", rt::Value(true)},
        {"arrowHSV", ints({0, 0, 0})},
        {"arrowHSV", rt::Value::array({ints({0, 0, 0}), ints({0, 0}), ints({0, 0, 0}), ints({0, 0, 0})})},
        {"comboOffset", ints({1, 2, 3})},
        {"comboOffset", rt::Value::array({rt::Value("a"), rt::Value(1), rt::Value(2), rt::Value(3)})},
        {"gameplaySettings", rt::Value(5)},
        {"pauseMusic", rt::Value::map()},
        {"volume", rt::Value("loud")},
        {"mute", rt::Value(1)},
    };
    for (const auto& tc : cases) {
        // Every case starts from default statics and an empty save. Otherwise the bad value of the
        // case before would still be stored and be logged again.
        resetStatics();
        FlxG::save->erase();
        // Volume and mute belong to the sound front end and not to the settings, so they are put
        // back by hand.
        FlxG::sound->setVolume(1);
        FlxG::sound->setMuted(false);
        saved(tc.key, tc.value);
        // Starts after the value is written, so the count covers what loading logs: one line
        // naming the key.
        testsupport::LogCapture log;
        ClientPrefs::loadPrefs();
        EXPECT_EQ(log.count(tc.key), 1) << tc.key << " = " << tc.value.toString();
        // The whole set is checked in each case, not just the bad key, so that one bad value
        // cannot upset another setting without being noticed.
        EXPECT_FALSE(ClientPrefs::downScroll);
        EXPECT_EQ(ClientPrefs::framerate, 60);
        EXPECT_EQ(ClientPrefs::noteOffset, 0);
        EXPECT_EQ(ClientPrefs::timeBarType, "Time Left");
        EXPECT_EQ(ClientPrefs::healthBarAlpha, 1.0);
        EXPECT_EQ(ClientPrefs::arrowHSV->size(), 4u);
        EXPECT_EQ(codes(ClientPrefs::arrowHSV->at(1)), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(codes(rt::Value(ClientPrefs::comboOffset)), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(ClientPrefs::gameplaySettings->size(), 9u);
        EXPECT_EQ(ClientPrefs::pauseMusic, "Tea Time");
        EXPECT_EQ(FlxG::sound->getVolume(), 1.0);
        EXPECT_FALSE(FlxG::sound->getMuted());
    }
    // Conversions that are not faults: an Int setting stored with a fraction truncates toward
    // zero, a Float setting stored as an Int takes it.
    resetStatics();
    FlxG::save->erase();
    saved("noteOffset", rt::Value(-12.7));
    saved("safeFrames", rt::Value(9));
    saved("volume", rt::Value(0.3));
    saved("mute", rt::Value(true));
    ClientPrefs::loadPrefs();
    // Truncation toward zero gives -12; rounding down would give -13.
    EXPECT_EQ(ClientPrefs::noteOffset, -12);
    EXPECT_EQ(ClientPrefs::safeFrames, 9.0);
    EXPECT_DOUBLE_EQ(FlxG::sound->getVolume(), 0.3);
    EXPECT_TRUE(FlxG::sound->getMuted());
}

TEST_F(ClientPrefsTest, LoadedFramerateSetsTheRisingRateFirst) {
    // The update rate goes first when it rises above the draw rate, else the draw rate.
    struct Case {
        int fps, drawRate;
        bool updateFirst;
    };
    // Equal rates count as not rising, so 60 against 60 sets the draw rate first, while 61 is
    // already enough to turn the order round.
    const Case cases[] = {{120, 60, true}, {30, 60, false}, {60, 60, false}, {61, 60, true}};
    for (const auto& tc : cases) EXPECT_EQ(ClientPrefs::setsUpdateRateFirst(tc.fps, tc.drawRate), tc.updateFirst);
    for (int fps : {120, 30}) {
        // Both rates start at 60, so 120 takes the rising path and 30 the falling one. Flixel
        // expects the draw rate not to exceed the update rate. Raising the update rate first, or
        // lowering the draw rate first, keeps that true between the two calls.
        FlxG::setUpdateFramerate(60);
        FlxG::setDrawFramerate(60);
        saved("framerate", rt::Value(fps));
        ClientPrefs::loadPrefs();
        EXPECT_EQ(FlxG::getUpdateFramerate(), fps);
        EXPECT_EQ(FlxG::getDrawFramerate(), fps);
    }
}

TEST_F(ClientPrefsTest, SavedMapsMergeIntoTheBuiltInOnes) {
    auto modifiers = rt::Value::map();
    modifiers.asMap()->set("botplay", rt::Value(true));
    modifiers.asMap()->set("scrollspeed", rt::Value(2));       // an Int for a Float modifier
    modifiers.asMap()->set("practice", rt::Value("on"));       // wrong kind: kept, logged
    modifiers.asMap()->set("newmodifier", rt::Value("any"));  // unknown: taken as it is
    saved("gameplaySettings", modifiers);

    // The bindings are written to their own slot, apart from the modifiers above, because loading
    // reads them from there.
    auto slot = controlsSlot();
    auto custom = rt::Value::map();
    custom.asMap()->set("note_left", ints({J, NONE}));
    custom.asMap()->set("reset", rt::Value("R"));      // not a list: keeps its keys
    custom.asMap()->set("accept", ints({J}));          // one code: keeps its keys
    slot->data->set("customControls", custom);
    ASSERT_TRUE(slot->flush());
    // Released after the flush, before loadPrefs() opens the same slot for itself.
    slot->destroy();

    // The player's controls must exist before loading, since reloading the bindings writes into
    // them.
    PlayerSettings::init();
    testsupport::LogCapture log;
    ClientPrefs::loadPrefs();
    EXPECT_EQ(log.count("practice"), 1);
    EXPECT_EQ(log.count("'reset'"), 1);
    EXPECT_EQ(log.count("'accept'"), 1);

    auto& gs = *ClientPrefs::gameplaySettings;
    EXPECT_EQ(gs.get("botplay"), rt::Value(true));
    EXPECT_EQ(gs.get("scrollspeed"), rt::Value(2.0));
    // The saved Int 2 takes the type of the built-in modifier and becomes the Float 2.0.
    EXPECT_TRUE(gs.get("scrollspeed").isFloat());
    // A value of the wrong kind leaves the built-in false in place and costs one log line, while
    // the other modifiers still load.
    EXPECT_EQ(gs.get("practice"), rt::Value(false));
    EXPECT_EQ(gs.get("newmodifier"), rt::Value("any"));
    EXPECT_EQ(gs.get("songspeed"), rt::Value(1.0));
    // Nine built-in modifiers and the unknown one. The map is merged, so modifiers that were not
    // in the save, such as songspeed, are still there.
    EXPECT_EQ(gs.size(), 10u);

    EXPECT_EQ(codes(ClientPrefs::keyBinds->get("note_left")), (std::vector<int>{J, NONE}));
    // The saved text "R" is refused and the built-in code 82 remains; it is the same key, so the
    // log line above is what tells the two apart.
    EXPECT_EQ(codes(ClientPrefs::keyBinds->get("reset")), (std::vector<int>{R, NONE}));
    EXPECT_EQ(codes(ClientPrefs::keyBinds->get("accept")), (std::vector<int>{32, 13}));
    // Three actions were in the save, yet the full set of 17 remains.
    EXPECT_EQ(ClientPrefs::keyBinds->size(), 17u);
    // reloadControls ran: the player's left lane answers to J alone, the volume keys follow.
    auto& controls = *PlayerSettings::player1->controls;
    // The empty second slot is dropped on the way to the controls, so {J, NONE} binds one key.
    // UI_LEFT shares the built-in codes of the left lane but has its own list and is unchanged.
    EXPECT_EQ(controls.getInputsFor(Control::NOTE_LEFT, Device::keys()), (std::vector<int>{J}));
    EXPECT_EQ(controls.getInputsFor(Control::UI_LEFT, Device::keys()), (std::vector<int>{65, 37}));
    // The built-in mute binding is {48, -1}; its empty slot must not reach the sound keys as a
    // code.
    EXPECT_EQ(FlxG::sound->muteKeys, (std::vector<int>{48}));
    EXPECT_EQ(FlxG::sound->volumeUpKeys, (std::vector<int>{107, 187}));
    EXPECT_EQ(FlxG::sound->volumeDownKeys, (std::vector<int>{109, 189}));
}

TEST_F(ClientPrefsTest, EveryFieldAndOperationIsReachableByName) {
    const rt::ClassInfo* cls = rt::resolveClass("ClientPrefs");
    ASSERT_NE(cls, nullptr);
    const char* fields[] = {"downScroll", "middleScroll", "opponentStrums", "showFPS", "flashing",
                            "globalAntialiasing", "noteSplashes", "lowQuality", "shaders", "framerate", "cursing",
                            "violence", "camZooms", "hideHud", "noteOffset", "arrowHSV", "ghostTapping",
                            "timeBarType", "scoreZoom", "noReset", "healthBarAlpha", "controllerMode",
                            "hitsoundVolume", "pauseMusic", "checkForUpdates", "comboStacking",
                            "gameplaySettings", "comboOffset", "ratingOffset", "sickWindow", "goodWindow",
                            "badWindow", "safeFrames", "keyBinds", "defaultKeys"};
    for (const char* f : fields) EXPECT_TRUE(rt::hasField(rt::Value(cls), f)) << f;
    EXPECT_EQ(rt::getStatic(cls, "goodWindow"), rt::Value(90));
    // Setting an Int field by name converts a Float by cutting off the fraction, so 50.9 is stored
    // as 50.
    ASSERT_TRUE(rt::setStatic(cls, "sickWindow", rt::Value(50.9)));
    EXPECT_EQ(ClientPrefs::sickWindow, 50);
    // Access by name hands out the same map, not a copy, so changes made through it reach the
    // settings.
    EXPECT_EQ(rt::getStatic(cls, "keyBinds").asMap(), ClientPrefs::keyBinds);

    const rt::Value args[] = {rt::Value("nothing"), rt::Value(7)};
    auto r = rt::callStatic(cls, "getGameplaySetting", args);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, rt::Value(7));
    const rt::Value keys[] = {ints({NONE, R})};
    // The list argument is converted to whole numbers for the call and the result back into a list
    // value, hence codes() below.
    r = rt::callStatic(cls, "copyKey", keys);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(codes(r.value), (std::vector<int>{R}));
    ASSERT_TRUE(rt::callStatic(cls, "loadDefaultKeys", {}).ok());
    EXPECT_NE(ClientPrefs::defaultKeys, nullptr);
    for (const char* op : {"saveSettings", "loadPrefs", "reloadControls"})
        EXPECT_TRUE(rt::getStatic(cls, op).isFunction()) << op;
}

// The settings are listed by name in the class's declaration order, and the save slot keeps
// its own key order; a save whose keys come in any order loads the same settings.
TEST_F(ClientPrefsTest, SettingsListInDeclarationOrderAndTheSaveKeepsItsOrder) {
    // The order matters here, as the whole list is compared. It holds 35 names, including the four
    // that the main slot does not store: cursing, violence, keyBinds and defaultKeys.
    const std::vector<std::string> declared = {"downScroll",      "middleScroll",   "opponentStrums",
                                               "showFPS",         "flashing",       "globalAntialiasing",
                                               "noteSplashes",    "lowQuality",     "shaders",
                                               "framerate",       "cursing",        "violence",
                                               "camZooms",        "hideHud",        "noteOffset",
                                               "arrowHSV",        "ghostTapping",   "timeBarType",
                                               "scoreZoom",       "noReset",        "healthBarAlpha",
                                               "controllerMode",  "hitsoundVolume", "pauseMusic",
                                               "checkForUpdates", "comboStacking",  "gameplaySettings",
                                               "comboOffset",     "ratingOffset",   "sickWindow",
                                               "goodWindow",      "badWindow",      "safeFrames",
                                               "keyBinds",        "defaultKeys"};
    const rt::ClassInfo* cls = rt::resolveClass("ClientPrefs");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->staticFieldNames(), declared);

    ClientPrefs::saveSettings();
    // Not the declaration order: noteOffset comes before hideHud, comboOffset follows
    // healthBarAlpha, and the award map and counter stand in the middle. Dropping four of the 35
    // declared names and adding these two gives the 33 keys.
    const std::vector<std::string> saveOrder = {
        "downScroll",         "middleScroll",    "opponentStrums",   "showFPS",        "flashing",
        "globalAntialiasing", "noteSplashes",    "lowQuality",       "shaders",        "framerate",
        "camZooms",           "noteOffset",      "hideHud",          "arrowHSV",       "ghostTapping",
        "timeBarType",        "scoreZoom",       "noReset",          "healthBarAlpha", "comboOffset",
        "achievementsMap",    "henchmenDeath",   "ratingOffset",     "sickWindow",     "goodWindow",
        "badWindow",          "safeFrames",      "gameplaySettings", "controllerMode", "hitsoundVolume",
        "pauseMusic",         "checkForUpdates", "comboStacking"};
    EXPECT_EQ(FlxG::save->data->keys(), saveOrder);

    // Written back to front, then read.
    FlxG::save->data->clear();
    saved("comboStacking", rt::Value(false));
    saved("controllerMode", rt::Value(true));
    saved("safeFrames", rt::Value(7.5));
    saved("comboOffset", ints({4, 3, 2, 1}));
    saved("hideHud", rt::Value(true));
    saved("noteOffset", rt::Value(12));
    saved("camZooms", rt::Value(false));
    saved("downScroll", rt::Value(true));
    // Drops the values in memory, so the checks below depend on finding the saved keys by name and
    // not by position.
    restart();
    ClientPrefs::loadPrefs();
    EXPECT_FALSE(ClientPrefs::comboStacking);
    EXPECT_TRUE(ClientPrefs::controllerMode);
    EXPECT_EQ(ClientPrefs::safeFrames, 7.5);
    EXPECT_EQ(codes(rt::Value(ClientPrefs::comboOffset)), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_TRUE(ClientPrefs::hideHud);
    EXPECT_EQ(ClientPrefs::noteOffset, 12);
    EXPECT_FALSE(ClientPrefs::camZooms);
    EXPECT_TRUE(ClientPrefs::downScroll);
}
