/*
 * Builds small texture-atlas exports on disk, has AtlasFrameMaker::construct turn them into frame
 * collections, and checks names, sizes, pixels and log lines. The fixture parses both JSON
 * documents into memory; a test may edit them there, then install() writes them out together with
 * the sheet, and only then is construct called with the folder's key. Graphics and paths are
 * cached in shared engine state, so the fixture clears bitmaps around each test and the loop over
 * broken exports does so for each case. A refused export shows up as a null result plus a log
 * line.
 */
#include "source/animateatlas/AtlasFrameMaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "runtime/json/Json.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/DebugLuaText.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/Paths.h"
#include "tests/source/support/BeatFixture.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/SongDataFixture.h"

using animateatlas::AtlasFrameMaker;
using testsupport::ScratchRunDir;

namespace {

const std::string kFixture = std::string(VELDOR_FIXTURES) + "/animateatlas/pose/";
// Relative to the working directory; the key "pose" used in the tests stands for this folder.
const std::string kFolder = "mods/images/pose/";

std::string readFixture(const std::string& file) {
    // Binary mode keeps the bytes as they are, including a byte-order mark.
    std::ifstream in(kFixture + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses the file anew on each call, so edits to one document never carry over to the next.
rt::MapRef fixtureDoc(const std::string& file) {
    std::string text = readFixture(file);
    // The UTF-8 byte-order mark is three bytes long and is removed before parsing.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return rt::json::parse(text).value().asMap();
}

// A path of maps and lists inside a document ("ANIMATION.TIMELINE.LAYERS.1"), as a Value.
rt::Value at(const rt::MapRef& doc, const std::string& path) {
    // Walking down copies handles, not contents. The result still refers to the map inside doc, so
    // a set or remove through asMap() changes the document itself; the tests below rely on that.
    rt::Value v(doc);
    std::stringstream parts(path);
    // A part is taken as an index if the current value is a list and as a key otherwise:
    // "LAYERS.1" first looks up the key, then takes the second element.
    for (std::string part; std::getline(parts, part, '.');)
        v = v.isArray() ? (*v.asArray())[std::stoul(part)] : v.asMap()->get(part);
    return v;
}

struct Channels {
    int a, r, g, b;
};
Channels channels(std::uint32_t argb) {
    // For example 0xFF930000 becomes {255, 147, 0, 0}. The argument is unsigned, so the shift
    // brings no sign bits into alpha.
    return {int(argb >> 24), int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF)};
}

// A live gameplay screen that records its debug lines.
class AtlasFrameMakerTest : public testsupport::SongDataFixture {
protected:
    void SetUp() override {
        SongDataFixture::SetUp();
        // Tests use the same key for different exports; a graphic cached earlier could otherwise
        // stand in for the new sheet.
        flixel::FlxG::bitmap->reset();
        animation_ = fixtureDoc("Animation.json");
        spritemap_ = fixtureDoc("spritemap.json");
    }
    void TearDown() override {
        flixel::FlxG::bitmap->reset();
        SongDataFixture::TearDown();
    }
    // Lays the export out as a mod folder: the fixture's sheet and, as they stand, both documents
    // (the sprite map with a byte-order mark in front, as the tool writes it).
    void install() {
        // Writes the documents as they are at this moment, so edits to animation_ and spritemap_
        // must come before the call.
        ScratchRunDir::copy(kFixture + "spritemap.png", kFolder + "spritemap.png");
        ScratchRunDir::write(kFolder + "Animation.json", rt::json::stringify(rt::Value(animation_)));
        ScratchRunDir::write(kFolder + "spritemap.json", "\xEF\xBB\xBF" + rt::json::stringify(rt::Value(spritemap_)));
    }

    rt::MapRef animation_, spritemap_;
};

}  // namespace

TEST_F(AtlasFrameMakerTest, TurnsEachLabelIntoNamedFramesDrawnFromTheNestedSymbols) {
    install();
    testsupport::LogCapture log;
    auto frames = AtlasFrameMaker::construct("pose");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(log.count("Creating: [idle,hey]"), 1);
    // The collection as a whole belongs to the sheet, while each frame has a bitmap of its own,
    // composed from the sprites. That is why the loop expects a different parent for the frames.
    EXPECT_EQ(frames->parent, Paths::returnGraphic("pose/spritemap"));
    EXPECT_EQ(frames->type, flixel::FlxFrameCollectionType::IMAGE);

    std::vector<std::string> names;
    for (const auto& f : frames->frames()) {
        names.push_back(f->name);
        // Outer places Inner at (2, 1); both sprites show 4 x 2 there, so every frame is 6 x 3.
        EXPECT_EQ(f->frame->width, 6) << f->name;
        EXPECT_EQ(f->frame->height, 3) << f->name;
        EXPECT_EQ(f->sourceSize->x, 6) << f->name;
        EXPECT_EQ(f->sourceSize->y, 3) << f->name;
        ASSERT_TRUE(f->parent && f->parent->bitmap) << f->name;
        EXPECT_NE(f->parent, frames->parent) << f->name;
    }
    // Numbers start again at 0 for each label, and labels follow their order on the timeline.
    EXPECT_EQ(names, (std::vector<std::string>{"idle0", "idle1", "hey0", "hey1", "hey2"}));

    // Inner follows the main timeline (frame f shows Inner's frame f mod 3): red, red, then the
    // rotated blue sprite, then red again. Outer's colour transform halves red and adds 20.
    struct Pixel {
        int frame, x, y;
        Channels want;
    };
    // The first number is the index in the whole collection, so 2 is "hey0" and 4 is "hey2".
    const Pixel pixels[] = {
        {0, 0, 0, {0, 0, 0, 0}},        // left of and above the content: transparent
        {0, 2, 1, {255, 147, 0, 0}},    // red sprite's top-left
        {1, 5, 2, {255, 147, 0, 0}},    // its bottom-right
        {2, 2, 2, {255, 20, 255, 0}},   // blue sprite turned upright: its stored top-left (green) ends bottom-left
        {2, 2, 1, {255, 20, 0, 255}},
        {2, 5, 2, {255, 20, 0, 255}},
        {3, 3, 1, {255, 147, 0, 0}},
        {4, 1, 2, {0, 0, 0, 0}},
    };
    for (const auto& p : pixels) {
        Channels got = channels(frames->getByIndex(p.frame)->parent->bitmap->getPixel32(p.x, p.y));
        SCOPED_TRACE(testing::Message() << "frame " << p.frame << " at " << p.x << "," << p.y);
        EXPECT_EQ(got.a, p.want.a);
        // Half of 255 plus 20 is 147.5, which may be rounded either way, so only red gets a
        // tolerance of 1.
        EXPECT_NEAR(got.r, p.want.r, 1);
        EXPECT_EQ(got.g, p.want.g);
        EXPECT_EQ(got.b, p.want.b);
    }

    // A chosen list: an unknown label gives nothing, a repeated one is drawn twice. Reached by
    // name, as characters and scripts call it.
    rt::Array labels = {rt::Value("hey"), rt::Value("nope"), rt::Value("hey")};
    // Arguments in order: folder key, list of labels, and the flag that turns smoothing off.
    const rt::Value args[] = {rt::Value("pose"), rt::Value::array(labels), rt::Value(true)};
    auto byName = rt::callStatic(rt::resolveClass("animateatlas.AtlasFrameMaker"), "construct", args);
    ASSERT_TRUE(byName.ok());
    auto chosen = byName.value.asObjectOf<flixel::FlxFramesCollection>();
    ASSERT_NE(chosen, nullptr);
    // The list still holds the names from the first collection.
    names.clear();
    for (const auto& f : chosen->frames()) names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{"hey0", "hey1", "hey2", "hey0", "hey1", "hey2"}));
}

TEST_F(AtlasFrameMakerTest, ContentThatEndsBeforeTheOriginGivesOnePixelFrames) {
    // Main's Outer instance moved 100 pixels left and up: nothing is right of or below the origin.
    rt::MapRef matrix = at(animation_, "ANIMATION.TIMELINE.LAYERS.1.Frames.0.elements.0.SYMBOL_Instance.Matrix3D").asMap();
    // m30 and m31 hold the shift. The content used to end at x = 6 and y = 3 and now ends at -94
    // and -97, which would make the size negative; the result is held at one transparent pixel
    // instead.
    matrix->set("m30", -100);
    matrix->set("m31", -100);
    install();
    auto frames = AtlasFrameMaker::construct("pose");
    ASSERT_NE(frames, nullptr);
    // Empty pictures are not dropped, so the animations keep their length.
    ASSERT_EQ(frames->numFrames(), 5);
    for (const auto& f : frames->frames()) {
        EXPECT_EQ(f->parent->bitmap->width(), 1) << f->name;
        EXPECT_EQ(f->parent->bitmap->height(), 1) << f->name;
        EXPECT_EQ(f->parent->bitmap->getPixel32(0, 0), 0u) << f->name;
    }
    EXPECT_EQ(frames->getByIndex(4)->name, "hey2");
}

TEST_F(AtlasFrameMakerTest, RefusesFoldersItCannotPlay) {
    using Docs = std::function<void(rt::MapRef& animation, rt::MapRef& spritemap)>;
    // Only builds the action; the file is removed when the loop calls it, after install() has
    // written the folder.
    auto removeFile = [](const char* file) { return [file] { std::filesystem::remove(kFolder + file); }; };
    // The returned function keeps bare pointers, which is fine for the string literals passed here
    // because they live as long as the program.
    auto drop = [](const char* path, const char* key) {
        return [path, key](rt::MapRef& a, rt::MapRef&) { at(a, path).asMap()->remove(key); };
    };
    // docs changes the parsed documents before they are written, files changes the folder
    // afterwards, and a null entry means no change of that kind. logged is the text that must be
    // found in the log.
    struct Case {
        const char* what;
        Docs docs;
        std::function<void()> files;
        const char* logged;
    };
    const Case cases[] = {
        {"no animation document", nullptr, removeFile("Animation.json"), "Animation.json] missing"},
        {"no sprite map", nullptr, removeFile("spritemap.json"), "spritemap.json] missing"},
        {"no sheet", nullptr, removeFile("spritemap.png"), "spritemap.png] missing"},
        {"several sheets", nullptr, [] { ScratchRunDir::write(kFolder + "spritemap1.json", "{}"); },
         "Only Spritemaps made with Adobe Animate 2018 are supported"},
        {"not JSON", nullptr, [] { ScratchRunDir::write(kFolder + "Animation.json", "{\"ANIMATION\": "); },
         "does not parse"},
        {"no main timeline", [](rt::MapRef& a, rt::MapRef&) { a->remove("ANIMATION"); }, nullptr, "no \"ANIMATION\""},
        {"no symbol list", drop("SYMBOL_DICTIONARY", "Symbols"), nullptr, "\"Symbols\""},
        {"no layers", drop("SYMBOL_DICTIONARY.Symbols.1.TIMELINE", "LAYERS"), nullptr, "\"LAYERS\""},
        {"no keyframes", drop("ANIMATION.TIMELINE.LAYERS.0", "Frames"), nullptr, "\"Frames\""},
        {"no elements", drop("SYMBOL_DICTIONARY.Symbols.1.TIMELINE.LAYERS.0.Frames.1", "elements"), nullptr,
         "\"elements\""},
        {"no placement", drop("SYMBOL_DICTIONARY.Symbols.0.TIMELINE.LAYERS.0.Frames.0.elements.1.SYMBOL_Instance",
                              "Matrix3D"),
         nullptr, "\"Matrix3D\""},
        {"unknown sprite",
         [](rt::MapRef& a, rt::MapRef&) {
             // Renames the sprite in the animation only, so the name has no counterpart in the
             // sprite map.
             at(a, "SYMBOL_DICTIONARY.Symbols.1.TIMELINE.LAYERS.0.Frames.1.elements.0.ATLAS_SPRITE_instance")
                 .asMap()
                 ->set("name", "green");
         },
         nullptr, "bitmap \"green\" is not in the sprite map"},
        {"oversized sprite",
         [](rt::MapRef&, rt::MapRef& s) { at(s, "ATLAS.SPRITES.0.SPRITE").asMap()->set("w", 8193); }, nullptr,
         "larger than 8192"},
        {"oversized frame",
         [](rt::MapRef& a, rt::MapRef&) {
             // m00 is the horizontal scale. The six pixels of content become 12000 wide, beyond
             // the limit of 8192, although each sprite on its own is small enough.
             at(a, "ANIMATION.TIMELINE.LAYERS.1.Frames.0.elements.0.SYMBOL_Instance.Matrix3D").asMap()->set("m00", 2000);
         },
         nullptr, "a frame of \"idle\" is larger than 8192"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh copies, since the case before may have edited these in place.
        animation_ = fixtureDoc("Animation.json");
        spritemap_ = fixtureDoc("spritemap.json");
        if (c.docs) c.docs(animation_, spritemap_);
        // install() replaces only its own three files. Without this, the extra spritemap1.json of
        // one case would make the following ones fail for the wrong reason.
        std::filesystem::remove_all("mods/images/pose");
        install();
        if (c.files) c.files();
        // A sheet still cached from an earlier case could hide that its file is now missing or
        // changed.
        flixel::FlxG::bitmap->reset();
        Paths::reset();
        // A new capture for each case, so the count below covers this call alone.
        testsupport::LogCapture log;
        EXPECT_EQ(AtlasFrameMaker::construct("pose"), nullptr);
        EXPECT_EQ(log.count(c.logged), 1);
    }
}

TEST_F(AtlasFrameMakerTest, TheNoSmoothingFlagDrawsSpritesUnsmoothed) {
    // Inner shown at twice its size: smoothing blends the rotated sprite's green corner with the
    // blue above it.
    rt::MapRef matrix =
        at(animation_, "SYMBOL_DICTIONARY.Symbols.0.TIMELINE.LAYERS.0.Frames.0.elements.1.SYMBOL_Instance.Matrix3D").asMap();
    // m00 and m11 are the horizontal and vertical scale; the shift of (2, 1) stays as it was.
    matrix->set("m00", 2.0);
    matrix->set("m11", 2.0);
    install();
    auto smooth = AtlasFrameMaker::construct("pose");
    // The null label list leaves the choice of labels at its default, so index 2 is the same
    // picture in both collections.
    auto crisp = AtlasFrameMaker::construct("pose", rt::Value(), true);
    ASSERT_TRUE(smooth && crisp);
    auto corner = [](const flixel::FlxFramesCollectionRef& f) {
        // At normal size the green corner is the pixel (2, 2). Doubled from the shift (2, 1), it
        // covers x 2 to 3 and y 3 to 4, so (3, 3) is green but touches blue above and to the
        // right, where smoothing must mix the two.
        return channels(f->getByIndex(2)->parent->bitmap->getPixel32(3, 3));
    };
    EXPECT_EQ(corner(crisp).g, 255);
    EXPECT_EQ(corner(crisp).b, 0);
    // The limits only ask for a visible blend, as the exact mix depends on the filter.
    EXPECT_LT(corner(smooth).g, 250);
    EXPECT_GT(corner(smooth).b, 5);
}

TEST_F(AtlasFrameMakerTest, KeysDoNotLeadOutOfTheContentFolders) {
    // A complete export beside mods/ and assets/, reached only by climbing out of them.
    for (const char* file : {"Animation.json", "spritemap.json", "spritemap.png"})
        ScratchRunDir::copy(kFixture + file, std::string("outside/pose/") + file);
    testsupport::LogCapture log;
    // The first key climbs two levels, enough to leave mods/images, and the second climbs one. As
    // the export there is complete, a null result can't be put down to a missing file.
    for (const char* key : {"../../outside/pose", "../outside/pose"}) EXPECT_EQ(AtlasFrameMaker::construct(key), nullptr) << key;
}

TEST_F(AtlasFrameMakerTest, SeveralSheetsShowARedLineOnALiveGameplayScreen) {
    install();
    ScratchRunDir::write(kFolder + "spritemap1.json", "{}");
    auto screen = std::make_shared<PlayState>();
    // The screen is only constructed here, so the group that receives debug lines is supplied by
    // hand.
    screen->luaDebugGroup = std::make_shared<flixel::FlxTypedGroup<flixel::FlxBasic>>();
    // The message reaches the screen through this static, so it must be set before construct runs.
    PlayState::instance = screen;
    EXPECT_EQ(AtlasFrameMaker::construct("pose"), nullptr);
    // Cleared before the checks so that a failure leaves no screen behind for later tests; the
    // local pointer keeps the group alive.
    PlayState::instance = nullptr;
    using Line = std::pair<std::string, std::int32_t>;
    std::vector<Line> lines;
    // The cast gives null for members of other types and for empty slots, and those are skipped.
    for (const auto& member : screen->luaDebugGroup->members)
        if (auto line = std::dynamic_pointer_cast<DebugLuaText>(member)) lines.emplace_back(line->text.get(), line->color.get());
    // Exactly one line is expected, in opaque red as ARGB. The cast is needed because the colour
    // is kept as a signed 32-bit number, where 0xFFFF0000 reads as -65536.
    EXPECT_EQ(lines, (std::vector<Line>{{"Only Spritemaps made with Adobe Animate 2018 are supported",
                                         static_cast<std::int32_t>(0xFFFF0000u)}}));
}
