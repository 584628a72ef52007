#include "source/widgets/Alphabet.h"

#include <cmath>

#include "platform/flixel/FlxState.h"
#include "platform/flixel/system/GameHost.h"
#include "runtime/reflect/Reflect.h"
#include "tests/source/support/MenuTextFixture.h"

// Letter atlas sizes (see LetterAtlas.h): a 30 × 40, b 20 × 50, bold a 40, bold b 44, "_" 24.
using AlphabetTest = testsupport::MenuTextFixture;

namespace {
std::vector<double> xs(const Alphabet& t) {
    std::vector<double> out;
    for (const auto& l : t.letters) out.push_back(l->x);
    return out;
}
// Left edge of a glyph as drawn (the draw offset is subtracted from the position).
double drawnLeft(const AlphaCharacter& l) { return l.x - l.offset->x; }
}  // namespace

TEST_F(AlphabetTest, BoldUnlessToldOtherwise) {
    EXPECT_TRUE(Alphabet(0, 0, "Hi").bold);
    EXPECT_FALSE(Alphabet(0, 0, "Hi", false).bold);
    EXPECT_EQ(Alphabet(0, 0, "Hi").letters.at(0)->animation->name(), "question bold");
}

TEST_F(AlphabetTest, LaysOutGlyphsAlongTheRow) {
    struct Case {
        const char* text;
        bool bold;
        std::vector<double> x;
    };
    const Case cases[] = {
        {"ab", false, {0, 32}},               // width of a + gap 2
        {"ab", true, {0, 40}},                // no gap in bold
        {"a  b", false, {0, 88}},             // two spaces add 56
        {"a\u00E9b", false, {0, 32}},         // a character outside the table takes no room
        {"a_b", true, {0, 68}},               // bold "_" is a space
        {"a_b", false, {0, 32, 58}},          // normal "_" is a glyph
        {"a,", false, {0, 32}},               // comma: no x shift
        {"a \nb", false, {0, 28}},            // spaces before a line break still count
        {"  a", false, {56}},                 // leading spaces
    };
    for (const auto& c : cases) {
        Alphabet text(0, 0, c.text, c.bold);
        EXPECT_EQ(xs(text), c.x) << c.text << " bold " << c.bold;
    }
}

TEST_F(AlphabetTest, RowsAndLineBreaks) {
    struct Case {
        const char* in;
        const char* stored;
        int rows;
    };
    const Case cases[] = {{"a\\nb", "a\nb", 2}, {"a\n", "a\n", 2}, {"", "", 0}, {"\n\n", "\n\n", 2}, {"ab", "ab", 1}};
    for (const auto& c : cases) {
        Alphabet text(0, 0, c.in, false);
        EXPECT_EQ(text.text.get(), c.stored) << c.in;
        EXPECT_EQ(text.rows, c.rows) << c.in;
    }
    Alphabet two(10, 20, "a\\nb", false);
    ASSERT_EQ(two.letters.size(), 2u);
    EXPECT_EQ(two.letters[1]->row, 1);
    EXPECT_DOUBLE_EQ(two.letters[1]->x, 10);
    EXPECT_DOUBLE_EQ(two.letters[1]->y, 20 + Alphabet::Y_PER_ROW);
}

TEST_F(AlphabetTest, NormalTextWrapsAtTheFirstSpacePastTheLimit) {
    // "a a a ...": glyph k starts at 60 k until 60 k reaches 832 (k = 14) and wraps.
    std::string words;
    for (int i = 0; i < 20; ++i) words += i ? " a" : "a";
    Alphabet normal(0, 0, words, false);
    ASSERT_EQ(normal.letters.size(), 20u);
    EXPECT_EQ(normal.letters[13]->row, 0);
    EXPECT_DOUBLE_EQ(normal.letters[13]->x, 780);
    EXPECT_EQ(normal.letters[14]->row, 1);
    EXPECT_DOUBLE_EQ(normal.letters[14]->x, 0);
    EXPECT_EQ(normal.rows, 2);
    EXPECT_DOUBLE_EQ(normal.letters[0]->rowWidth, 812);

    Alphabet bold(0, 0, words, true);
    EXPECT_EQ(bold.rows, 1);
    // A single long word is never broken.
    Alphabet word(0, 0, std::string(40, 'a'), false);
    EXPECT_EQ(word.rows, 1);
    EXPECT_DOUBLE_EQ(word.letters.back()->x, 39 * 32);
}

TEST_F(AlphabetTest, AlignsEachRowByItsOwnWidth) {
    struct Case {
        Alignment align;
        bool bold;
        double lastRight;  // right edge of "b" as drawn, relative to the text's x
    };
    const Case cases[] = {{Alignment::LEFT, false, 52},
                          {Alignment::CENTERED, false, 52 - 27},
                          {Alignment::RIGHT, false, -2},  // the row width includes the gap after b
                          {Alignment::RIGHT, true, 0}};
    for (const auto& c : cases) {
        Alphabet text(100, 0, "ab\na", c.bold);
        text.alignment = c.align;
        const auto& b = *text.letters[1];
        EXPECT_DOUBLE_EQ(drawnLeft(b) + b.width - 100, c.lastRight) << static_cast<int>(c.align) << c.bold;
        // The second row ("a") has its own width.
        const auto& a2 = *text.letters[2];
        const double shift = c.align == Alignment::LEFT ? 0 : c.align == Alignment::RIGHT ? a2.rowWidth : a2.rowWidth / 2;
        EXPECT_DOUBLE_EQ(a2.alignOffset, shift);
    }
    // Realigning replaces the shift instead of adding to it.
    Alphabet text(0, 0, "ab", false);
    text.alignment = Alignment::RIGHT;
    text.alignment = Alignment::RIGHT;
    text.alignment = Alignment::LEFT;
    EXPECT_DOUBLE_EQ(text.letters[1]->offset->x, 0);
}

TEST_F(AlphabetTest, AlignmentFromText) {
    const std::pair<const char*, Alignment> cases[] = {{"  CENTER ", Alignment::CENTERED},
                                                       {"centered", Alignment::CENTERED},
                                                       {"Right", Alignment::RIGHT},
                                                       {"middle", Alignment::LEFT},
                                                       {"", Alignment::LEFT}};
    for (const auto& [name, want] : cases) {
        Alphabet text(0, 0, "ab", false);
        text.alignment = Alignment::RIGHT;
        text.setAlignmentFromString(name);
        EXPECT_EQ(text.alignment.get(), want) << name;
        EXPECT_DOUBLE_EQ(text.letters[0]->alignOffset, want == Alignment::LEFT ? 0 : want == Alignment::RIGHT ? 54 : 27);
    }
}

TEST_F(AlphabetTest, ScalingMovesGlyphsTowardsTheWorldOrigin) {
    Alphabet text(75, 40, "ab", false);
    text.scaleX = 0.6;
    text.scaleY = 0.6;
    const auto& a = *text.letters[0];
    EXPECT_DOUBLE_EQ(a.x, 45);
    EXPECT_DOUBLE_EQ(a.y, 24);
    EXPECT_DOUBLE_EQ(a.scale->x, 0.6);
    EXPECT_DOUBLE_EQ(a.width, 18);
    EXPECT_DOUBLE_EQ(a.height, 24);
    // Hit box reset then the baseline shift once: -(110 - 24).
    EXPECT_DOUBLE_EQ(a.offset->y, 0.5 * (40 - 24) - 86);
    EXPECT_DOUBLE_EQ(text.letters[1]->x, 0.6 * 107);
    // The same value again changes nothing.
    text.scaleY = 0.6;
    EXPECT_DOUBLE_EQ(a.offset->y, 0.5 * (40 - 24) - 86);
}

TEST_F(AlphabetTest, LayoutAtScaleSpacesByScale) {
    Alphabet text(0, 0, "", false);
    text.scaleX = 0.5;
    text.scaleY = 0.5;
    text.text = std::string("a b\nb");
    ASSERT_EQ(text.letters.size(), 3u);
    EXPECT_DOUBLE_EQ(text.letters[0]->width, 15);
    EXPECT_DOUBLE_EQ(text.letters[1]->x, 15 + 1 + 14);
    EXPECT_DOUBLE_EQ(text.letters[2]->y, 0.5 * Alphabet::Y_PER_ROW);
    EXPECT_DOUBLE_EQ(text.letters[2]->spawnScale->x, 0.5);
}

TEST_F(AlphabetTest, NewTextReplacesTheGlyphs) {
    Alphabet text(0, 0, "ab", false);
    auto old = text.letters[0];
    text.text = std::string("b");
    EXPECT_TRUE(old->isDestroyed());
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(text.letters.size(), 1u);
    EXPECT_EQ(text.length(), 1);
    EXPECT_EQ(text.letters[0]->parent(), &text);
}

TEST_F(AlphabetTest, MenuRowSnapsToItsSlot) {
    Alphabet row(10, 20, "ab", true);
    row.isMenuItem = true;
    row.targetY = 2;
    row.snapToPosition();
    EXPECT_DOUBLE_EQ(row.x, 50);
    EXPECT_DOUBLE_EQ(row.y, 332);
    EXPECT_DOUBLE_EQ(row.letters[1]->x, 90);
    row.changeX = false;
    row.targetY = -1;
    row.snapToPosition();
    EXPECT_DOUBLE_EQ(row.x, 50);
    EXPECT_DOUBLE_EQ(row.y, 20 - 156);
}

TEST_F(AlphabetTest, MenuRowsGlideOnTheSteppedClock) {
    auto screen = std::make_shared<flixel::FlxState>();
    flixel::GameHost host(lime::EngineOptions::headless(), [screen] { return screen; });
    auto row = std::make_shared<Alphabet>(0, 100, "ab", true);
    row->isMenuItem = true;
    row->snapToPosition();
    auto centred = std::make_shared<Alphabet>(0, 100, "ab", true);
    centred->isMenuItem = centred->isMenuItemCenter = true;
    screen->add(row);
    screen->add(centred);
    host.step();
    row->targetY = 1;
    centred->targetY = 1;
    const int frames = 10;
    host.run(frames);
    // Each 1/60 s frame covers 0.16 of the remaining way.
    const double left = std::pow(1 - 0.16, frames);
    EXPECT_NEAR(row->x, 20 * (1 - left), 1e-9);
    EXPECT_NEAR(row->y, 100 + 156 * (1 - left), 1e-9);
    EXPECT_NEAR(centred->y, 100 + 156 * (1 - left), 1e-9);
    EXPECT_NEAR(centred->x, (1280 - 84) / 2.0, 1e-9);
}

TEST_F(AlphabetTest, SettersRunOnWritesByName) {
    auto made = rt::createInstance("Alphabet", std::vector<rt::Value>{rt::Value(0.0), rt::Value(0.0), rt::Value("ab")});
    ASSERT_TRUE(made.ok());
    EXPECT_TRUE(rt::getField(made.value, "bold").asBool());
    ASSERT_TRUE(rt::setField(made.value, "text", rt::Value("a\\nb")));
    EXPECT_EQ(rt::getField(made.value, "rows").asInt(), 2);
    const rt::EnumInfo* align = rt::resolveEnum("Alignment");
    ASSERT_TRUE(align);
    auto right = rt::createEnum(align, "RIGHT", std::vector<rt::Value>{});
    ASSERT_TRUE(right.ok());
    ASSERT_TRUE(rt::setField(made.value, "alignment", right.value));
    auto text = made.value.asObjectOf<Alphabet>();
    EXPECT_DOUBLE_EQ(text->letters[0]->alignOffset, 40);
    ASSERT_TRUE(rt::setField(made.value, "scaleX", rt::Value(2.0)));
    EXPECT_DOUBLE_EQ(text->letters[0]->scale->x, 2);
    // Y_PER_ROW is read at every layout.
    const rt::ClassInfo* cls = rt::resolveClass("Alphabet");
    ASSERT_TRUE(rt::setStatic(cls, "Y_PER_ROW", rt::Value(100.0)));
    rt::setField(made.value, "text", rt::Value("a\nb"));
    EXPECT_DOUBLE_EQ(text->letters[1]->y, 100);
    rt::setStatic(cls, "Y_PER_ROW", rt::Value(85.0));
}

// Scripts reach the glyph list and the layout steps by name: empty entries are skipped, and a
// glyph naming a row the new layout does not have gets an empty row width.
TEST_F(AlphabetTest, GlyphListChangedByNameStaysUsable) {
    auto made = rt::createInstance("Alphabet", std::vector<rt::Value>{rt::Value(0.0), rt::Value(0.0), rt::Value("a\nb\na")});
    ASSERT_TRUE(made.ok());
    auto text = made.value.asObjectOf<Alphabet>();
    ASSERT_EQ(text->letters.size(), 3u);
    ASSERT_EQ(text->letters[2]->row, 2);
    // A second layout on top of the first: the old third-row glyph is kept.
    ASSERT_TRUE(rt::callMethod(made.value, "createLetters", std::vector<rt::Value>{rt::Value("b")}).ok());
    ASSERT_EQ(text->letters.size(), 4u);
    EXPECT_DOUBLE_EQ(text->letters[2]->rowWidth, 0);
    EXPECT_GT(text->letters[3]->rowWidth, 0);
    text->letters[0]->row = -5;
    ASSERT_TRUE(rt::callMethod(made.value, "createLetters", std::vector<rt::Value>{rt::Value("a")}).ok());
    EXPECT_DOUBLE_EQ(text->letters[0]->rowWidth, 0);

    auto list = rt::getField(made.value, "letters");
    ASSERT_TRUE(list.isArray());
    list.asArray()->push_back(rt::Value());
    ASSERT_TRUE(rt::setField(made.value, "letters", list));
    ASSERT_FALSE(text->letters.back());
    ASSERT_TRUE(rt::setField(made.value, "alignment", rt::getField(made.value, "alignment")));
    ASSERT_TRUE(rt::setField(made.value, "scaleX", rt::Value(2.0)));
    ASSERT_TRUE(rt::setField(made.value, "scaleY", rt::Value(2.0)));
    ASSERT_TRUE(rt::setField(made.value, "text", rt::Value("ab")));
    EXPECT_EQ(text->letters.size(), 2u);
}

// A glyph that outlives its text (taken out of letters by a script, which so keeps the text
// from detaching it) no longer names it as its parent, and takes scale 1 on a new picture.
TEST_F(AlphabetTest, GlyphOutlivingItsTextHasNoParent) {
    auto text = std::make_shared<Alphabet>(0, 0, "ab");
    text->scaleX = 2;
    AlphaCharacterRef glyph = text->letters.at(0);
    ASSERT_EQ(glyph->parent(), text.get());
    text->letters.clear();
    text.reset();
    EXPECT_EQ(glyph->parent(), nullptr);
    glyph->image = std::string("alphabet");
    EXPECT_DOUBLE_EQ(glyph->scale->x, 1);
}
