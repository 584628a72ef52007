/*
 * Turns a string into positioned glyph sprites and keeps them consistent as text, scale and
 * alignment change. A write to text runs set_text, which clears the old glyphs, lays out new ones
 * with createLetters and then aligns them. The layout records a spawn position, a spawn scale and
 * a row width on each glyph; the scale setters and updateAlignment work from these records instead
 * of laying the text out again. Setters store their own value through raw, because a plain
 * assignment would run the setter again. update moves the whole group when a menu flag is on.
 */
#include "source/widgets/Alphabet.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "runtime/text/Strings.h"

// Shared by every text. A new value affects only glyphs laid out afterwards; those already placed
// keep their y.
double Alphabet::Y_PER_ROW = 85;

namespace {
// Advance of one space at scale 1, pixels.
constexpr double kSpaceWidth = 28;
// Share of the game width past which a run of spaces wraps a normal-style text.
constexpr double kWrapShare = 0.65;
// Menu rows cover this share of the remaining way per second of elapsed time (clamped to 1).
constexpr double kGlideRate = 9.6;
}  // namespace

// bold must be set before text, because assigning text builds the glyphs at once and the layout
// reads bold.
Alphabet::Alphabet(double nx, double ny, const std::string& value, bool isBold) : FlxTypedSpriteGroup(nx, ny) {
    startPosition->set(nx, ny);
    bold = isBold;
    text = value;
}

// Also covers a text dropped without destroy; detaching twice does no harm, as it only sets a null
// parent again.
Alphabet::~Alphabet() { detachLetters(); }

std::string Alphabet::set_text(std::string value) {
    value = rt::str::replace(value, "\\n", "\n");
    clearLetters();
    createLetters(value);
    updateAlignment();
    text.raw(value);
    return value;
}

// Leaves the glyphs in letters and in the group; only their link back to this text is cut.
void Alphabet::detachLetters() {
    for (auto& letter : letters)
        if (letter) letter->setParent(nullptr);
}

void Alphabet::clearLetters() {
    for (auto it = letters.rbegin(); it != letters.rend(); ++it) {
        // This copy of the shared pointer keeps the glyph alive until destroy below, even after
        // the group has let go of it.
        const AlphaCharacterRef letter = *it;
        if (!letter) continue;  // an empty entry a script wrote to letters
        letter->kill();
        letter->setParent(nullptr);
        // Cleared glyphs also leave the group, so rebuilt texts do not pile up dead members.
        remove(letter, true);
        letter->destroy();
    }
    letters.clear();
    rows = 0;
}

// Appends to letters without clearing, which is why set_text calls clearLetters first. The pen
// starts at 0 in each row, and rows serves as the current row index until the end.
void Alphabet::createLetters(const std::string& value) {
    double penX = 0;
    std::vector<double> rowWidths;
    int pendingSpaces = 0;
    rows = 0;
    const double gap = bold ? 0 : 2;
    for (const std::string& c : rt::str::split(value, "")) {
        if (c == "\n") {
            ++rows;
            penX = 0;
            continue;
        }
        const bool isSpace = c == " " || (bold && c == "_");
        if (isSpace) ++pendingSpaces;
        if (isSpace && bold) continue;
        // Skipped characters leave pendingSpaces alone, so spaces on both sides of one add up: two
        // of them advance the next glyph by 56 pixels at scale 1.
        if (!AlphaCharacter::hasLetter(rt::str::toLower(c))) continue;

        if (pendingSpaces > 0) {
            penX += kSpaceWidth * pendingSpaces * scaleX;
            // The wrap is tested only where spaces precede a glyph, so a word is never split. With
            // a game width of 1280 the limit is 832: a pen at 840 after the spaces starts a new
            // row at 0.
            if (!bold && penX >= flixel::FlxG::width * kWrapShare) {
                ++rows;
                penX = 0;
            }
        }
        pendingSpaces = 0;

        // Row 2 at scaleY 0.5 starts at y = 2 * 85 * 0.5 = 85. Passing this as parent gives the
        // glyph the text's scale.
        auto letter = std::make_shared<AlphaCharacter>(penX, rows * Y_PER_ROW * scaleY, c, bold, this);
        letter->x += letter->letterOffset[0] * scaleX;
        letter->y -= letter->letterOffset[1] * scaleY;
        letter->row = rows;
        // Only the table shift and the gap are scaled here. A glyph 40 wide with shift 3 and gap 2
        // at scale 0.5 moves the pen by 42.5.
        penX += letter->width + (letter->letterOffset[0] + gap) * scaleX;
        // Rows skipped by consecutive line breaks are filled with width 0. Each glyph overwrites
        // its row's entry, so the last one leaves the full width.
        if (rowWidths.size() <= static_cast<std::size_t>(rows)) rowWidths.resize(static_cast<std::size_t>(rows) + 1, 0);
        rowWidths[static_cast<std::size_t>(rows)] = penX;
        add(letter);
        letters.push_back(letter);
    }
    // A second pass is needed because a row's width is known only after its last glyph.
    for (auto& letter : letters) {
        if (!letter) continue;
        letter->spawnPos->set(letter->x, letter->y);
        letter->spawnScale->set(scaleX, scaleY);
        // Glyphs kept from an earlier call (createLetters by name) or a row a script changed
        // may name a row this text does not have: it counts as empty.
        const std::int32_t row = letter->row;
        letter->rowWidth =
            row >= 0 && static_cast<std::size_t>(row) < rowWidths.size() ? rowWidths[static_cast<std::size_t>(row)] : 0;
    }
    // Turns the index of the last row into a count: two lines end the loop at 1 and give 2.
    if (!letters.empty()) ++rows;
}

void Alphabet::updateAlignment() {
    for (auto& letter : letters) {
        if (!letter) continue;
        double shift = 0;
        if (alignment.get() == Alignment::CENTERED) shift = letter->rowWidth * 0.5;
        else if (alignment.get() == Alignment::RIGHT) shift = letter->rowWidth;
        // Takes out the shift applied last time before adding the new one, so repeated calls do
        // not pile up. For a row 200 wide, going from centred to right replaces 100 by 200. A
        // larger draw offset moves the glyph left, so centred rows straddle the text's x and
        // right-aligned rows end there.
        letter->offset->x = letter->offset->x - letter->alignOffset + shift;
        letter->alignOffset = shift;
    }
}

void Alphabet::set_alignment(Alignment value) {
    alignment.raw(value);
    updateAlignment();
}

void Alphabet::setAlignmentFromString(const std::string& name) {
    const std::string key = rt::str::toLower(rt::str::trim(name));
    if (key == "center" || key == "centered") alignment.raw(Alignment::CENTERED);
    else if (key == "right") alignment.raw(Alignment::RIGHT);
    else alignment.raw(Alignment::LEFT);
    updateAlignment();
}

// Glyph positions are derived from the spawn records, not from the current x, so successive
// changes do not compound: a glyph spawned at 100 with scale 1 goes to 50 at 0.5 and back to 100
// at 1. One laid out at scale 0 keeps its x, which avoids a division by zero.
void Alphabet::set_scaleX(double value) {
    if (value == scaleX.get()) return;
    // The group's scale passes on to every glyph.
    scale->x = value;
    for (auto& letter : letters) {
        if (!letter) continue;
        letter->scale->x = value;
        letter->updateHitbox();
        // updateHitbox recomputes the draw offset, so the baseline shift has to be applied again
        // after it.
        letter->updateLetterOffset();
        if (letter->spawnScale->x != 0) letter->x = value / letter->spawnScale->x * letter->spawnPos->x;
    }
    scaleX.raw(value);
}

void Alphabet::set_scaleY(double value) {
    if (value == scaleY.get()) return;
    scale->y = value;
    for (auto& letter : letters) {
        if (!letter) continue;
        letter->scale->y = value;
        letter->updateHitbox();
        letter->updateLetterOffset();
        if (letter->spawnScale->y != 0) letter->y = value / letter->spawnScale->y * letter->spawnPos->y;
    }
    scaleY.raw(value);
}

// Uses the same targets as update. With the default step (20, 120), slot 2 lies 40 pixels right of
// and 312 below startPosition.
void Alphabet::snapToPosition() {
    if (!isMenuItem) return;
    if (changeX) x = targetY * distancePerItem->x + startPosition->x;
    if (changeY) y = targetY * 1.3 * distancePerItem->y + startPosition->y;
}

void Alphabet::update(double elapsed) {
    if (isMenuItem) {
        // At 60 frames per second t is 0.16, so 100 remaining pixels shrink to 84. Frames longer
        // than about 0.104 seconds reach t = 1 and land on the slot; without the clamp they would
        // overshoot it.
        const double t = std::clamp(elapsed * kGlideRate, 0.0, 1.0);
        if (changeX) {
            const double target = targetY * distancePerItem->x + startPosition->x;
            x = x + (target - x) * t;
        }
        if (changeY) {
            const double target = targetY * 1.3 * distancePerItem->y + startPosition->y;
            y = y + (target - y) * t;
        }
    }
    // Runs after the glide, so with both flags on the centred x replaces the glided one while y
    // still glides.
    if (isMenuItemCenter) {
        updateSize();
        // Both flags centre horizontally: the vertical one repeats the horizontal centring.
        if (changeX) x = (flixel::FlxG::width - width) * 0.5;
        if (changeY) x = (flixel::FlxG::width - width) * 0.5;
    }
    FlxTypedSpriteGroup::update(elapsed);
}

// Glyphs are detached before the base class tears the group down.
void Alphabet::destroy() {
    detachLetters();
    FlxTypedSpriteGroup::destroy();
}

#include "runtime/reflect/ClassBuilder.h"

// Writing text from a script rebuilds the glyphs, whereas bold is a plain field: a new value shows
// only at the next layout.
void Alphabet::reflect(rt::ClassBuilder<Alphabet>& c) {
    rt::registerEnum<Alignment>("Alignment", {{"LEFT", Alignment::LEFT},
                                              {"CENTERED", Alignment::CENTERED},
                                              {"RIGHT", Alignment::RIGHT}});
    c.base<flixel::FlxSpriteGroupBase>()
        .constructor<double, double, std::string, bool>({"x", "y", "text", "bold"}, rt::defaults(0, 0, "", true))
        .property("text", [](Alphabet& a) { return a.text.get(); }, [](Alphabet& a, std::string v) { a.set_text(std::move(v)); })
        .method("set_text", &Alphabet::set_text)
        .field("bold", &Alphabet::bold)
        .field("letters", &Alphabet::letters)
        .field("isMenuItem", &Alphabet::isMenuItem)
        .field("isMenuItemCenter", &Alphabet::isMenuItemCenter)
        .field("targetY", &Alphabet::targetY)
        .field("changeX", &Alphabet::changeX)
        .field("changeY", &Alphabet::changeY)
        .property(RT_FLX_PROPERTY(Alphabet, alignment))
        .method("set_alignment", rt::assigner(&Alphabet::alignment))
        .property(RT_FLX_PROPERTY(Alphabet, scaleX))
        .property(RT_FLX_PROPERTY(Alphabet, scaleY))
        .method("set_scaleX", rt::assigner(&Alphabet::scaleX))
        .method("set_scaleY", rt::assigner(&Alphabet::scaleY))
        .field("rows", &Alphabet::rows)
        .field("distancePerItem", &Alphabet::distancePerItem)
        .field("startPosition", &Alphabet::startPosition)
        .staticField("Y_PER_ROW", &Alphabet::Y_PER_ROW)
        .method("clearLetters", &Alphabet::clearLetters)
        .method("createLetters", &Alphabet::createLetters)
        .method("setAlignmentFromString", &Alphabet::setAlignmentFromString)
        .method("updateAlignment", &Alphabet::updateAlignment)
        .method("snapToPosition", &Alphabet::snapToPosition);
}
