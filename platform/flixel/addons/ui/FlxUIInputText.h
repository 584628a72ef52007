// FlxUIInputText: a one-line text field. A click on it takes the keyboard focus and puts the
// caret at the clicked character; a click elsewhere gives the focus up. While focused it takes
// the stage's key and text events: typed text (replacing a selection), BACKSPACE and DELETE,
// LEFT / RIGHT / HOME / END (with SHIFT: extend the selection), CONTROL+A (select all),
// CONTROL+C / CONTROL+X (copy / cut the selection), CONTROL+V (paste the clipboard, line breaks
// and control characters dropped) and ENTER. Every such key sends "change_input_text" (data:
// the text) through FlxUI.event, whether or not it changed the text; writes from code (text,
// caretIndex, hasFocus) send nothing. Indices count characters (code points), not bytes.
// Drawn as a framed background, the selection, the text and a blinking caret.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/flixel/addons/ui/FlxUIText.h"

namespace openfl {
class Stage;
}

namespace flixel {

class FlxUIInputText : public FlxUIText {
    RT_CLASS(FlxUIInputText, "flixel.addons.ui.FlxUIInputText")
    // A field [width] pixels wide showing [text] at [size] pixels in [textColor] on
    // [backgroundColor] (ARGB).
    FlxUIInputText(double x = 0, double y = 0, double width = 150, const std::string& text = "", std::int32_t size = 8,
                   std::int32_t textColor = static_cast<std::int32_t>(0xFF000000),
                   std::int32_t backgroundColor = static_cast<std::int32_t>(0xFFFFFFFF), bool embeddedFont = true);
    ~FlxUIInputText() override;

    void set_text(std::string v) override;
    virtual void set_hasFocus(bool v);
    virtual void set_caretIndex(std::int32_t v);

    // Takes the keys while true.
    Property<FlxUIInputText, bool, &FlxUIInputText::set_hasFocus> hasFocus{this, false};
    // Caret position 0 .. number of characters (writes are clamped; they clear the selection).
    Property<FlxUIInputText, std::int32_t, &FlxUIInputText::set_caretIndex> caretIndex{this, 0};
    // Selected characters [selectionStart, selectionEnd) (equal: none).
    std::int32_t selectionStart = 0, selectionEnd = 0;
    std::int32_t backgroundColor;
    std::int32_t fieldBorderColor = static_cast<std::int32_t>(0xFF000000);
    // Most characters the field takes (0: no limit).
    std::int32_t maxLength = 0;
    // Extra values sent with the events.
    rt::Value params;
    // Called with the text and the action ("input", "backspace", "delete", "enter", "paste",
    // "cut", "caret") after each key the field took.
    std::function<void(const std::string&, const std::string&)> callback;

    // Number of characters.
    std::int32_t length() const { return static_cast<std::int32_t>(chars_.size()); }
    // The selected text ("" without a selection).
    std::string selectedText() const;
    // Caret index nearest to [localX] pixels from the field's left edge.
    std::int32_t indexAtX(double localX) const;
    // X of the caret before character [index], in pixels from the field's left edge.
    double xOfIndex(std::int32_t index) const;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    struct Pending {
        bool isText;
        int code;
        std::string text;
    };
    void listen(bool on);
    void handle(const Pending& p);
    // Replaces the selection (or inserts at the caret) with [insert]; false when nothing changed.
    bool replaceSelection(const std::u32string& insert);
    void moveCaret(std::int32_t to, bool extend);
    void commit(const std::string& action);
    void storeText();
    bool mouseOver() const;

    std::u32string chars_;
    std::vector<Pending> pending_;
    std::weak_ptr<openfl::Stage> stage_;
    int keyListener_ = 0, upListener_ = 0, textListener_ = 0;
    bool shift_ = false, control_ = false;
    std::int32_t anchor_ = 0;  // fixed end of a selection made with SHIFT
    double blink_ = 0;         // seconds since the caret last moved
    FlxSpriteRef back_, caret_, highlight_;
};

using FlxUIInputTextRef = std::shared_ptr<FlxUIInputText>;

}  // namespace flixel
