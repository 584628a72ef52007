/*
 * Builds FlxText objects and checks what they measure, lay out and draw. After a write it is
 * enough to read width, layout() or textBitmap(): the text brings itself up to date, so most tests
 * need no game, and only the sprite frame test steps a GameHost. Positions and line counts come
 * from layout(), while colours are checked by passing the picture to inkOf with a test for the
 * pixels that count. Many expectations compare two texts or use the layout's own numbers, so they
 * do not rest on the exact metrics of a font.
 */
#include "platform/flixel/text/FlxText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/openfl/text/FontFace.h"
#include "platform/openfl/text/FontLibrary.h"
#include "runtime/reflect/Reflect.h"
#include "tests/platform/support/Ink.h"

using flixel::FlxText;
using flixel::FlxTextBorderStyle;
using texttest::inkOf;

namespace {

// A fieldWidth of 0 means automatic width. Mind the order: FlxText takes the field width before
// the text, this helper takes it last.
std::shared_ptr<FlxText> makeText(const std::string& text, int size = 16, double fieldWidth = 0) {
    return std::make_shared<FlxText>(0, 0, fieldWidth, text, size);
}

}  // namespace

TEST(FlxText, MeasuredSizeGrowsWithTextAndSize) {
    auto a8 = makeText("a", 8), aaaa8 = makeText("aaaa", 8), aaaa16 = makeText("aaaa", 16), empty = makeText("", 8);
    EXPECT_GT(aaaa8->width, a8->width);
    EXPECT_GT(aaaa16->width, aaaa8->width);
    EXPECT_GT(aaaa16->height, aaaa8->height);
    // At one size the height depends on the number of lines, not on how much stands in them.
    EXPECT_DOUBLE_EQ(a8->height, aaaa8->height);
    // Width = widest line + 2-pixel gutters; height = lines × line height + gutters.
    const auto& lay = aaaa16->layout();
    EXPECT_DOUBLE_EQ(aaaa16->width, lay.textWidth + 4);
    EXPECT_DOUBLE_EQ(aaaa16->height, lay.lineHeight + 4);
    // An empty text has no width beyond the two gutters, yet keeps the height of one line.
    EXPECT_DOUBLE_EQ(empty->width, 4);
    EXPECT_DOUBLE_EQ(empty->height, empty->layout().lineHeight + 4);
    EXPECT_EQ(aaaa16->frameWidth, static_cast<int>(aaaa16->width));
}

TEST(FlxText, LinesBreakAtNewlinesAndWrapAtTheFieldWidth) {
    struct Case {
        const char* text;
        double fieldWidth;
        std::size_t lines;
    };
    // "\r\n" has to count as a single break, so a, b, c and d make 4 lines, not 5. A newline at
    // the very end opens one more line: "a\n\nb\n" is a, empty, b, empty.
    const Case cases[] = {
        {"one two three four", 0, 1},       // automatic width never wraps
        {"one two three four", 1000, 1},
        {"one two three four", 60, 4},      // each word alone on a line
        {"a\nb\r\nc\rd", 0, 4},             // every newline form
        {"a\n\nb\n", 0, 4},                 // empty lines count
        {"abcdefghijklmnopqrstuvwxyz", 40, 0},  // 0: a long word breaks, checked below
    };
    for (const auto& c : cases) {
        auto t = makeText(c.text, 16, c.fieldWidth);
        const auto& lay = t->layout();
        // A case with 0 lines gives no exact number, because where a long word breaks depends on
        // the glyph widths. It must take at least 3 lines.
        if (c.lines) EXPECT_EQ(lay.lines.size(), c.lines) << c.text << " @" << c.fieldWidth;
        else EXPECT_GT(lay.lines.size(), 2u) << c.text;
        // A fixed field reports its own width whatever the text needs. Lines get that width less
        // both gutters, so a field of 60 leaves them 56.
        if (c.fieldWidth > 0) {
            EXPECT_DOUBLE_EQ(t->width, c.fieldWidth) << c.text;
            for (const auto& line : lay.lines) EXPECT_LE(line.width, c.fieldWidth - 4) << c.text;
        }
        EXPECT_DOUBLE_EQ(t->height, static_cast<double>(lay.lines.size() * lay.lineHeight + 4)) << c.text;
    }
    // Wrapping keeps every character but the spaces at the breaks.
    auto t = makeText("one two three four", 16, 60);
    std::size_t glyphs = 0;
    for (const auto& line : t->layout().lines) glyphs += line.glyphs.size();
    // The words have 3 + 3 + 5 + 4 = 15 letters, and the three spaces at the breaks leave no
    // glyph.
    EXPECT_EQ(glyphs, 15u);
}

TEST(FlxText, AlignmentShiftsTheGlyphColumns) {
    int left = 0, center = 0, right = 0;
    // The pointers collect the left edge of the ink for each alignment, so the three can be
    // compared once the loop is done.
    const std::pair<const char*, int*> aligns[] = {{"left", &left}, {"center", &center}, {"right", &right}};
    for (auto [name, out] : aligns) {
        auto t = makeText("Ab", 16, 200);
        t->alignment = name;
        auto ink = inkOf(*t->textBitmap());
        ASSERT_FALSE(ink.empty()) << name;
        *out = ink.minX;
        if (std::string(name) == "right") {
            // The ink must end within 3 pixels of the right gutter, at 195 or beyond. The slack
            // covers the blank edge a glyph may have inside its own width.
            EXPECT_GE(ink.maxX, 200 - 2 - 3);
        }
        if (std::string(name) == "left") {
            EXPECT_LE(ink.minX, 2 + 2);
        }
    }
    // "Ab" is far narrower than the field, so much of the 196 usable pixels is free. Centring puts
    // half of the free space before the text and right alignment all of it, hence steps of more
    // than 50 pixels.
    EXPECT_LT(left + 50, center);
    EXPECT_LT(center + 50, right);
    // Automatic width aligns within the widest line.
    auto t = makeText("wide line\nx", 16);
    t->alignment = "right";
    const auto& lines = t->layout().lines;
    // With no fixed field the widest line sets the room, so the short line must end where the wide
    // one ends.
    EXPECT_EQ(lines[1].x + lines[1].width, lines[0].x + lines[0].width);
}

TEST(FlxText, TabsAdvanceToStopsOfFourSpaces) {
    auto space = makeText(" ", 16);
    int spaceWidth = space->layout().textWidth;
    // With a space of width 0 every tab stop would be at 0 and the position checks below would
    // prove nothing.
    ASSERT_GT(spaceWidth, 0);
    auto t = makeText("\t\t\tx\na\tb", 16);
    const auto& lines = t->layout().lines;
    ASSERT_EQ(lines.size(), 2u);
    // Tabs only move the position and leave no glyph of their own, so x is the one glyph of this
    // line.
    ASSERT_EQ(lines[0].glyphs.size(), 1u);
    EXPECT_EQ(lines[0].glyphs[0].x, 3 * 4 * spaceWidth);  // three tabs indent by three stops
    ASSERT_EQ(lines[1].glyphs.size(), 2u);
    // A tab goes to the next stop rather than adding four spaces: b stands at 4 spaces, not at the
    // width of "a" plus 4 spaces.
    EXPECT_EQ(lines[1].glyphs[1].x, 4 * spaceWidth);  // the tab after "a" reaches the first stop
}

TEST(FlxText, BorderStylesDrawTheBorderColourAroundTheGlyphs) {
    struct Case {
        FlxTextBorderStyle style;
        double size;
        int padLeft, padRight;  // room the border adds on each side
        bool borderPixels;
    };
    // Fractional sizes take whole pixels of room, rounded up: 1.25 needs 2 on each side and 2.4
    // needs 3. A shadow needs room on the right only.
    const Case cases[] = {
        {FlxTextBorderStyle::NONE, 2, 0, 0, false},
        {FlxTextBorderStyle::OUTLINE, 2, 2, 2, true},
        {FlxTextBorderStyle::OUTLINE, 1.25, 2, 2, true},
        {FlxTextBorderStyle::OUTLINE, 2.4, 3, 3, true},
        {FlxTextBorderStyle::OUTLINE_FAST, 2, 2, 2, true},
        {FlxTextBorderStyle::SHADOW, 2, 0, 2, true},
    };
    // The same text without a border is the base from which the added width of each case is
    // measured.
    auto plain = makeText("HI", 24);
    for (const auto& c : cases) {
        auto t = makeText("HI", 24);
        t->color = 0xFFFFFF;
        t->setBorderStyle(c.style, static_cast<std::int32_t>(0xFFFF0000), c.size);
        EXPECT_DOUBLE_EQ(t->width, plain->width + c.padLeft + c.padRight) << static_cast<int>(c.style) << " " << c.size;
        const auto& bmp = *t->textBitmap();
        // Antialiased edges mix the two colours: count clearly red and clearly white pixels.
        auto red = inkOf(bmp, [](std::uint32_t p) {
            return (p >> 24) >= 128 && ((p >> 16) & 0xFF) >= 200 && ((p >> 8) & 0xFF) <= 128 && (p & 0xFF) <= 128;
        });
        auto white = inkOf(bmp, texttest::opaqueColor(0xFFFFFF));
        // The edges of white are compared below and mean something only if white pixels were
        // found.
        ASSERT_FALSE(white.empty());
        EXPECT_EQ(!red.empty(), c.borderPixels) << static_cast<int>(c.style);
        SCOPED_TRACE(testing::Message() << "style " << static_cast<int>(c.style) << " size " << c.size);
        if (c.style == FlxTextBorderStyle::OUTLINE || c.style == FlxTextBorderStyle::OUTLINE_FAST) {
            // The outline surrounds the glyphs on every side.
            EXPECT_LT(red.minX, white.minX);
            EXPECT_GT(red.maxX, white.maxX);
            EXPECT_LT(red.minY, white.minY);
            EXPECT_GT(red.maxY, white.maxY);
        }
        if (c.style == FlxTextBorderStyle::SHADOW) {
            // The shadow lies right of and below the glyphs only.
            EXPECT_GT(red.maxX, white.maxX);
            EXPECT_GT(red.maxY, white.maxY);
            // The shadow is a shifted copy, so its visible part also starts further right and
            // lower than the glyphs. Red at the left or top would mean an outline had been drawn.
            EXPECT_GT(red.minX, white.minX);
            EXPECT_GT(red.minY, white.minY);
        }
    }
    // A transparent border colour draws no border.
    auto clear = makeText("HI", 24);
    clear->setBorderStyle(FlxTextBorderStyle::OUTLINE, 0, 2);
    auto visible = inkOf(*clear->textBitmap());
    // Takes in pure white at any opacity, so the soft glyph edges are included. A border in
    // another colour would raise the count of visible alone and make the two differ.
    auto whiteOnly = inkOf(*clear->textBitmap(), [](std::uint32_t p) { return (p >> 24) > 0 && (p & 0xFFFFFF) == 0xFFFFFF; });
    EXPECT_EQ(visible.count, whiteOnly.count);
}

TEST(FlxText, ItalicSlantsTheGlyphs) {
    auto upright = makeText("l", 32), slanted = makeText("l", 32);
    slanted->italic = true;
    // Mean x of the pixels in row y that are more than half opaque, or -1 if the row has none.
    // Comparing a high row with a low one shows the slant of a stem.
    auto rowCentre = [](const openfl::BitmapData& b, int y) {
        int sum = 0, n = 0;
        for (int x = 0; x < b.width(); ++x)
            if ((b.getPixel32(x, y) >> 24) > 128) sum += x, ++n;
        return n ? static_cast<double>(sum) / n : -1.0;
    };
    auto ink = inkOf(*upright->textBitmap());
    const auto& u = *upright->textBitmap();
    // An upright "l" has its stem at the same x throughout. The rows are taken one pixel inside
    // the ink, away from its outermost rows.
    EXPECT_NEAR(rowCentre(u, ink.minY + 1), rowCentre(u, ink.maxY - 1), 0.5);
    auto sink = inkOf(*slanted->textBitmap());
    const auto& s = *slanted->textBitmap();
    // Slanted to the right means that the top lies more than 3 pixels further right than the
    // bottom.
    EXPECT_GT(rowCentre(s, sink.minY + 1), rowCentre(s, sink.maxY - 1) + 3);
}

TEST(FlxText, WritesByNameRunTheSetters) {
    // Access by name, resolveClass and resolveEnum below all look things up among the registered
    // classes.
    platform::registerClasses();
    auto t = makeText("short", 16);
    // The value shares the object with t, so a write through v shows in t's own fields.
    rt::Value v(std::static_pointer_cast<rt::Object>(t));
    double before = t->width;
    ASSERT_TRUE(rt::setField(v, "text", rt::Value("a much longer text")));
    EXPECT_GT(t->width, before);
    EXPECT_EQ(rt::getField(v, "text").asString(), "a much longer text");
    double h = t->height;
    ASSERT_TRUE(rt::setField(v, "size", rt::Value(32)));
    EXPECT_GT(t->height, h);
    ASSERT_TRUE(rt::setField(v, "fieldWidth", rt::Value(80)));
    // A size of 32 in a field of 80 leaves 76 pixels per line, too few for the whole text, so it
    // also has to wrap.
    EXPECT_DOUBLE_EQ(rt::getField(v, "width").toFloat(), 80);
    EXPECT_GT(t->layout().lines.size(), 1u);
    ASSERT_TRUE(rt::setField(v, "alignment", rt::Value("CENTER")));
    // The setter accepts any case and stores the lower-case form, which is also what the static
    // RIGHT holds.
    EXPECT_EQ(rt::getField(v, "alignment").asString(), "center");
    EXPECT_EQ(rt::getStatic(rt::resolveClass("flixel.text.FlxTextAlign"), "RIGHT").asString(), "right");
    ASSERT_TRUE(rt::setField(v, "font", rt::Value("assets/fonts/no-such-font.ttf")));
    // A font that cannot be found still reads back as written, and the text goes on being drawn:
    // the green pixels below come from that state.
    EXPECT_EQ(rt::getField(v, "font").asString(), "assets/fonts/no-such-font.ttf");
    ASSERT_TRUE(rt::setField(v, "color", rt::Value(0x00FF00)));
    auto green = inkOf(*t->textBitmap(), texttest::opaqueColor(0x00FF00));
    EXPECT_FALSE(green.empty());
    // Set to something other than NONE first, so that the null write has a value to change.
    t->borderStyle = FlxTextBorderStyle::SHADOW;
    ASSERT_TRUE(rt::setField(v, "borderStyle", rt::Value()));  // null: NONE
    EXPECT_EQ(t->borderStyle.get(), FlxTextBorderStyle::NONE);

    // setFormat by name: omitted and null arguments take their defaults.
    const auto* styles = rt::resolveEnum("flixel.text.FlxTextBorderStyle");
    ASSERT_TRUE(styles);
    auto outline = rt::createEnum(styles, "OUTLINE", {});
    ASSERT_TRUE(outline.ok());
    // The arguments are font, size, colour, alignment, border style and border colour, and those
    // after them are left out.
    auto r = rt::callMethod(v, "setFormat",
                            {rt::Value(), rt::Value(20), rt::Value(0xFF0000), rt::Value("right"), outline.value,
                             rt::Value(static_cast<std::int32_t>(0xFF000000))});
    ASSERT_TRUE(r.ok()) << rt::describe(r, "FlxText", "setFormat");
    EXPECT_EQ(t->size.get(), 20);
    EXPECT_EQ(t->font.get(), "assets/fonts/no-such-font.ttf");  // a null font keeps the font
    EXPECT_EQ(t->alignment.get(), "right");
    EXPECT_EQ(t->borderStyle.get(), FlxTextBorderStyle::OUTLINE);
    EXPECT_EQ(rt::getField(v, "borderStyle"), outline.value);
    // The letters are red by now, so opaque black can come only from the outline.
    EXPECT_FALSE(inkOf(*t->textBitmap(), texttest::opaqueColor(0x000000)).empty());
}

TEST(FlxText, RedrawsThePictureOnlyAfterAChange) {
    auto t = makeText("score: 0", 16);
    t->textBitmap();
    t->textBitmap();
    EXPECT_EQ(t->renderCount(), 1);
    t->text = "score: 0";  // same text
    t->textBitmap();
    // Writing an equal text is not a change, so the picture drawn before is handed out again.
    EXPECT_EQ(t->renderCount(), 1);
    t->text = "score: 10";
    t->color = 0xFF0000;
    t->textBitmap();
    // Two writes cost one drawing: they only mark the picture as out of date, and the next
    // textBitmap() draws it with both.
    EXPECT_EQ(t->renderCount(), 2);
}

TEST(FlxText, AnUploadedPictureGivesItsPixelsUpAndDrawsTheSamePixelsWhenRead) {
    auto t = makeText("Flashing\nlights", 24);
    t->setBorderStyle(FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF0000FF), 2);
    auto bmp = t->textBitmap();
    // A copy, not a reference, because the bitmap is about to give these pixels up.
    const std::vector<std::uint32_t> drawn = bmp->pixelData();
    ASSERT_FALSE(inkOf(*bmp).empty());
    // What the renderer does once it holds its own copy.
    bmp->releasePixels(bmp->version());
    // This has to be checked before any pixel is read, since reading draws the picture again and
    // the pixels are back.
    EXPECT_FALSE(bmp->hasPixels());
    EXPECT_EQ(bmp->pixelBytes(), 0u);
    EXPECT_EQ(bmp->getPixel32(0, 0), drawn[0]);
    EXPECT_EQ(bmp->pixelData(), drawn);
    // A new text draws a new picture, which again comes back as drawn.
    t->text = "lights";
    t->color = 0x00FF00;
    bmp = t->textBitmap();
    const std::vector<std::uint32_t> redrawn = bmp->pixelData();
    bmp->releasePixels(bmp->version());
    EXPECT_EQ(bmp->pixelData(), redrawn);
    // Pixels changed by hand are the only copy: they are kept.
    bmp->setPixel32(0, 0, 0xFF123456);
    // The version passed is the current one, as in the calls above, but these pixels cannot be
    // drawn again from the text, so the release must leave them in place.
    bmp->releasePixels(bmp->version());
    EXPECT_TRUE(bmp->hasPixels());
    EXPECT_EQ(bmp->getPixel32(0, 0), 0xFF123456u);
}

TEST(FlxText, SizeZeroGivesAnEmptyPicture) {
    auto t = makeText("hidden", 0);
    const auto& bmp = t->textBitmap();
    ASSERT_TRUE(bmp);
    EXPECT_TRUE(inkOf(*bmp).empty());
    // Size 0 lays out no line at all, unlike an empty text at a normal size, which keeps the
    // height of one line.
    EXPECT_TRUE(t->layout().lines.empty());
    t->size = -3;
    // Negative sizes are stored as 0. The write of 12 after it shows that a text recovers from
    // this state.
    EXPECT_EQ(t->size.get(), 0);
    t->size = 12;
    EXPECT_FALSE(inkOf(*t->textBitmap()).empty());
}

TEST(FlxText, DrawsItsPictureAsTheSpriteFrameWithoutTint) {
    flixel::GameHost host;
    auto t = std::make_shared<FlxText>(10, 20, 0, "Hello", 16);
    t->color = 0x3366FF;
    t->alpha = 0.5;
    host.game().state()->add(t);
    host.step();
    // The quad that shows the text's picture (other games left on the stage may draw too).
    const backend::Quad* found = nullptr;
    // Compares textures, so quads from anything else on the stage are passed over. If several
    // quads match, the last one is kept.
    for (const auto& cam : host.app().frameCommands().cameras)
        for (const auto& quad : cam.quads)
            if (quad.texture == t->textBitmap()->textureHandle()) found = &quad;
    ASSERT_TRUE(found);
    // The quad belongs to the host's frame commands, so every check on it comes before the next
    // step.
    const auto& q = *found;
    EXPECT_DOUBLE_EQ(q.source.width, t->width);
    EXPECT_DOUBLE_EQ(q.transform.applyX(0, 0), 10);
    EXPECT_DOUBLE_EQ(q.transform.applyY(0, 0), 20);
    // The text colour is already in the picture. A quad tinted with it as well would multiply the
    // colour twice, so the multipliers stay at 1 and only alpha is applied when drawing.
    EXPECT_DOUBLE_EQ(q.color.redMultiplier, 1);
    EXPECT_DOUBLE_EQ(q.color.blueMultiplier, 1);
    EXPECT_DOUBLE_EQ(q.color.alphaMultiplier, 0.5);
    EXPECT_FALSE(inkOf(*t->textBitmap(), texttest::opaqueColor(0x3366FF)).empty());
    // The text is still a member of the state when it is destroyed, so the next step meets it
    // there.
    t->destroy();
    host.step();  // a destroyed text draws nothing and does not crash
}

TEST(FlxText, HugeSizesFromScriptsLayOutAtTheLargestRenderedSize) {
    const int cap = openfl::FontFace::kMaxPixelSize;
    auto atCap = makeText("Ag", cap), huge = makeText("Ag", 2000000000);
    EXPECT_EQ(huge->size.get(), 2000000000);  // reads back what was written
    EXPECT_DOUBLE_EQ(huge->width, atCap->width);
    EXPECT_DOUBLE_EQ(huge->height, atCap->height);
    // Makes sure that the capped text is really large. Two texts that both came out empty would
    // pass the equality checks above.
    EXPECT_GT(atCap->height, cap / 2);
}

TEST(FlxText, HugeOrInfiniteFieldWidthsStayInTheIntRange) {
    for (double fw : {1e300, std::numeric_limits<double>::infinity()}) {
        auto t = makeText("wrap me", 16, fw);
        // Layout works in whole numbers, and 1e300 or infinity has no int value. Such widths are
        // held at 1e9, which fits, and the text stays on one line.
        EXPECT_DOUBLE_EQ(t->width, 1e9) << fw;
        EXPECT_EQ(t->layout().lines.size(), 1u) << fw;
    }
}

TEST(FlxText, ATextPastTheLimitIsCutAtAWholeCharacterBeforeLayout) {
    // At the limit the text is kept whole; one byte more and it is cut, never inside a character.
    const std::string atLimit(FlxText::kMaxTextBytes, 'a');
    FlxText whole(0, 0, 0, atLimit);
    EXPECT_EQ(whole.text.get().size(), FlxText::kMaxTextBytes);
    // One byte over the limit: the "b" at the end is dropped and the rest stays as it was.
    FlxText cut(0, 0, 0, atLimit + "b");
    EXPECT_EQ(cut.text.get(), atLimit);
    // "é" is two bytes: an odd byte count would split the last one.
    std::string accents = "x";
    while (accents.size() < FlxText::kMaxTextBytes + 8) accents += "\xC3\xA9";
    cut.text = accents;
    // One byte and then pairs make every whole-character length odd, while the limit is even, so
    // the cut falls one byte short of it. With a limit of 10, x and four é would be kept, 9 bytes.
    EXPECT_EQ(cut.text.get().size(), FlxText::kMaxTextBytes - 1);
    EXPECT_EQ(cut.text.get().back(), '\xA9');
    // 64 MB, set on a text and made into one: the text kept holds no allocation of the whole.
    const std::string huge(std::size_t{64} << 20, 'w');
    cut.text = huge;
    EXPECT_EQ(cut.text.get().size(), FlxText::kMaxTextBytes);
    // Size alone would not show this: a string that is copied whole and then shortened keeps its
    // 64 MB buffer.
    EXPECT_LT(cut.text.get().capacity(), 2 * FlxText::kMaxTextBytes);
    // A temporary takes another way in than a named string, since its buffer could simply be taken
    // over. It must not bring the large allocation with it either.
    cut.text = std::string(huge);
    EXPECT_LT(cut.text.get().capacity(), 2 * FlxText::kMaxTextBytes);
    // The constructor receives its text separately from the setter, so the limit and the small
    // buffer are checked there too.
    FlxText made(0, 0, 0, huge);
    EXPECT_EQ(made.text.get().size(), FlxText::kMaxTextBytes);
    EXPECT_LT(made.text.get().capacity(), 2 * FlxText::kMaxTextBytes);
}
