// TypedAlphabet: sprite-font text revealed one glyph at a time, as if typed, with a short typing
// sound. Only glyphs take time (spaces and line breaks are passed over); the time left over
// after a reveal is dropped, so a positive delay reveals at most one glyph per frame and a delay
// of 0 or less shows the whole text in one frame. onFinish runs once per text.
#pragma once

#include <functional>
#include <string>

#include "source/widgets/Alphabet.h"

class TypedAlphabet : public Alphabet {
    RT_CLASS(TypedAlphabet, "TypedAlphabet")
    // A hidden text at ([x], [y]) typed at [delay] seconds per glyph; normal style by default.
    TypedAlphabet(double x = 0, double y = 0, const std::string& text = "", double delay = 0.05, bool bold = false);

    // Called once when the whole text has become visible; may be empty.
    std::function<void()> onFinish;
    // The whole text is visible.
    bool finishedText = false;
    // Seconds per glyph; 0 or less shows the whole text in one frame.
    double delay = 0.05;
    // Sound (in sounds/) played while typing; "" means silent.
    std::string sound = "dialogue";
    // Volume of that sound, 0..1.
    double volume = 1;
    // Index in letters of the last glyph revealed by typing; -1 before the first.
    std::int32_t _curLetter = -1;
    // Seconds gathered since the last reveal.
    double _timeToUpdate = 0;

    // Rebuilds the glyphs, then restarts the typing.
    std::string set_text(std::string value) override;
    // Restarts the typing from the first glyph with every glyph hidden.
    void resetDialogue();
    // Shows the glyphs from max(_curLetter, 0) to [index], both included.
    void showCharacterUpTo(std::int32_t index);
    // Shows the rest at once (one sound, onFinish); nothing once finished.
    void finishText();
    void update(double elapsed) override;

private:
    void playTypingSound() const;
};
