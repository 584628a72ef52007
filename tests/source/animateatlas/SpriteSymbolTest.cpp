/*
 * Checks how sprite symbols and their library turn an animation document into a tree of display
 * children. The helpers at the top assemble the document as JSON text from the inside out:
 * elements go into keyframes, keyframes into layers, layers into symbols, and symbols into a
 * parsed library. A test then creates a clip, sets a frame or feeds it time, and reads the result
 * back from the clip or its children. The expected numbers depend on the keyframe lengths written
 * in each test, so changing a timeline means working them out again.
 */
#include "source/animateatlas/displayobject/SpriteSymbol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/openfl/errors/Error.h"
#include "runtime/json/Json.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/reflect/ScriptError.h"
#include "source/animateatlas/HelperEnums.h"
#include "source/animateatlas/displayobject/SpriteAnimationLibrary.h"
#include "source/animateatlas/displayobject/SpriteMovieClip.h"
#include "tests/source/support/SongDataFixture.h"

using namespace animateatlas;
using namespace animateatlas::displayobject;

namespace {

// A layer of keyframes, each "index:duration[:label]" with its elements, as JSON text.
struct Key {
    // The index is the first frame the key covers and the duration is how many it covers, so {4,
    // 6} spans frames 4 to 9.
    int index, duration;
    // Null leaves the "name" member out of the JSON altogether, which is how a test gets a
    // keyframe without a label.
    const char* label = nullptr;
    // Raw JSON pasted between the brackets of the "elements" list. A key with several elements
    // needs the commas written by the caller, as in instance("A") + "," + instance("B").
    std::string elements = "";
};
std::string layer(std::initializer_list<Key> keys) {
    std::string out = R"({"Frames": [)";
    bool first = true;
    for (const auto& k : keys) {
        // The std::string wrapper is needed because the separator is a plain character pointer,
        // and two of those can't be added. The comma goes before an entry, so an empty list gives
        // valid JSON with no stray separator.
        out += (first ? "" : ",") + std::string(R"({"index": )") + std::to_string(k.index) +
               R"(, "duration": )" + std::to_string(k.duration) +
               (k.label ? std::string(R"(, "name": ")") + k.label + "\"" : "") + R"(, "elements": [)" + k.elements +
               "]}";
        first = false;
    }
    return out + "]}";
}
std::string symbol(const std::string& name, std::initializer_list<std::string> layers) {
    std::string out = R"({"SYMBOL_name": ")" + name + R"(", "TIMELINE": {"LAYERS": [)";
    bool first = true;
    // The comma operator makes both steps the body of the loop: the text is appended first, then
    // the flag is cleared, so only the first layer goes without a separator.
    for (const auto& l : layers) out += (first ? "" : ",") + l, first = false;
    return out + "]}}";
}
// An element placing [name] at the origin; [extra] adds keys ("firstFrame": 2, ...).
std::string instance(const std::string& name, const std::string& extra = "") {
    // The extra text lands inside the SYMBOL_Instance object, after the matrix, so it must be
    // complete "key": value pairs without a leading comma. The two closing braces end the instance
    // and then the element around it.
    return R"({"SYMBOL_Instance": {"SYMBOL_name": ")" + name + R"(", "Matrix3D": {"m00": 1, "m11": 1})" +
           (extra.empty() ? "" : ", " + extra) + "}}";
}
// Builds the library with a null sprite list and no sheet, which is enough for timeline tests; a
// test that needs bitmaps has to construct its own. The metadata argument is a whole member, such
// as "metadata": {"framerate": 30}, and an empty string leaves that member out.
std::shared_ptr<SpriteAnimationLibrary> library(const std::string& main, std::initializer_list<std::string> symbols = {},
                                                const std::string& metadata = "") {
    std::string doc = R"({"ANIMATION": )" + main + R"(, "SYMBOL_DICTIONARY": {"Symbols": [)";
    bool first = true;
    for (const auto& s : symbols) doc += (first ? "" : ",") + s, first = false;
    doc += "]}" + (metadata.empty() ? "" : ", " + metadata) + "}";
    auto parsed = rt::json::parse(doc);
    EXPECT_TRUE(parsed.ok()) << doc;
    return std::make_shared<SpriteAnimationLibrary>(parsed.value(), rt::Value());
}
SpriteSymbolRef childAt(const std::shared_ptr<openfl::DisplayObjectContainer>& c, int i) {
    // The cast gives null when the child is some other kind of display object, so a test that
    // isn't sure of the type should check before reading through it.
    return std::dynamic_pointer_cast<SpriteSymbol>(c->getChildAt(i));
}
// Turns the outcome of a call into text that can be compared. A wrong error type and a missing
// error get texts of their own, so a failed comparison shows which happened. Exceptions other than
// ScriptError pass through to the test runner.
std::string thrownMessage(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::ScriptError& e) {
        auto err = e.value().isObject() ? e.value().asObjectOf<openfl::ArgumentError>() : nullptr;
        return err ? err->message : "not an ArgumentError";
    }
    return "nothing thrown";
}

class SpriteSymbolTest : public testsupport::SongDataFixture {};

}  // namespace

TEST_F(SpriteSymbolTest, FramesWrapOrStopByLoopMode) {
    auto lib = library(symbol("Ten", {layer({{0, 10}})}));
    auto clip = lib->createAnimation();
    struct Case {
        const char* mode;
        int set, want;
    };
    // In a ten-frame loop, 23 leaves 3, while -1 and -21 both land on 9 because the remainder is
    // brought back into 0 to 9. "playonce" stops at 9 for 23 and also for -1. The smallest int
    // ends in 8, so its remainder is -8 and the frame is 2; negating that value first would
    // overflow.
    const Case cases[] = {{"loop", 23, 3},     {"loop", -1, 9},     {"loop", -21, 9},
                          {"playonce", 23, 9}, {"playonce", -1, 9}, {"singleframe", 12, 2},
                          {"loop", std::numeric_limits<int>::min(), 2}};
    for (const auto& c : cases) {
        // The mode goes in before the frame, because the case checks how the number is mapped
        // under that mode. One clip serves the whole table, so a case also starts from the frame
        // the previous one left.
        clip->set_loopMode(rt::Value(c.mode));
        clip->set_currentFrame(c.set);
        EXPECT_EQ(clip->get_currentFrame(), c.want) << c.mode << " " << c.set;
    }
    EXPECT_EQ(clip->get_numFrames(), 10);
    // A layer of keyframes at 0, 4 and 6 lasting 4, 2 and 3 is 9 frames long; no keyframes: 1.
    EXPECT_EQ(library(symbol("M", {layer({{0, 4}, {4, 2}, {6, 3}}), layer({{0, 2}})}))->createAnimation()->get_numFrames(), 9);
    EXPECT_EQ(library(symbol("M", {layer({})}))->createAnimation()->get_numFrames(), 1);
}

TEST_F(SpriteSymbolTest, GraphicInstancesFollowTheirParentByLoopMode) {
    const std::string child = symbol("Child", {layer({{0, 5}})});
    // The child has 5 frames, starts at 2 and is placed at parent frame 4. At parent frame 7 it is
    // 3 frames on, so "loop" shows (2 + 3) mod 5 = 0, "playonce" is held at 4 and "singleframe"
    // stays at 2.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"loop", {2, 3, 4, 0, 1, 2}}, {"singleframe", {2, 2, 2, 2, 2, 2}}, {"playonce", {2, 3, 4, 4, 4, 4}}};
    for (const auto& [mode, want] : cases) {
        const std::string placed = instance("Child", R"("firstFrame": 2, "loop": ")" + std::string(mode) + "\"");
        // The first key covers frames 0 to 3 and is empty, so the child exists only from frame 4
        // onwards.
        auto clip = library(symbol("Main", {layer({{0, 4}, {4, 6, nullptr, placed}})}), {child})->createAnimation();
        std::vector<int> shown;
        for (int f = 4; f <= 9; ++f) {
            clip->set_currentFrame(f);
            shown.push_back(childAt(clip->symbol, 0)->_currentFrame);
        }
        EXPECT_EQ(shown, want) << mode;
        // Before the keyframe the layer shows nothing.
        clip->set_currentFrame(1);
        EXPECT_EQ(clip->symbol->numChildren(), 0) << mode;
    }
}

TEST_F(SpriteSymbolTest, LabelsCoverTheirFramesAndWrapRound) {
    // "A" covers frames 0 to 7 and "B" frames 8 to 11, so the loop below tests both ends of both
    // ranges.
    auto clip = library(symbol("Main", {layer({{0, 8, "A"}, {8, 4, "B"}})}))->createAnimation();
    for (int f : {0, 7, 8, 11}) {
        clip->set_currentFrame(f);
        EXPECT_EQ(clip->get_currentLabel(), rt::Value(f < 8 ? "A" : "B")) << f;
    }
    // "B" is the last label, so the one after it is the first label of the timeline.
    EXPECT_EQ(clip->symbol->getNextLabel(rt::Value("B")), rt::Value("A"));
    EXPECT_EQ(clip->symbol->getNextLabel(rt::Value("A")), rt::Value("B"));
    EXPECT_EQ(clip->getFrame("Nope"), -1);
    clip->set_currentLabel("B");
    EXPECT_EQ(clip->get_currentFrame(), 8);
    // This agrees with the -1 that getFrame gives for an unknown name: in a looping clip of 12
    // frames, -1 wraps to 11.
    clip->set_currentLabel("Nope");  // no such label: the last frame
    EXPECT_EQ(clip->get_currentFrame(), 11);

    // Frame 3 comes before the only label. The lookup then wraps round to the last label of the
    // timeline and gives "B" instead of null.
    auto onlyB = library(symbol("Main", {layer({{0, 8}, {8, 4, "B"}})}))->createAnimation();
    onlyB->set_currentFrame(3);
    EXPECT_EQ(onlyB->get_currentLabel(), rt::Value("B"));
    // With no labels at all there is nothing to wrap to, and both lookups give null.
    auto none = library(symbol("Main", {layer({{0, 3}})}))->createAnimation();
    EXPECT_TRUE(none->get_currentLabel().isNull());
    EXPECT_TRUE(none->symbol->getNextLabel().isNull());
}

TEST_F(SpriteSymbolTest, SwappedInstancesComeFromTheirPools) {
    const std::string a = symbol("A", {layer({{0, 1}})}), b = symbol("B", {layer({{0, 1}})});
    // The second key swaps the two instances and the third repeats the second, so one step tests
    // the exchange and the next tests that nothing changes.
    auto lib = library(symbol("Main", {layer({{0, 1, nullptr, instance("A") + "," + instance("B")},
                                              {1, 1, nullptr, instance("B") + "," + instance("A")},
                                              {2, 1, nullptr, instance("B") + "," + instance("A")}})}),
                       {a, b});
    auto clip = lib->createAnimation();
    clip->set_currentFrame(0);
    auto formerA = childAt(clip->symbol, 0), formerB = childAt(clip->symbol, 1);
    clip->set_currentFrame(1);
    // Position 0 is filled first: A goes back to its pool and B is wanted, but the old B still
    // stands at position 1, so a new one is made. Position 1 then gives up the old B and takes A
    // back from its pool. That is why A is the same object and B is not.
    EXPECT_EQ(childAt(clip->symbol, 1), formerA);
    EXPECT_EQ(childAt(clip->symbol, 0)->_symbolName, "B");
    EXPECT_NE(childAt(clip->symbol, 0), formerB);
    // The pool holds just the displaced B; the B on display is not in it while it is in use.
    EXPECT_EQ(lib->getSymbolPool("B"), (std::vector<SpriteSymbolRef>{formerB}));
    // The same symbol at the same position stays the same child.
    auto keptB = childAt(clip->symbol, 0);
    clip->set_currentFrame(2);
    EXPECT_EQ(childAt(clip->symbol, 0), keptB);
    EXPECT_EQ(childAt(clip->symbol, 1), formerA);
}

TEST_F(SpriteSymbolTest, ASymbolThatContainsItselfComposesOnce) {
    // Loop holds itself (directly, and through Via); only Leaf instances are placed.
    const std::string loop = symbol("Loop", {layer({{0, 1, nullptr, instance("Loop") + "," + instance("Via") + "," + instance("Leaf")}})});
    const std::string via = symbol("Via", {layer({{0, 1, nullptr, instance("Loop") + "," + instance("Leaf")}})});
    auto clip = library(loop, {via, symbol("Leaf", {layer({{0, 1}})})})->createAnimation();
    clip->set_currentFrame(0);
    // Loop lists three elements but has two children. The reference to itself is skipped and
    // leaves no gap, so Via moves up to index 0.
    ASSERT_EQ(clip->symbol->numChildren(), 2);
    EXPECT_EQ(childAt(clip->symbol, 0)->_symbolName, "Via");
    EXPECT_EQ(childAt(clip->symbol, 1)->_symbolName, "Leaf");
    // Inside Via the reference to Loop is skipped as well, since Loop is already being composed
    // further up; only its Leaf remains.
    EXPECT_EQ(childAt(clip->symbol, 0)->numChildren(), 1);
}

TEST_F(SpriteSymbolTest, MovieClipStepsAtItsFrameRate) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case {
        // Empty leaves the clip at the rate of its library, which is 24 here because the document
        // has no metadata.
        std::optional<double> rate;
        std::vector<int> dts;
        int frame;
    };
    // At 24 frames a second a frame lasts about 41.67 ms. So 41 ms moves nothing, one more ms
    // completes the frame, and 100 ms gives two. Going back 50 ms is one whole frame, from 0 round
    // to 9. A rate of zero, below zero, NaN or infinity leaves the clip still even after 100
    // seconds.
    const Case cases[] = {
        {std::nullopt, {41}, 0}, {std::nullopt, {41, 1}, 1}, {std::nullopt, {100}, 2}, {std::nullopt, {-50}, 9},
        {10, {250}, 2},          {0, {100000}, 0},           {-5, {100000}, 0},       {nan, {100000}, 0},
        {inf, {100000}, 0},
    };
    for (const auto& c : cases) {
        auto clip = library(symbol("Ten", {layer({{0, 10}})}))->createAnimation();
        if (c.rate) clip->set_framerate(*c.rate);
        // The updates go to the same clip, so time left over from one call has to count towards
        // the next.
        for (int dt : c.dts) clip->update(dt);
        EXPECT_EQ(clip->get_currentFrame(), c.frame) << (c.rate ? *c.rate : 24) << " fps";
    }
    // At a billion frames a second one call steps a thousand frames (1000 mod 7), not 10^8.
    auto fast = library(symbol("Seven", {layer({{0, 7}})}))->createAnimation();
    fast->set_framerate(1e9);
    fast->update(100);
    EXPECT_EQ(fast->get_currentFrame(), 1000 % 7);
    // The time that was not played is dropped. If it were kept, the next calls would go on working
    // through the backlog.
    EXPECT_LT(fast->frameElapsed, 1e-6);

    // A clip whose main timeline is a single frame still steps its nested movie clips.
    auto nested = library(symbol("Main", {layer({{0, 1, nullptr, instance("Ten", R"("symbolType": "movieclip")")}})}),
                          {symbol("Ten", {layer({{0, 10}})})})
                      ->createAnimation();
    // "singleframe" holds the outer timeline, so any movement has to come from the nested clip:
    // 100 ms at 24 frames a second takes it to frame 2.
    nested->set_loopMode(rt::Value("singleframe"));
    nested->set_currentFrame(0);
    nested->update(100);
    EXPECT_EQ(childAt(nested->symbol, 0)->_currentFrame, 2);
}

TEST_F(SpriteSymbolTest, LibraryReadsAndNormalisesTheDocument) {
    // Zero, negative and absent rates all fall back to 24; only the positive one is taken as
    // written.
    const std::pair<std::string, double> rates[] = {{R"("metadata": {"framerate": 30})", 30},
                                                    {R"("metadata": {"framerate": 0})", 24},
                                                    {R"("metadata": {"framerate": -5})", 24},
                                                    {R"("metadata": {})", 24},
                                                    {"", 24}};
    for (const auto& [metadata, rate] : rates)
        EXPECT_EQ(library(symbol("M", {}), {}, metadata)->frameRate, rate) << metadata;

    // Layers are reversed once (bottom first) and the flag stops a second reversal.
    auto lib = library(symbol("M", {R"({"Layer_name": "top", "Frames": []})", R"({"Layer_name": "bottom", "Frames": []})"}),
                       {symbol("b", {}), symbol("A", {}), symbol("c", {}), symbol("___atlas_sprite___", {layer({{0, 1}})})});
    // The document lists "top" first, so "bottom" at index 0 is the result of one reversal. A
    // second one would bring "top" back and turn the stacking order upside down.
    auto layers = lib->getSymbolData("M")->get("TIMELINE").asMap()->get("LAYERS").asArray();
    EXPECT_EQ(rt::toText(layers->at(0).asMap()->get("Layer_name")), "bottom");
    SpriteAnimationLibrary::preprocessSymbolData(lib->getSymbolData("M"));
    EXPECT_EQ(rt::toText(layers->at(0).asMap()->get("Layer_name")), "bottom");
    // The pseudo-symbol replaces a file's symbol of its name.
    EXPECT_EQ(lib->getSymbolData("___atlas_sprite___")->get("TIMELINE").asMap()->get("LAYERS").asArray()->size(), 0u);
    // The order ignores case, since a plain byte comparison would put "M" before "b". The
    // pseudo-symbol is left out of the list, and the main symbol is included.
    EXPECT_EQ(lib->getAnimationNames(), (std::vector<std::string>{"A", "b", "c", "M"}));
    EXPECT_EQ(lib->getAnimationNames("b"), (std::vector<std::string>{"b"}));

    EXPECT_EQ(thrownMessage([&] { lib->createAnimation(false, rt::Value("Nope")); }), "Symbol not found: Nope");
    auto clip = lib->createAnimation();
    EXPECT_EQ(thrownMessage([&] { clip->set_type(rt::Value("Graphic")); }), "Invalid symbol type: Graphic");
    EXPECT_EQ(thrownMessage([&] { clip->set_loopMode(rt::Value("once")); }), "Invalid loop mode: once");
    // The rejected mode has not overwritten the old one, so a caller that catches the error still
    // has a working clip.
    EXPECT_EQ(clip->get_loopMode(), "loop");
    for (const char* v : {"loop", "playonce", "singleframe"}) EXPECT_TRUE(LoopMode::isValid(rt::Value(v))) << v;
    // The check is case-sensitive, does not accept a symbol type as a loop mode, and gives false
    // for null instead of throwing.
    for (const rt::Value& v : {rt::Value("Loop"), rt::Value("graphic"), rt::Value()}) EXPECT_FALSE(LoopMode::isValid(v));
    for (const char* v : {"graphic", "movieclip", "button"}) EXPECT_TRUE(SymbolType::isValid(rt::Value(v))) << v;
    EXPECT_FALSE(SymbolType::isValid(rt::Value("loop")));
}

TEST_F(SpriteSymbolTest, ElementsSetPlacementSpriteAndColour) {
    // The red multiplier is spelled with a capital R here, while the red offset and the green
    // multiplier start in lower case. These are the spellings that are read; the second element
    // uses "redMultiplier" and its colour stays unchanged.
    const std::string tall = R"({"SYMBOL_Instance": {"SYMBOL_name": "___atlas_sprite___", "Matrix3D": {"m00": 1, "m11": 1},
        "bitmap": {"name": "tall", "Position": {"x": 10, "y": 20}},
        "color": {"RedMultiplier": 0.5, "redOffset": 20, "greenMultiplier": 0.25}}})";
    const std::string unknown = R"({"SYMBOL_Instance": {"SYMBOL_name": "Nowhere", "Matrix3D": {"m00": 1, "m11": 1, "m30": 5},
        "bitmap": {"name": "missing"}, "color": {"redMultiplier": 0.5}}})";
    auto doc = rt::json::parse(R"({"ANIMATION": )" + symbol("Main", {layer({{0, 1, nullptr, tall + "," + unknown}})}) +
                               R"(, "SYMBOL_DICTIONARY": {"Symbols": []}})");
    auto sprites = rt::json::parse(R"({"ATLAS": {"SPRITES": [{"SPRITE": {"name": "tall", "x": 0, "y": 0, "w": 40, "h": 90, "rotated": true}}]}})");
    auto sheet = std::make_shared<openfl::BitmapData>(100, 100, true, 0xFF00FF00u);
    // Built by hand because the library helper passes no sprite list or sheet, and without them
    // there would be no bitmap to place.
    auto lib = std::make_shared<SpriteAnimationLibrary>(doc.value(), sprites.value(), sheet);
    auto clip = lib->createAnimation();
    clip->set_currentFrame(0);

    // A rotated 40 x 90 region stands upright as 90 x 40 from its Position.
    auto shown = childAt(clip->symbol, 0);
    ASSERT_TRUE(shown && shown->_bitmap);
    EXPECT_EQ(shown->_bitmap->bitmapData->width(), 40);
    EXPECT_EQ(shown->_bitmap->bitmapData->height(), 90);
    // Turning by -90 maps (x, y) to (y, -x), so the 40 x 90 bitmap covers 0 to 90 across and -40
    // to 0 down. Adding its width of 40 to the Position's y of 20 gives 60, and the picture then
    // spans 20 to 60.
    EXPECT_EQ(shown->_bitmap->rotation, -90);
    EXPECT_EQ(shown->_bitmap->y, 60);
    auto bounds = shown->getBounds(shown);
    // A tolerance is used because the bounds come out of a rotation, where sines and cosines leave
    // tiny rounding errors.
    EXPECT_NEAR(bounds->x, 10, 1e-9);
    EXPECT_NEAR(bounds->y, 20, 1e-9);
    EXPECT_NEAR(bounds->width, 90, 1e-9);
    EXPECT_NEAR(bounds->height, 40, 1e-9);
    auto colour = shown->getColorTransform();
    EXPECT_EQ(colour->redMultiplier, 0.5);
    EXPECT_EQ(colour->redOffset, 20);
    EXPECT_EQ(colour->greenMultiplier, 0.25);
    EXPECT_EQ(colour->blueMultiplier, 1);

    // An unknown symbol shows the pseudo-symbol, and an unknown sprite shows nothing; a key in
    // the wrong case is not read.
    auto empty = childAt(clip->symbol, 1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->_symbolName, "___atlas_sprite___");
    EXPECT_EQ(empty->numChildren(), 0);
    // The placement still applies to the substitute: m30 of the matrix is its x.
    EXPECT_EQ(empty->x, 5);
    EXPECT_EQ(empty->getColorTransform()->redMultiplier, 1);
}

TEST_F(SpriteSymbolTest, MembersThatCompositionReadsThroughAreReadOnlyByName) {
    auto clip = library(symbol("Main", {layer({{0, 3, nullptr, instance("___atlas_sprite___")}})}))->createAnimation();
    const rt::Value symbolValue(clip->symbol);
    // Setting these by name must report failure and not store the null, since composing a frame
    // reads through them.
    for (const char* name : {"_numFrames", "_numLayers", "_tempRect", "_zeroPoint"})
        EXPECT_FALSE(rt::setField(symbolValue, name, rt::Value())) << name;
    // By contrast, this name goes through the frame rule: 4 in a three-frame loop becomes 1, and
    // the clip reports the frame of its symbol.
    EXPECT_TRUE(rt::setField(symbolValue, "currentFrame", rt::Value(4)));
    EXPECT_EQ(clip->get_currentFrame(), 1);
}
