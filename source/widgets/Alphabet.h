// Alphabet: a text drawn in the sprite font, a sprite group of AlphaCharacter glyphs (one per
// drawn character). Lays the glyphs out in rows (line breaks; in the normal style a word wrap
// at spaces once the pen passes 0.65 of the game width), aligns each row by its own width,
// scales the whole text, and can act as a menu row gliding towards its slot in a list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "source/widgets/AlphaCharacter.h"

// Row alignment of sprite-font text.
enum class Alignment { LEFT, CENTERED, RIGHT };

class Alphabet : public flixel::FlxTypedSpriteGroup<AlphaCharacter> {
    RT_CLASS(Alphabet, "Alphabet")
    // A text at ([x], [y]); bold unless told otherwise.
    Alphabet(double x = 0, double y = 0, const std::string& text = "", bool bold = true);
    ~Alphabet() override;

    // Replaces every "\n" pair (backslash, n) by a line break, rebuilds the glyphs and aligns
    // them; returns the stored text.
    virtual std::string set_text(std::string value);
    void set_alignment(Alignment value);
    void set_scaleX(double value);
    void set_scaleY(double value);
    void setText(std::string value) { set_text(std::move(value)); }

    // The text shown (after line-break replacement); writes run set_text.
    flixel::Property<Alphabet, std::string, &Alphabet::setText> text{this};
    // Bold: one case, no baseline shift, no wrap, "_" counts as a space.
    bool bold = false;
    // The glyphs in text order (spaces, line breaks and unknown characters have none).
    std::vector<AlphaCharacterRef> letters;
    // Lives exactly as long as this text: a glyph holds it weakly, so a glyph that outlives its
    // text (one a script took out of letters, or made with this text as its parent) sees none.
    const std::shared_ptr<const bool> lifeToken = std::make_shared<const bool>(true);
    // Menu row: eases towards its slot every frame.
    bool isMenuItem = false;
    // Centred horizontally on the game surface every frame.
    bool isMenuItemCenter = false;
    // Slot relative to the selected row: 0 selected, negative above, positive below.
    std::int32_t targetY = 0;
    bool changeX = true;
    bool changeY = true;
    flixel::Property<Alphabet, Alignment, &Alphabet::set_alignment> alignment{this, Alignment::LEFT};
    flixel::Property<Alphabet, double, &Alphabet::set_scaleX> scaleX{this, 1.0};
    flixel::Property<Alphabet, double, &Alphabet::set_scaleY> scaleY{this, 1.0};
    // Number of rows of the last layout (0 without glyphs).
    std::int32_t rows = 0;
    // Step between neighbouring menu slots, pixels.
    flixel::FlxPointRef distancePerItem = flixel::FlxPoint::get(20, 120);
    // Position of slot 0.
    flixel::FlxPointRef startPosition = flixel::FlxPoint::get();

    // Distance between text rows at scale 1, pixels; read at every layout.
    static double Y_PER_ROW;

    // Kills, removes and destroys every glyph; rows = 0.
    void clearLetters();
    // Builds the glyphs of [value] (already line-break replaced).
    void createLetters(const std::string& value);
    // "center"/"centered" → CENTERED, "right" → RIGHT, anything else LEFT (case and blanks ignored).
    void setAlignmentFromString(const std::string& name);
    // Re-applies the alignment shift to every glyph's draw offset.
    void updateAlignment();
    // Puts a menu row at its slot at once.
    void snapToPosition();
    void update(double elapsed) override;
    void destroy() override;

private:
    void detachLetters();
};

using AlphabetRef = std::shared_ptr<Alphabet>;
