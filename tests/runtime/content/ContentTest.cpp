// Checks the generated art, character data, fonts and manifests in the run folder: every image
// key the main road and the story week look up exists, every atlas holds the frame prefixes the
// code asks for with enough frames, the character and menu-character records name frames that
// exist, every story week opens with a dialogue its portraits can play, and the nine manifests
// list every generated file exactly once.
#include "runtime/json/Json.h"
#include "runtime/value/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
// VELDOR_RUN_DIR is a macro the build must define as the run folder's path. kAssets is derived
// from kRun, so the two must stay in this order: objects in one source file are initialised from
// top to bottom.
const fs::path kRun = fs::path(VELDOR_RUN_DIR);
const fs::path kAssets = kRun / "assets";

// Binary mode keeps the bytes as they are, which pngSize needs. A file that cannot be opened gives
// an empty string and no failure here; the callers notice it later as a 0×0 size, an empty frame
// list or a parse error.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A parse error is recorded with EXPECT, since the ASSERT macros need a function returning void.
// The test then goes on with an empty Value, which is why callers assert isMap or isArray before
// they walk the result.
rt::Value loadJson(const fs::path& p) {
    auto parsed = rt::json::parse(readText(p), p.string());
    EXPECT_TRUE(parsed.ok()) << p;
    return parsed.ok() ? parsed.value() : rt::Value();
}

// Anything that is not a map gives an empty Value instead of a bad dereference. Calls can
// therefore be nested, as in member(member(anim, "metadata"), "framerate"), and a gap on the way
// shows up in the final check.
rt::Value member(const rt::Value& map, std::string_view key) {
    return map.isMap() ? map.asMap()->get(key) : rt::Value();
}

struct Size {
    int w = 0, h = 0;
};

// Width and height from a PNG's header; 0×0 when the file is not a PNG.
Size pngSize(const fs::path& p) {
    // The first 24 bytes are what counts: the 8-byte signature, the length and type of the first
    // chunk (4 each), then width and height (4 each). A shorter file is turned away before
    // anything is indexed.
    std::string b = readText(p);
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {};
    // Reads a big-endian 32-bit number: bytes 00 00 05 00 give 5 << 8 = 1280. The cast to uint8_t
    // comes first because a plain char may be signed, and a byte above 127 would then smear its
    // sign over the higher bits.
    auto be = [&](size_t at) {
        return int(uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
                   uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3])));
    };
    return {be(16), be(20)};
}

// "&amp;" has to stay last in the table. The text "&amp;lt;" stands for the literal "&lt;"; were
// the ampersand decoded first, the result would be decoded a second time into "<".
std::string unescape(std::string s) {
    const std::pair<std::string, std::string> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // After each replacement the search resumes behind the inserted text, so a character just
    // produced is not scanned again for the same entity.
    for (const auto& [from, to] : entities)
        for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
    return s;
}

struct Frame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

// The SubTexture entries of a sprite-sheet XML, attributes read by name.
std::vector<Frame> atlasFrames(const fs::path& xml) {
    std::string text = readText(xml);
    std::vector<Frame> out;
    // The loop header has no step: the last statement moves on to the end of the tag. Should "/>"
    // be missing, end is npos, the tag runs to the end of the text and the next find stops the
    // loop.
    for (size_t at = 0; (at = text.find("<SubTexture", at)) != std::string::npos;) {
        size_t end = text.find("/>", at);
        std::string tag = text.substr(at, end - at);
        // The leading space in the search keeps a short name such as x from matching the tail of a
        // longer attribute name. The offset skips that space, the name, the equals sign and the
        // opening quote: for x it is 1 + 3 = 4. An absent attribute gives an empty string.
        auto attr = [&](const std::string& key) {
            size_t k = tag.find(" " + key + "=\"");
            if (k == std::string::npos) return std::string();
            k += key.size() + 3;
            return tag.substr(k, tag.find('"', k) - k);
        };
        // Names are unescaped so that they compare with the plain prefixes: an "&lt; normal0000"
        // in the XML has to count for "< normal". A missing or non-numeric coordinate makes
        // std::stoi throw, which fails the test.
        out.push_back({unescape(attr("name")), std::stoi(attr("x")), std::stoi(attr("y")), std::stoi(attr("width")),
                       std::stoi(attr("height"))});
        at = end;
    }
    return out;
}

// Frames whose name starts with [prefix] (case-sensitive, as the animation lookup matches).
int countPrefix(const std::vector<Frame>& frames, const std::string& prefix) {
    // rfind with position 0 tests only the start of the name and does not search further along. An
    // empty prefix would match every frame.
    return int(std::count_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.name.rfind(prefix, 0) == 0; }));
}

struct AtlasCase {
    std::string key;  // relative to assets/, without extension
    std::vector<std::pair<std::string, int>> prefixes;  // prefix, minimum frame count
};

// Letters come in three styles and the other characters in two, so the list holds 26 × 3 + (10
// digits + 30 symbols) × 2 = 158 prefixes. Some symbols are spelled out, such as "apostrophe" or
// "back slash", and the sheet has to use the same spelling.
std::vector<std::pair<std::string, int>> alphabetPrefixes() {
    std::vector<std::pair<std::string, int>> p;
    for (char c = 'a'; c <= 'z'; ++c)
        for (const char* style : {" lowercase", " uppercase", " bold"}) p.push_back({std::string(1, c) + style, 1});
    std::vector<std::string> bases;
    for (char c = '0'; c <= '9'; ++c) bases.push_back(std::string(1, c));
    for (const char* s : {"_", "#", "$", "%", "@", "[", "|", "&", "(", ")", "*", "+", "-", "<", ">", ":", ";", "]",
                          "^", "~", "apostrophe", "quote", "exclamation", "question", "period", "start quote",
                          "end quote", "comma", "back slash", "forward slash"})
        bases.push_back(s);
    for (const auto& b : bases)
        for (const char* style : {" normal", " bold"}) p.push_back({b + style, 1});
    return p;
}

// Builds the whole table in steps: literal entries first, then families whose names follow a
// pattern, then the long literal list. A new sheet with regular names belongs in a loop, any other
// in one of the lists. The minimum is 1 where presence is enough and higher where a certain number
// of frames is needed.
std::vector<AtlasCase> atlasCases() {
    std::vector<AtlasCase> cases = {
        {"images/alphabet", alphabetPrefixes()},
        {"images/logoBumpin", {{"logo bumpin", 1}}},
        {"images/gfDanceTitle", {{"gfDance", 31}}},
        {"images/titleEnter", {{"ENTER IDLE", 1}, {"ENTER PRESSED", 1}, {"ENTER FREEZE", 1}}},
        {"images/checkboxanim", {{"checkbox0", 1}, {"checkbox anim reverse", 1}, {"checkbox anim0", 1}, {"checkbox finish", 1}}},
        {"images/campaign_menu_UI_assets",
         {{"lock", 1}, {"arrow left", 1}, {"arrow push left", 1}, {"arrow right", 1}, {"arrow push right", 1}}},
        {"images/menucharacters/Menu_Dad", {{"M Dad Idle", 1}}},
        {"shared/images/characters/BOYFRIEND", {{"BF idle dance", 11}}},
        {"shared/images/characters/DADDY_DEAREST",
         {{"Dad idle dance", 1}, {"Dad Sing Note LEFT", 1}, {"Dad Sing Note DOWN", 1}, {"Dad Sing Note UP", 1},
          {"Dad Sing Note RIGHT", 1}}},
    };
    for (const char* row : {"story_mode", "freeplay", "options"})
        cases.push_back({std::string("images/mainmenu/menu_") + row,
                         {{std::string(row) + " basic", 1}, {std::string(row) + " white", 1}}});
    AtlasCase notes{"shared/images/NOTE_assets", {}}, splashes{"shared/images/noteSplashes", {}};
    // The "0" after the colour is the first digit of the frame number. Without it "purple" would
    // also be satisfied by "purple hold piece", and a sheet lacking the plain note would pass.
    for (const char* c : {"purple", "blue", "green", "red"}) {
        std::string colour = c;
        notes.prefixes.insert(notes.prefixes.end(), {{colour + "0", 1}, {colour + " hold piece", 1}, {colour + " hold end", 1}});
        splashes.prefixes.insert(splashes.prefixes.end(),
                                 {{"note splash " + colour + " 1", 1}, {"note splash " + colour + " 2", 1}});
    }
    // One direction is looked up in two spellings: "left" asks for "arrowLEFT", but for "left
    // press" and "left confirm". The cast is there because toupper is undefined for negative char
    // values.
    for (const char* d : {"left", "down", "up", "right"}) {
        std::string dir = d, upper = dir;
        for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        notes.prefixes.insert(notes.prefixes.end(), {{"arrow" + upper, 1}, {dir + " press", 1}, {dir + " confirm", 1}});
    }
    cases.push_back(notes);
    cases.push_back(splashes);
    // The HURT sheets reuse the finished prefix lists, so this must come after both loops; an
    // entry added to the normal notes or splashes is then demanded of these sheets too.
    cases.push_back({"shared/images/HURTNOTE_assets", notes.prefixes});
    cases.push_back({"shared/images/HURTnoteSplashes", splashes.prefixes});
    // Shared: the dialogue bubble (prefixes differ only in case), the tank set and runners,
    // the cut-scene sheets and the hard-coded cut-scene friend.
    std::vector<AtlasCase> more = {
        {"shared/images/speech_bubble",
         {{"speech bubble normal", 1}, {"Speech Bubble Normal Open", 1}, {"AHH speech bubble", 1}, {"speech bubble loud open", 1},
          {"speech bubble middle", 1}, {"Speech Bubble Middle Open", 1}, {"AHH Speech Bubble middle", 1},
          {"speech bubble Middle loud open", 1}}},
        {"shared/images/smokeLeft", {{"SmokeBlurLeft", 1}}},
        {"shared/images/smokeRight", {{"SmokeRight", 1}}},
        {"shared/images/tankWatchtower", {{"watchtower gradient color", 1}}},
        {"shared/images/tankRolling", {{"BG tank w lighting", 1}}},
        {"shared/images/tank0", {{"fg", 1}}},
        {"shared/images/tank1", {{"fg", 1}}},
        {"shared/images/tank2", {{"foreground", 1}}},
        {"shared/images/tank3", {{"fg", 1}}},
        {"shared/images/tank4", {{"fg", 1}}},
        {"shared/images/tank5", {{"fg", 1}}},
        {"shared/images/tankmanKilled1", {{"tankman running", 1}, {"John Shot 1", 1}, {"John Shot 2", 1}}},
        {"shared/images/cutscenes/ugh", {{"TANK TALK 1 P1", 1}, {"TANK TALK 1 P2", 1}}},
        {"shared/images/cutscenes/guns", {{"TANK TALK 2", 1}}},
        {"shared/images/cutscenes/stress", {{"TANK TALK 3", 1}}},
        {"shared/images/cutscenes/stress2", {{"TANK TALK 3", 1}}},
        {"shared/images/cutscenes/stressGF", {{"GF STARTS TO TURN PART 1", 1}, {"GF STARTS TO TURN PART 2", 1}}},
        {"shared/images/characters/gfTankmen", {{"GF Dancing at Gunpoint", 1}}},
        {"images/chart_quant", {{"chart_quant", 11}}},
        // Week libraries: only their stages' props.
        {"week2/images/halloween_bg", {{"halloweem bg0", 1}, {"halloweem bg lightning strike", 1}}},
        {"week4/images/limo/bgLimo", {{"background limo pink", 1}}},
        {"week4/images/limo/limoDancer", {{"bg dancer sketch PINK", 30}}},
        {"week4/images/limo/limoDrive", {{"Limo stage", 1}}},
        {"week4/images/gore/noooooo",
         {{"Henchmen on rail", 1}, {"henchmen death", 1}, {"hench leg spin PINK", 1}, {"hench arm spin PINK", 1},
          {"hench head spin PINK", 1}, {"hench leg spin 2 PINK", 1}, {"hench arm spin 2 PINK", 1}, {"hench head spin 2 PINK", 1}}},
        {"week4/images/gore/stupidBlood", {{"blood", 1}}},
        {"week5/images/christmas/upperBop", {{"Upper Crowd Bob", 1}}},
        {"week5/images/christmas/bottomBop", {{"Bottom Level Boppers Idle", 1}, {"Bottom Level Boppers HEY", 1}}},
        {"week5/images/christmas/santa", {{"santa idle in fear", 1}}},
        {"week6/images/weeb/petals", {{"PETALS ALL", 1}}},
        {"week6/images/weeb/bgFreaks", {{"BG girls group", 30}, {"BG fangirls dissuaded", 30}}},
        {"week6/images/weeb/animatedEvilSchool", {{"background 2", 1}}},
        {"week6/images/weeb/bgGhouls", {{"BG freaks glitch instance", 1}}},
        {"week6/images/weeb/senpaiCrazy", {{"Senpai Pre Explosion", 1}}},
        // The text-list boxes show one frame of the "instance 1" run: 4, or 11 for the spirit's.
        {"week6/images/weeb/pixelUI/dialogueBox-pixel", {{"Text Box Appear", 1}, {"Text Box Appear instance 1", 5}}},
        {"week6/images/weeb/pixelUI/dialogueBox-senpaiMad",
         {{"SENPAI ANGRY IMPACT SPEECH", 1}, {"SENPAI ANGRY IMPACT SPEECH instance 1", 5}}},
        {"week6/images/weeb/pixelUI/dialogueBox-evil", {{"Spirit Textbox spawn", 1}, {"Spirit Textbox spawn instance 1", 12}}},
        {"week6/images/weeb/senpaiPortrait", {{"Senpai Portrait Enter", 1}}},
        {"week6/images/weeb/bfPortrait", {{"Boyfriend portrait enter", 1}}},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

// Checks each sheet in both directions: its frames must be unique and lie inside the image, and
// the prefixes of its table entry must be present often enough.
TEST(Content, AtlasesHoldThePrefixesAndFrameCountsTheCodeAsksFor) {
    for (const auto& c : atlasCases()) {
        SCOPED_TRACE(c.key);
        fs::path png = kAssets / (c.key + ".png"), xml = kAssets / (c.key + ".xml");
        // This ASSERT ends the whole test, not just this round of the loop, so sheets after the
        // first missing one go unchecked until it is there.
        ASSERT_TRUE(fs::exists(png) && fs::exists(xml));
        Size size = pngSize(png);
        auto frames = atlasFrames(xml);
        std::set<std::string> names;
        for (const auto& f : frames) {
            // insert reports false for a name already in the set. A repeated name would also
            // inflate the prefix counts below, letting a sheet reach its minimum with too few
            // distinct frames.
            EXPECT_TRUE(names.insert(f.name).second) << "duplicate frame " << f.name;
            // The far edges may touch the sheet's border but not pass it: x = 90 with w = 10 fits
            // a width of 100. If the PNG could not be read its size is 0×0, and then each frame
            // fails here.
            EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.w > 0 && f.h > 0 && f.x + f.w <= size.w && f.y + f.h <= size.h)
                << f.name << " lies outside the sheet";
        }
        for (const auto& [prefix, min] : c.prefixes) EXPECT_GE(countPrefix(frames, prefix), min) << prefix;
    }
}

// The minimum is the number of frames an animation plays: the length of its index list if it has
// one, else the number of frames its prefix matches.
struct CharacterCase {
    std::string name;
    std::vector<std::pair<std::string, int>> anims;  // animation name, minimum frame count
};

// Works in two passes. The first goes from the case table to the records and checks that the
// expected animations are named; the second goes over the records on disk, checks each against its
// atlas and only then compares frame counts with the table.
TEST(Content, CharacterRecordsNameFramesThatExist) {
    const std::vector<std::string> sing = {"singLEFT", "singDOWN", "singUP", "singRIGHT"};
    const std::vector<std::pair<std::string, int>> dances = {{"danceLeft", 1}, {"danceRight", 1}};
    const std::vector<std::pair<std::string, int>> death = {{"firstDeath", 13}, {"deathLoop", 1}, {"deathConfirm", 1}};
    std::vector<CharacterCase> cases = {
        {"bf", {{"idle", 11}, {"hey", 1}, {"scared", 1}}},
        {"bf-pixel", {{"idle", 11}}},
        {"bf-holding-gf", {{"idle", 11}, {"bfCatch", 1}}},
        {"dad", {{"idle", 1}}},
        {"gf", {{"danceLeft", 1}, {"danceRight", 1}, {"cheer", 1}, {"scared", 1}, {"sad", 1}, {"hairBlow", 1}, {"hairFall", 1}}},
        {"gf-car", dances},
        {"gf-christmas", dances},
        {"gf-pixel", dances},
        {"gf-tankmen", {{"danceLeft", 1}, {"danceRight", 1}, {"sad", 1}}},
        {"pico-speaker", {{"shoot1", 4}, {"shoot2", 4}, {"shoot3", 4}, {"shoot4", 4}}},
        {"bf-dead", death},
        {"bf-pixel-dead", death},
        {"bf-holding-gf-dead", death},
        {"spooky", dances},
        {"volt", {{"idle", 1}}},
        {"marigold", {{"idle", 1}}},
        {"tinsel", {{"idle", 1}, {"idle-alt", 1}}},
        {"frostbite", {{"idle", 1}}},
        {"kiri", {{"idle", 1}}},
        {"kiri-ghost", {{"idle", 1}}},
        {"brass", {{"idle", 1}}},
    };
    // Adds the sing animations by rule, by reference since the table itself grows. For example, bf
    // starts with 3 entries and gains 4 sings and 4 misses, 11 in all; tinsel gains 4 sings and 4
    // "-alt" versions.
    for (auto& c : cases) {
        bool player = c.name == "bf" || c.name == "bf-pixel" || c.name == "bf-holding-gf";
        // The test on "gf-" includes the hyphen, so plain gf remains a singer while gf-car and
        // gf-tankmen do not. bf-holding-gf does not start with it and sings; its "-dead" twin is
        // ruled out by the suffix.
        bool singer = c.name != "pico-speaker" && c.name.find("-dead") == std::string::npos &&
                      (c.name.rfind("gf-", 0) != 0);
        for (const auto& s : sing) {
            if (singer) c.anims.push_back({s, 1});
            if (player) c.anims.push_back({s + "miss", 1});
            if (c.name == "tinsel") c.anims.push_back({s + "-alt", 1});
        }
    }
    std::set<std::string> named;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        named.insert(c.name);
        rt::Value rec = loadJson(kAssets / "characters" / (c.name + ".json"));
        ASSERT_TRUE(rec.isMap());
        // Only the keys matter in this pass; the zero is a filler. The frame counts need the atlas
        // and are worked out in the second pass.
        std::map<std::string, int> framesOf;
        for (const rt::Value& a : *member(rec, "animations").asArray()) framesOf[member(a, "anim").asString()] = 0;
        for (const auto& [anim, min] : c.anims) EXPECT_TRUE(framesOf.count(anim)) << anim;
    }
    // Every record (ours and the ones above): fields the callers need, the icon, an atlas in
    // shared, and each animation's prefix with enough frames for its indices.
    for (const auto& e : fs::directory_iterator(kAssets / "characters")) {
        std::string name = e.path().stem().string();
        SCOPED_TRACE(name);
        rt::Value rec = loadJson(e.path());
        // From here on the record is dereferenced, so a file that did not parse has to stop the
        // test.
        ASSERT_TRUE(rec.isMap());
        for (const char* key : {"position", "camera_position"}) EXPECT_TRUE(member(rec, key).isArray()) << key;
        std::string icon = member(rec, "healthicon").asString();
        // An icon that is missing or not a PNG comes back as 0×0 and fails the same size check, so
        // no separate test for the file is needed.
        Size iconSize = pngSize(kAssets / "images/icons" / ("icon-" + icon + ".png"));
        EXPECT_TRUE(iconSize.w == 300 && iconSize.h == 150) << icon;
        auto frames = atlasFrames(kAssets / "shared/images" / (member(rec, "image").asString() + ".xml"));
        // Stops on a missing or empty atlas, which would otherwise report one failure for each
        // animation of the character.
        ASSERT_FALSE(frames.empty());
        std::map<std::string, int> framesOf;
        for (const rt::Value& a : *member(rec, "animations").asArray()) {
            std::string prefix = member(a, "name").asString();
            int count = countPrefix(frames, prefix);
            EXPECT_GE(count, 1) << prefix;
            // Prefixes match by start, so no other animation's frames may begin with this one.
            int own = int(std::count_if(frames.begin(), frames.end(), [&](const Frame& f) {
                // A frame belongs to this animation when exactly four characters, the frame
                // number, follow the prefix. With "BF idle dance", a frame "BF idle dance0003"
                // counts as own, while "BF idle dance hey0000" is matched by the prefix but is not
                // own, so the two counts differ.
                return f.name.size() == prefix.size() + 4 && f.name.rfind(prefix, 0) == 0;
            }));
            EXPECT_EQ(own, count) << prefix << " also matches another animation's frames";
            rt::Value indices = member(a, "indices");
            // Indices pick frames by position from 0 among those the prefix matches, so with 30
            // matches the highest valid one is 29. What the animation plays is then the length of
            // the list, repeats included: 11 indices give a count of 11. An empty list means the
            // same as none, and all matches count.
            if (indices.isArray() && !indices.asArray()->empty()) {
                for (const rt::Value& i : *indices.asArray()) EXPECT_LT(i.asInt(), count) << prefix;
                count = int(indices.asArray()->size());
            }
            framesOf[member(a, "anim").asString()] = count;
        }
        // A character outside the table gets only the general checks above. For one in the table,
        // operator[] yields 0 for an animation the record lacks, which is below each minimum and
        // so fails.
        for (const auto& c : cases) {
            if (c.name != name) continue;
            for (const auto& [anim, min] : c.anims) EXPECT_GE(framesOf[anim], min) << anim;
        }
    }
    // The atlases the code names directly.
    for (const auto& [key, prefix] : std::vector<std::pair<std::string, std::string>>{
             {"characters/BOYFRIEND", "BF idle dance"}, {"characters/gfTankmen", "GF Dancing at Gunpoint"}})
        EXPECT_GE(countPrefix(atlasFrames(kAssets / "shared/images" / (key + ".xml")), prefix), 1) << key;
    // The set drops repeated names, so the sizes differ if a character was entered twice in the
    // table.
    EXPECT_EQ(named.size(), cases.size());
}

// Both names of an animation, the one for the talking loop and the one for the idle pose, must
// lead to frames of the portrait's sheet.
TEST(Content, PortraitsNameFramesThatExist) {
    for (const char* name : {"bf", "dad"}) {
        SCOPED_TRACE(name);
        rt::Value rec = loadJson(kAssets / "images/dialogue" / (std::string(name) + ".json"));
        ASSERT_TRUE(rec.isMap());
        EXPECT_TRUE(member(rec, "position").isArray());
        std::string pos = member(rec, "dialogue_pos").asString();
        EXPECT_TRUE(pos == "left" || pos == "center" || pos == "right");
        auto frames = atlasFrames(kAssets / "shared/images/dialogue" / (member(rec, "image").asString() + ".xml"));
        std::set<std::string> anims;
        for (const rt::Value& a : *member(rec, "animations").asArray()) {
            anims.insert(member(a, "anim").asString());
            EXPECT_GE(countPrefix(frames, member(a, "loop_name").asString()), 1);
            EXPECT_GE(countPrefix(frames, member(a, "idle_name").asString()), 1);
        }
        // The dialogue editor's default expression.
        if (std::string(name) == "bf") {
            EXPECT_TRUE(anims.count("talk"));
        }
    }
}

// Every week shown in story mode, the tutorial included, opens its first song with a dialogue
// and the song script that opens it; each line's portrait exists with that line's expression.
TEST(Content, EveryStoryWeekOpensWithADialogueOfKnownExpressions) {
    // weekList.txt names one week per line, and each name leads to a JSON record in the same
    // folder. Blank lines are passed over.
    std::stringstream list(readText(kAssets / "weeks/weekList.txt"));
    int weeks = 0;
    for (std::string week; std::getline(list, week);) {
        if (week.empty()) continue;
        SCOPED_TRACE(week);
        const rt::Value rec = loadJson(kAssets / "weeks" / (week + ".json"));
        // The type is tested before the value is read, so a week without the flag counts as shown.
        // Hidden weeks leave before the counter and need no dialogue.
        if (member(rec, "hideStoryMode").isBool() && member(rec, "hideStoryMode").asBool()) continue;
        ++weeks;
        const rt::Value songs = member(rec, "songs");
        // A song is itself an array with its name as the first item, so the shape is confirmed
        // down to the first song before two levels are dereferenced below.
        ASSERT_TRUE(songs.isArray() && !songs.asArray()->empty() && songs.asArray()->front().isArray());
        std::string folder = (*songs.asArray()->front().asArray())[0].asString();
        // Turns the song's name into its data folder: "My Song" becomes "my-song". The parameter
        // is unsigned char because tolower is undefined for negative values.
        std::transform(folder.begin(), folder.end(), folder.begin(),
                       [](unsigned char c) { return c == ' ' ? '-' : static_cast<char>(std::tolower(c)); });
        EXPECT_TRUE(fs::is_regular_file(kAssets / "data" / folder / "intro-dialogue.lua")) << folder;
        const rt::Value dialogue = loadJson(kAssets / "data" / folder / "dialogue.json");
        const rt::Value lines = member(dialogue, "dialogue");
        ASSERT_TRUE(lines.isArray() && !lines.asArray()->empty()) << folder;
        for (const rt::Value& line : *lines.asArray()) {
            const std::string portrait = member(line, "portrait").asString();
            // A portrait that cannot be loaded gives an empty Value, and the assertion on its
            // animations then ends the test under the portrait's name.
            const rt::Value file = loadJson(kAssets / "images/dialogue" / (portrait + ".json"));
            const rt::Value animations = member(file, "animations");
            ASSERT_TRUE(animations.isArray()) << portrait;
            std::set<std::string> expressions;
            for (const rt::Value& a : *animations.asArray()) expressions.insert(member(a, "anim").asString());
            EXPECT_TRUE(expressions.count(member(line, "expression").asString()))
                << portrait << " has no expression " << member(line, "expression").asString();
        }
    }
    // Exact on purpose of the count: adding, hiding or removing a story week means changing this
    // number. It also catches a week list that could not be read, for which the loop would not run
    // at all.
    EXPECT_EQ(weeks, 8);
}

TEST(Content, PackerSheetAndTextureAtlasFolderFollowTheirFormats) {
    // The school's trees: 19 packer lines "name = x y w h" inside the image.
    Size trees = pngSize(kAssets / "week6/images/weeb/weebTrees.png");
    std::stringstream lines(readText(kAssets / "week6/images/weeb/weebTrees.txt"));
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        std::string name, eq;
        int x, y, w, h;
        std::stringstream in(line);
        // Extraction splits at white space, so a sprite name must be a single word and the equals
        // sign must stand apart from its neighbours. The four numbers have no initial value and
        // may be read only once this assertion has held.
        ASSERT_TRUE(in >> name >> eq >> x >> y >> w >> h) << line;
        EXPECT_EQ(eq, "=");
        EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= trees.w && y + h <= trees.h) << line;
        ++count;
    }
    EXPECT_EQ(count, 19);
    // The gunner's entrance: the reader refuses the folder when a spritemap1.json exists.
    const fs::path pico = kAssets / "shared/images/cutscenes/stressPico";
    EXPECT_FALSE(fs::exists(pico / "spritemap1.json"));
    EXPECT_GT(pngSize(pico / "spritemap.png").w, 0);
    rt::Value anim = loadJson(pico / "Animation.json");
    EXPECT_EQ(member(member(anim, "metadata"), "framerate").toFloat(), 24.0);
    EXPECT_TRUE(member(member(anim, "SYMBOL_DICTIONARY"), "Symbols").isArray());
    // The nested lookups need no checks of their own: a missing level yields an empty Value, which
    // the next assertion catches before the first layer is taken.
    rt::Value layers = member(member(member(anim, "ANIMATION"), "TIMELINE"), "LAYERS");
    ASSERT_TRUE(layers.isArray() && !layers.asArray()->empty());
    rt::Value frames = member(layers.asArray()->at(0), "Frames");
    ASSERT_TRUE(frames.isArray() && !frames.asArray()->empty());
    EXPECT_EQ(member(frames.asArray()->at(0), "name").asString(), "Pico Badass");
    // The names in the sprite map are collected first, so that each element in the layer's frames
    // can be checked against them. An element naming an unknown sprite would have no picture to
    // draw.
    std::set<std::string> sprites;
    const rt::Value map = loadJson(pico / "spritemap.json");
    const rt::Value list = member(member(map, "ATLAS"), "SPRITES");
    ASSERT_TRUE(list.isArray());
    for (const rt::Value& s : *list.asArray())
        sprites.insert(member(member(s, "SPRITE"), "name").asString());
    for (const rt::Value& f : *frames.asArray())
        for (const rt::Value& el : *member(f, "elements").asArray())
            EXPECT_TRUE(sprites.count(member(member(el, "ATLAS_SPRITE_instance"), "name").asString()));
}

// Unlike the dialogue test, this one includes weeks hidden from story mode. It does not pass over
// blank lines either: a blank line is taken as a week with an empty name and fails.
TEST(Content, WeeksFindTheirStoryMenuArt) {
    std::stringstream list(readText(kAssets / "weeks/weekList.txt"));
    int weeks = 0;
    for (std::string week; std::getline(list, week);) {
        SCOPED_TRACE(week);
        ++weeks;
        rt::Value rec = loadJson(kAssets / "weeks" / (week + ".json"));
        EXPECT_GT(pngSize(kAssets / "images/storymenu" / (week + ".png")).w, 0);
        std::string bg = member(rec, "weekBackground").asString();
        // A week may leave its background empty. If it names one, the image must be exactly
        // 1280×386.
        if (!bg.empty()) {
            Size s = pngSize(kAssets / "images/menubackgrounds" / ("menu_" + bg + ".png"));
            EXPECT_TRUE(s.w == 1280 && s.h == 386) << bg;
        }
        for (const rt::Value& who : *member(rec, "weekCharacters").asArray()) {
            // An empty name marks a slot with no character and is allowed. A filled slot needs a
            // record whose idle animation exists in the sheet that record names.
            if (who.asString().empty()) continue;
            rt::Value mc = loadJson(kAssets / "images/menucharacters" / (who.asString() + ".json"));
            auto frames = atlasFrames(kAssets / "images/menucharacters" / (member(mc, "image").asString() + ".xml"));
            EXPECT_GE(countPrefix(frames, member(mc, "idle_anim").asString()), 1) << who.asString();
            // The confirm animation is optional, so only a non-empty name is looked up in the
            // sheet.
            std::string confirm = member(mc, "confirm_anim").asString();
            if (!confirm.empty()) {
                EXPECT_GE(countPrefix(frames, confirm), 1) << who.asString();
            }
            EXPECT_TRUE(member(mc, "position").isArray());
        }
    }
    // Guards against an empty or unreadable week list, with which the loop above would check
    // nothing and pass.
    EXPECT_GE(weeks, 1);
    // The fallback menu character, with a confirm cheer of its own.
    rt::Value bf = loadJson(kAssets / "images/menucharacters/bf.json");
    EXPECT_NE(member(bf, "confirm_anim").asString(), member(bf, "idle_anim").asString());
}

TEST(Content, StillImagesExistAtTheSizesTheLayoutUses) {
    struct Still {
        std::string key;
        // Sizes are bounds, not exact values, unless both limits agree: {150, 150, 150} fixes the
        // width at 150 and asks for a height of at least 150. Since the minimum is never below 1,
        // a missing image, read as 0×0, fails as well.
        int minW, minH, maxW;  // maxW 0 = no limit
    };
    std::vector<Still> stills = {
        {"images/menuBG", 1280, 720, 0},        {"images/menuDesat", 1280, 720, 0},
        {"images/engine", 1280, 720, 0},        {"images/titleLogo2", 1, 1, 0},
        {"images/Menu_Tracks", 1, 1, 0},        {"shared/images/healthBar", 9, 9, 0},
        {"shared/images/timeBar", 9, 9, 0},     {"shared/images/stageback", 1280, 720, 0},
        {"shared/images/stagefront", 1, 1, 0},  {"shared/images/stage_light", 1, 1, 0},
        {"shared/images/stagecurtains", 1, 1, 0},
    };
    // The width limit of 308 holds for the difficulty images alone in this first table; the other
    // entries have no upper bound.
    for (const char* d : {"easy", "normal", "hard"}) stills.push_back({std::string("images/menudifficulties/") + d, 1, 1, 308});
    for (const char* k : {"ready", "set", "go", "sick", "good", "bad", "shit", "combo"})
        stills.push_back({std::string("shared/images/") + k, 1, 1, 0});
    for (int d = 0; d < 10; ++d) stills.push_back({"shared/images/num" + std::to_string(d), 1, 1, 0});
    for (const auto& s : stills) {
        Size size = pngSize(kAssets / (s.key + ".png"));
        EXPECT_TRUE(size.w >= s.minW && size.h >= s.minH && (s.maxW == 0 || size.w <= s.maxW))
            << s.key << " is " << size.w << "x" << size.h;
    }
    // The pixel grids: cells of 17×17 (4×5) and 7×6 (4×2), and their HURT twins.
    for (const char* skin : {"", "HURT"}) {
        // These sizes are exact, since the sheets are cut into equal cells: 4 × 17 by 5 × 17 is
        // 68×85 for the notes, and 4 × 7 by 2 × 6 is 28×12 for the ends. The empty skin name gives
        // the normal sheets.
        Size grid = pngSize(kAssets / "shared/images/pixelUI" / (std::string(skin) + "NOTE_assets.png"));
        Size ends = pngSize(kAssets / "shared/images/pixelUI" / (std::string(skin) + "NOTE_assetsENDS.png"));
        EXPECT_TRUE(grid.w == 4 * 17 && grid.h == 5 * 17) << skin;
        EXPECT_TRUE(ends.w == 4 * 7 && ends.h == 2 * 6) << skin;
    }
    std::vector<Still> more = {
        {"images/menuBGBlue", 1280, 720, 0}, {"images/Menu_Editor", 1, 1, 0}, {"images/unknownMod", 150, 150, 150},
        {"images/eventArrow", 1, 1, 0}, {"images/eventLogo", 1, 1, 0}, {"images/orange", 1280, 720, 0},
        {"images/achievements/lockedachievement", 1, 1, 0}, {"images/credits/lead", 1, 1, 0},
        {"images/credits/sound", 1, 1, 0}, {"images/tunekay", 1, 1, 0},
        {"shared/images/spotlight", 1, 1, 0}, {"shared/images/smoke", 1, 1, 0},
        {"week2/images/halloween_bg_low", 1280, 720, 0},
        {"week3/images/philly/particle", 1, 1, 64}, {"week3/images/philly/gradient", 1, 400, 0},
        {"week4/images/limo/fastCarLol", 1, 1, 0}, {"week4/images/gore/metalPole", 1, 1, 0},
        {"week4/images/gore/coldHeartKiller", 1, 1, 0},
        {"week6/images/weeb/animatedEvilSchool_low", 1, 1, 0}, {"week6/images/weeb/pixelUI/hand_textbox", 1, 1, 0},
        {"week6/images/weeb/spiritFaceForward", 1, 1, 0},
    };
    for (const char* k : {"tankSky", "tankClouds", "tankMountains", "tankBuildings", "tankRuins", "tankGround"})
        more.push_back({std::string("shared/images/") + k, 1, 1, 0});
    for (const char* k : {"sky", "city", "window", "behindTrain", "train", "street"})
        more.push_back({std::string("week3/images/philly/") + k, 1, 1, 0});
    for (const char* k : {"bgWalls", "bgEscalator", "christmasTree", "fgSnow", "evilBG", "evilTree", "evilSnow"})
        more.push_back({std::string("week5/images/christmas/") + k, 1, 1, 0});
    more.push_back({"week4/images/limo/limoSunset", 1, 1, 0});
    for (const char* k : {"ready", "set", "date", "sick", "good", "bad", "shit", "combo", "num0", "num1", "num2", "num3",
                          "num4", "num5", "num6", "num7", "num8", "num9"})
        more.push_back({std::string("shared/images/pixelUI/") + k + "-pixel", 1, 1, 200});
    // Runs the same bounds check as for the first table, so the rule about zero meaning no limit
    // applies here too.
    for (const auto& s : more) {
        Size size = pngSize(kAssets / (s.key + ".png"));
        EXPECT_TRUE(size.w >= s.minW && size.h >= s.minH && (s.maxW == 0 || size.w <= s.maxW))
            << s.key << " is " << size.w << "x" << size.h;
    }
    // The school's layers are all one unit (6 × the sky's width) once the stage scales them.
    int sky = pngSize(kAssets / "week6/images/weeb/weebSky.png").w;
    EXPECT_GT(sky, 0);
    for (const char* k : {"weebSchool", "weebStreet", "weebTreesBack"})
        EXPECT_GT(pngSize(kAssets / "week6/images/weeb" / (std::string(k) + ".png")).w, 0) << k;
    for (const char* icon : {"face", "bf", "dad", "gf", "bf-pixel", "spooky"}) {
        Size size = pngSize(kAssets / "images/icons" / (std::string("icon-") + icon + ".png"));
        EXPECT_TRUE(size.w == 300 && size.h == 150) << icon;
    }
}

TEST(Content, TitleLayoutGivesTheTempoAndPlacements) {
    // If the layout does not parse, each lookup gives an empty Value and each key fails by name,
    // so no assertion is needed in between.
    rt::Value layout = loadJson(kAssets / "images/gfDanceTitle.json");
    for (const char* key : {"bpm", "startx", "starty", "gfx", "gfy"}) EXPECT_TRUE(member(layout, key).isNumber()) << key;
}

TEST(Content, FontsExistUnderTheNamesTheGameLooksUp) {
    // file_size throws for a path that does not exist, so a missing font is turned into size 0 and
    // fails the same comparison. The two spellings of arcade are separate files where the file
    // system tells upper case from lower.
    for (const char* name : {"vcr.ttf", "bold.ttf", "joycon.ttf", "arcade.TTF", "arcade.ttf", "pixel.otf",
                             "JoystixMonospace-Regular"})
        EXPECT_GT(fs::exists(kAssets / "fonts" / name) ? fs::file_size(kAssets / "fonts" / name) : 0, 10000u) << name;
    // This file maps a font family's name to a file name inside the fonts folder.
    rt::Value families = loadJson(kAssets / "fonts/families.json");
    ASSERT_TRUE(families.isMap());
    for (const char* family : {"VCR OSD Mono", "Pixel Arial 11 Bold", "JoystixMonospace-Regular", "Morning Rainbow"})
        EXPECT_TRUE(fs::exists(kAssets / "fonts" / member(families, family).asString())) << family;
}

TEST(Content, WeekLibrariesHoldOnlyTheirStagesProps) {
    // An entry is either a single file or a folder with all that lies under it, given relative to
    // the library.
    const std::map<std::string, std::set<std::string>> own = {
        {"week2", {"images/halloween_bg.png", "images/halloween_bg.xml", "images/halloween_bg_low.png", "sounds"}},
        {"week3", {"images/philly", "sounds"}},
        {"week4", {"images/limo", "images/gore", "sounds"}},
        {"week5", {"images/christmas", "sounds"}},
        {"week6", {"images/weeb", "sounds", "music"}},
    };
    for (const auto& [lib, allowed] : own) {
        SCOPED_TRACE(lib);
        ASSERT_TRUE(fs::is_directory(kAssets / lib));
        for (const auto& e : fs::recursive_directory_iterator(kAssets / lib)) {
            if (!e.is_regular_file()) continue;
            // generic_string writes forward slashes on each platform, as the table does.
            std::string rel = fs::relative(e.path(), kAssets / lib).generic_string();
            bool ok = false;
            // The slash is added before comparing starts, so "images/limo" admits
            // "images/limo/limoDrive.png" but would not admit "images/limo2.png".
            for (const auto& a : allowed) ok = ok || rel == a || rel.rfind(a + "/", 0) == 0;
            EXPECT_TRUE(ok) << rel;
        }
    }
    // There is no week7 library: the tank stage lives in shared.
    EXPECT_FALSE(fs::exists(kAssets / "week7"));
}

// Compares manifests and disk in both directions. The first loop checks that listed paths exist
// and gathers them; the second checks that the files on disk are among them and in the right
// library. Together with the check for repeats, that gives exactly one listing per file.
TEST(Content, ManifestsListEveryGeneratedFileOnce) {
    // "default" must stay last: the ownership check below leaves out the final element, because
    // that library has no folder of its own and takes what the others do not.
    const std::vector<std::string> libs = {"videos", "songs", "shared", "week2", "week3", "week4", "week5", "week6", "default"};
    std::map<std::string, std::string> listed;  // path -> library
    for (const auto& lib : libs) {
        SCOPED_TRACE(lib);
        rt::Value m = loadJson(kRun / "manifest" / (lib + ".json"));
        ASSERT_TRUE(m.isMap());
        EXPECT_EQ(member(m, "name").asString(), lib);
        EXPECT_EQ(member(m, "rootPath").asString(), lib == "default" ? "assets/" : "assets/" + lib + "/");
        std::string previous;
        for (const rt::Value& e : *member(m, "assets").asArray()) {
            std::string id = member(e, "id").asString(), path = member(e, "path").asString();
            std::string type = member(e, "type").asString();
            EXPECT_EQ(id, path);
            // The comparison is strict, so an id repeated within one manifest fails as well as one
            // out of order. previous starts empty, which means an empty first id fails too.
            EXPECT_LT(previous, id) << "entries sorted by id";
            previous = id;
            // The map is shared by all manifests, so emplace also refuses a path another library
            // has already listed; the first library remains recorded.
            EXPECT_TRUE(listed.emplace(path, lib).second) << path << " listed twice";
            // Must come before the size is read, since file_size throws when the file is missing.
            ASSERT_TRUE(fs::exists(kRun / path)) << path;
            EXPECT_EQ(member(e, "size").toFloat(), double(fs::file_size(kRun / path))) << path;
            std::string ext = fs::path(path).extension().string();
            // Extensions are compared with their case, hence both spellings of .ttf. A file with
            // none, such as fonts/JoystixMonospace-Regular, keeps the starting value and is
            // expected as BINARY, although it is a font.
            std::string expected = "BINARY";
            if (ext == ".png") expected = "IMAGE";
            if (ext == ".xml" || ext == ".json" || ext == ".txt" || ext == ".lua") expected = "TEXT";
            if (ext == ".ttf" || ext == ".TTF" || ext == ".otf") expected = "FONT";
            // An .ogg file is told apart by its folder: one below a music or songs folder is
            // MUSIC, and one anywhere else is SOUND. The slashes on both sides make sure a whole
            // folder name is matched.
            bool music = path.find("/music/") != std::string::npos || path.find("/songs/") != std::string::npos;
            if (ext == ".ogg") expected = music ? "MUSIC" : "SOUND";
            EXPECT_EQ(type, expected) << path;
        }
    }
    for (const auto& e : fs::recursive_directory_iterator(kAssets)) {
        if (!e.is_regular_file()) continue;
        std::string path = "assets/" + fs::relative(e.path(), kAssets).generic_string();
        auto it = listed.find(path);
        ASSERT_NE(it, listed.end()) << path << " is in no manifest";
        // Takes the folder after "assets/", which is 7 characters long. In
        // "assets/week6/images/a.png" the next slash is at 12, so 12 - 7 = 5 characters give
        // "week6". A file directly in assets has no further slash and yields its own name, which
        // is no library.
        std::string first = path.substr(7, path.find('/', 7) - 7);
        // Searches all libraries but the last, and a result equal to the end of that range means
        // not found. So "assets/week6/..." must be listed by week6, while "assets/fonts/vcr.ttf"
        // must be listed by default.
        bool own = std::find(libs.begin(), libs.end() - 1, first) != libs.end() - 1;
        EXPECT_EQ(it->second, own ? first : "default") << path;
    }
    EXPECT_TRUE(fs::is_directory(kRun / "mods"));
    // The loops only compare manifests with what is on disk, so a file absent from both would go
    // unnoticed. These two are therefore asked for by name.
    EXPECT_EQ(listed.count("assets/data/introText.txt"), 1u);
    EXPECT_EQ(listed.count("assets/fonts/JoystixMonospace-Regular"), 1u);
}

}  // namespace
