// Checks the generated art, character data, fonts and manifests in the run folder: every image
// key the main road and the story week look up exists, every atlas holds the frame prefixes the
// code asks for with enough frames, the character and menu-character records name frames that
// exist, and the nine manifests list every generated file exactly once.
#include "runtime/json/Json.h"
#include "runtime/value/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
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
const fs::path kRun = fs::path(VELDOR_RUN_DIR);
const fs::path kAssets = kRun / "assets";

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

rt::Value loadJson(const fs::path& p) {
    auto parsed = rt::json::parse(readText(p), p.string());
    EXPECT_TRUE(parsed.ok()) << p;
    return parsed.ok() ? parsed.value() : rt::Value();
}

rt::Value member(const rt::Value& map, std::string_view key) {
    return map.isMap() ? map.asMap()->get(key) : rt::Value();
}

struct Size {
    int w = 0, h = 0;
};

// Width and height from a PNG's header; 0×0 when the file is not a PNG.
Size pngSize(const fs::path& p) {
    std::string b = readText(p);
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {};
    auto be = [&](size_t at) {
        return int(uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
                   uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3])));
    };
    return {be(16), be(20)};
}

std::string unescape(std::string s) {
    const std::pair<std::string, std::string> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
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
    for (size_t at = 0; (at = text.find("<SubTexture", at)) != std::string::npos;) {
        size_t end = text.find("/>", at);
        std::string tag = text.substr(at, end - at);
        auto attr = [&](const std::string& key) {
            size_t k = tag.find(" " + key + "=\"");
            if (k == std::string::npos) return std::string();
            k += key.size() + 3;
            return tag.substr(k, tag.find('"', k) - k);
        };
        out.push_back({unescape(attr("name")), std::stoi(attr("x")), std::stoi(attr("y")), std::stoi(attr("width")),
                       std::stoi(attr("height"))});
        at = end;
    }
    return out;
}

// Frames whose name starts with [prefix] (case-sensitive, as the animation lookup matches).
int countPrefix(const std::vector<Frame>& frames, const std::string& prefix) {
    return int(std::count_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.name.rfind(prefix, 0) == 0; }));
}

struct AtlasCase {
    std::string key;  // relative to assets/, without extension
    std::vector<std::pair<std::string, int>> prefixes;  // prefix, minimum frame count
};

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
    for (const char* c : {"purple", "blue", "green", "red"}) {
        std::string colour = c;
        notes.prefixes.insert(notes.prefixes.end(), {{colour + "0", 1}, {colour + " hold piece", 1}, {colour + " hold end", 1}});
        splashes.prefixes.insert(splashes.prefixes.end(),
                                 {{"note splash " + colour + " 1", 1}, {"note splash " + colour + " 2", 1}});
    }
    for (const char* d : {"left", "down", "up", "right"}) {
        std::string dir = d, upper = dir;
        for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        notes.prefixes.insert(notes.prefixes.end(), {{"arrow" + upper, 1}, {dir + " press", 1}, {dir + " confirm", 1}});
    }
    cases.push_back(notes);
    cases.push_back(splashes);
    return cases;
}

TEST(Content, AtlasesHoldThePrefixesAndFrameCountsTheCodeAsksFor) {
    for (const auto& c : atlasCases()) {
        SCOPED_TRACE(c.key);
        fs::path png = kAssets / (c.key + ".png"), xml = kAssets / (c.key + ".xml");
        ASSERT_TRUE(fs::exists(png) && fs::exists(xml));
        Size size = pngSize(png);
        auto frames = atlasFrames(xml);
        std::set<std::string> names;
        for (const auto& f : frames) {
            EXPECT_TRUE(names.insert(f.name).second) << "duplicate frame " << f.name;
            EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.w > 0 && f.h > 0 && f.x + f.w <= size.w && f.y + f.h <= size.h)
                << f.name << " lies outside the sheet";
        }
        for (const auto& [prefix, min] : c.prefixes) EXPECT_GE(countPrefix(frames, prefix), min) << prefix;
    }
}

struct CharacterCase {
    std::string name;
    std::vector<std::pair<std::string, int>> anims;  // animation name, minimum frame count
};

TEST(Content, CharacterRecordsNameFramesThatExist) {
    const std::vector<std::string> sing = {"singLEFT", "singDOWN", "singUP", "singRIGHT"};
    std::vector<CharacterCase> cases = {
        {"bf", {{"idle", 11}, {"hey", 1}, {"scared", 1}}},
        {"dad", {{"idle", 1}}},
        {"gf", {{"danceLeft", 1}, {"danceRight", 1}, {"cheer", 1}, {"scared", 1}, {"sad", 1}, {"hairBlow", 1}, {"hairFall", 1}}},
        {"bf-dead", {{"firstDeath", 13}, {"deathLoop", 1}, {"deathConfirm", 1}}},
    };
    for (const auto& s : sing) {
        cases[0].anims.push_back({s, 1});
        cases[0].anims.push_back({s + "miss", 1});
        cases[1].anims.push_back({s, 1});
        cases[2].anims.push_back({s, 1});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Value rec = loadJson(kAssets / "characters" / (c.name + ".json"));
        ASSERT_TRUE(rec.isMap());
        for (const char* key : {"position", "camera_position"}) EXPECT_TRUE(member(rec, key).isArray()) << key;
        std::string icon = member(rec, "healthicon").asString();
        EXPECT_TRUE(fs::exists(kAssets / "images/icons" / ("icon-" + icon + ".png"))) << icon;
        // Character atlases are gameplay art: the shared library.
        auto frames = atlasFrames(kAssets / "shared/images" / (member(rec, "image").asString() + ".xml"));
        ASSERT_FALSE(frames.empty());
        std::map<std::string, int> framesOf;
        for (const rt::Value& a : *member(rec, "animations").asArray()) {
            std::string prefix = member(a, "name").asString();
            int count = countPrefix(frames, prefix);
            rt::Value indices = member(a, "indices");
            if (indices.isArray() && !indices.asArray()->empty()) {
                for (const rt::Value& i : *indices.asArray()) EXPECT_LT(i.asInt(), count) << prefix;
                count = int(indices.asArray()->size());
            }
            framesOf[member(a, "anim").asString()] = count;
        }
        for (const auto& [anim, min] : c.anims) EXPECT_GE(framesOf[anim], min) << anim;
    }
    EXPECT_TRUE(member(loadJson(kAssets / "characters/bf-dead.json"), "animations").isArray());
}

TEST(Content, WeeksFindTheirStoryMenuArt) {
    std::stringstream list(readText(kAssets / "weeks/weekList.txt"));
    int weeks = 0;
    for (std::string week; std::getline(list, week);) {
        SCOPED_TRACE(week);
        ++weeks;
        rt::Value rec = loadJson(kAssets / "weeks" / (week + ".json"));
        EXPECT_GT(pngSize(kAssets / "images/storymenu" / (week + ".png")).w, 0);
        std::string bg = member(rec, "weekBackground").asString();
        if (!bg.empty()) {
            Size s = pngSize(kAssets / "images/menubackgrounds" / ("menu_" + bg + ".png"));
            EXPECT_TRUE(s.w == 1280 && s.h == 386) << bg;
        }
        for (const rt::Value& who : *member(rec, "weekCharacters").asArray()) {
            if (who.asString().empty()) continue;
            rt::Value mc = loadJson(kAssets / "images/menucharacters" / (who.asString() + ".json"));
            auto frames = atlasFrames(kAssets / "images/menucharacters" / (member(mc, "image").asString() + ".xml"));
            EXPECT_GE(countPrefix(frames, member(mc, "idle_anim").asString()), 1) << who.asString();
            std::string confirm = member(mc, "confirm_anim").asString();
            if (!confirm.empty()) {
                EXPECT_GE(countPrefix(frames, confirm), 1) << who.asString();
            }
            EXPECT_TRUE(member(mc, "position").isArray());
        }
    }
    EXPECT_GE(weeks, 1);
    // The fallback menu character, with a confirm cheer of its own.
    rt::Value bf = loadJson(kAssets / "images/menucharacters/bf.json");
    EXPECT_NE(member(bf, "confirm_anim").asString(), member(bf, "idle_anim").asString());
}

TEST(Content, StillImagesExistAtTheSizesTheLayoutUses) {
    struct Still {
        std::string key;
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
    for (const char* d : {"easy", "normal", "hard"}) stills.push_back({std::string("images/menudifficulties/") + d, 1, 1, 308});
    for (const char* k : {"ready", "set", "go", "sick", "good", "bad", "shit", "combo"})
        stills.push_back({std::string("shared/images/") + k, 1, 1, 0});
    for (int d = 0; d < 10; ++d) stills.push_back({"shared/images/num" + std::to_string(d), 1, 1, 0});
    for (const auto& s : stills) {
        Size size = pngSize(kAssets / (s.key + ".png"));
        EXPECT_TRUE(size.w >= s.minW && size.h >= s.minH && (s.maxW == 0 || size.w <= s.maxW))
            << s.key << " is " << size.w << "x" << size.h;
    }
    for (const char* icon : {"face", "bf", "dad", "gf"}) {
        Size size = pngSize(kAssets / "images/icons" / (std::string("icon-") + icon + ".png"));
        EXPECT_TRUE(size.w == 300 && size.h == 150) << icon;
    }
}

TEST(Content, TitleLayoutGivesTheTempoAndPlacements) {
    rt::Value layout = loadJson(kAssets / "images/gfDanceTitle.json");
    for (const char* key : {"bpm", "startx", "starty", "gfx", "gfy"}) EXPECT_TRUE(member(layout, key).isNumber()) << key;
}

TEST(Content, FontsExistUnderTheNamesTheGameLooksUp) {
    for (const char* name : {"vcr.ttf", "bold.ttf", "joycon.ttf", "arcade.TTF", "arcade.ttf", "pixel.otf",
                             "JoystixMonospace-Regular"})
        EXPECT_GT(fs::exists(kAssets / "fonts" / name) ? fs::file_size(kAssets / "fonts" / name) : 0, 10000u) << name;
    rt::Value families = loadJson(kAssets / "fonts/families.json");
    ASSERT_TRUE(families.isMap());
    for (const char* family : {"VCR OSD Mono", "Pixel Arial 11 Bold", "JoystixMonospace-Regular", "Morning Rainbow"})
        EXPECT_TRUE(fs::exists(kAssets / "fonts" / member(families, family).asString())) << family;
}

TEST(Content, ManifestsListEveryGeneratedFileOnce) {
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
            EXPECT_LT(previous, id) << "entries sorted by id";
            previous = id;
            EXPECT_TRUE(listed.emplace(path, lib).second) << path << " listed twice";
            ASSERT_TRUE(fs::exists(kRun / path)) << path;
            EXPECT_EQ(member(e, "size").toFloat(), double(fs::file_size(kRun / path))) << path;
            std::string ext = fs::path(path).extension().string();
            std::string expected = "BINARY";
            if (ext == ".png") expected = "IMAGE";
            if (ext == ".xml" || ext == ".json" || ext == ".txt") expected = "TEXT";
            if (ext == ".ttf" || ext == ".TTF" || ext == ".otf") expected = "FONT";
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
        std::string first = path.substr(7, path.find('/', 7) - 7);
        bool own = std::find(libs.begin(), libs.end() - 1, first) != libs.end() - 1;
        EXPECT_EQ(it->second, own ? first : "default") << path;
    }
    EXPECT_TRUE(fs::is_directory(kRun / "mods"));
    EXPECT_EQ(listed.count("assets/data/introText.txt"), 1u);
    EXPECT_EQ(listed.count("assets/fonts/JoystixMonospace-Regular"), 1u);
}

}  // namespace
