// AlphaCharacter: one glyph of the sprite font, an animated sprite cut from the letter atlas
// ("alphabet" in images/). The static letter table fixes the font's character set, the
// animation base of each character and the small shifts that put punctuation on the line.
// Animation names are a base (the character, or the table's anim) plus a style suffix:
// " bold", " lowercase", " uppercase" or " normal". Owned and laid out by Alphabet.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"

class Alphabet;

// One non-null entry of the letter table; an absent field means none.
struct LetterInfo {
    // Animation base used instead of the character.
    std::optional<std::string> anim;
    // Shift [x, y] in the normal style: x pixels right, y pixels up, times the text's scale.
    std::optional<std::array<double, 2>> offsets;
    // The same in the bold style.
    std::optional<std::array<double, 2>> offsetsBold;
};

class AlphaCharacter : public flixel::FlxSprite {
    RT_CLASS(AlphaCharacter, "AlphaCharacter")
    // A glyph at ([x], [y]) for the one-character text [character] (in the case given), in the
    // bold or normal style, owned by [parent] (whose scale it takes; none: scale 1, 1).
    AlphaCharacter(double x = 0, double y = 0, const std::string& character = "?", bool bold = false,
                   Alphabet* parent = nullptr);
    ~AlphaCharacter() override;

    void set_image(std::string name);

    // Name of the atlas the glyph is cut from; "alphabet" once constructed. Writes reload the
    // frames and replay the current animation from them.
    flixel::Property<AlphaCharacter, std::string, &AlphaCharacter::set_image> image{this};
    // Part of the horizontal draw offset that the owner's alignment added; 0 after set_image.
    double alignOffset = 0;
    // Shift [x, y] taken from the letter table for the style in use.
    std::vector<double> letterOffset{0, 0};
    // Position and owner scale when the text was laid out; (0, 0) until then.
    flixel::FlxPointRef spawnPos = flixel::FlxPoint::get();
    flixel::FlxPointRef spawnScale = flixel::FlxPoint::get();
    // 0-based text row of the glyph and the laid-out width of that row.
    std::int32_t row = 0;
    double rowWidth = 0;

    // The owning text, or null (none given, or it is gone).
    Alphabet* parent() const;
    // Attaches the glyph to [owner], which detaches it (setParent(nullptr)) before it goes.
    void setParent(Alphabet* owner);

    // Moves the draw offset down by 110 - height for the normal styles, so their glyphs stand
    // on a common line; nothing for bold or without an animation. Call once per updateHitbox.
    void updateLetterOffset();

    // The letter table: lower-case one-character key → entry, null for plain characters.
    static const std::map<std::string, std::optional<LetterInfo>, std::less<>>& letters();
    // True when the table has [key] (a null entry counts).
    static bool hasLetter(std::string_view key);
    // The table as scripts see it: key → null or {anim, offsets, offsetsBold}.
    static rt::MapRef allLetters();
    // True when the first character of [c] is an ASCII letter.
    static bool isTypeAlphabet(std::string_view c);

private:
    // Adds animation [name] (its own frame prefix, 24 fps, looped) and plays it from the start.
    void playLooped(const std::string& name);

    Alphabet* parent_ = nullptr;
    // The parent's lifeToken: parent_ is used only while it has not expired.
    std::weak_ptr<const bool> parentAlive_;
};

using AlphaCharacterRef = std::shared_ptr<AlphaCharacter>;
