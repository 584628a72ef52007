/*
 * Edits one line of text held twice: as code points in chars_, which all indices refer to, and as
 * UTF-8 in the base class, which lays it out and draws it. Gaining focus makes listen() attach
 * stage listeners that queue keys and text; update() sets focus and caret from the mouse, then
 * passes each queued entry to handle(). Edits run through replaceSelection() and caret keys
 * through moveCaret(), after which commit() reports the action. Both text copies must change
 * together, and the selection must stay within the length.
 */
#include "platform/flixel/addons/ui/FlxUIInputText.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/lime/system/Clipboard.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/events/KeyboardEvent.h"
#include "platform/openfl/events/TextEvent.h"

namespace flixel {

namespace {

// These codes must fit in 16 bits, because the queue packs the modifier flags above them.
constexpr int kBackspace = 8, kEnter = 13, kShift = 16, kControl = 17, kEnd = 35, kHome = 36, kLeft = 37,
              kRight = 39, kDelete = 46, kA = 65, kC = 67, kV = 86, kX = 88;

// Typed or pasted text without line breaks and other control characters.
std::u32string printable(std::string_view utf8) {
    // Tab (9), line feed (10) and delete (127) are dropped; a space (32) is kept.
    std::u32string out;
    for (char32_t c : openfl::decodeUtf8(utf8))
        if (c >= 0x20 && c != 0x7F) out += c;
    return out;
}

// One pixel in size, so that in draw() a scale of (w, h) covers exactly w × h pixels.
FlxSpriteRef solid(std::uint32_t argb) {
    auto s = std::make_shared<FlxSprite>();
    s->makeGraphic(1, 1, static_cast<std::int32_t>(argb));
    return s;
}

}  // namespace

FlxUIInputText::FlxUIInputText(double x, double y, double w, const std::string& t, std::int32_t size,
                               std::int32_t textColor, std::int32_t background, bool embeddedFont)
    : FlxUIText(x, y, w, t, size, embeddedFont), backgroundColor(background) {
    color = textColor;
    // Filled here because, while the base constructor runs, virtual calls do not reach this
    // class's set_text().
    chars_ = openfl::decodeUtf8(t);
    caretIndex.raw(length());
    back_ = solid(0xFFFFFFFF);
    caret_ = solid(0xFFFFFFFF);
    highlight_ = solid(0xFF8CB4F0);
}

// With false, listen() returns before it reaches shared_from_this(), which would throw in a
// destructor.
FlxUIInputText::~FlxUIInputText() { listen(false); }

// The caret keeps its index if the new text is long enough, else moves to the end: caret 5 in
// "hello" becomes 3 after writing "abc". The selection collapses onto it.
void FlxUIInputText::set_text(std::string v) {
    chars_ = openfl::decodeUtf8(v);
    FlxUIText::set_text(std::move(v));
    caretIndex.raw(std::clamp(caretIndex.get(), 0, length()));
    selectionStart = selectionEnd = anchor_ = caretIndex.get();
}

void FlxUIInputText::set_caretIndex(std::int32_t v) {
    // raw() stores the value without running this setter again.
    caretIndex.raw(std::clamp(v, 0, length()));
    selectionStart = selectionEnd = anchor_ = caretIndex.get();
    blink_ = 0;
}

void FlxUIInputText::set_hasFocus(bool v) {
    // A repeated write must stop here: listen() empties the queue, so going on would lose keys
    // that are still waiting.
    if (v == hasFocus.get()) return;
    hasFocus.raw(v);
    listen(v);
    blink_ = 0;
    // Leaving the field drops the selection but keeps the caret where it was.
    if (!v) selectionStart = selectionEnd = anchor_ = caretIndex.get();
}

// Detaches first and attaches second, so repeated calls never leave two sets of listeners. The
// stage is held weakly and may be gone already; an id of 0 means not attached. Without a game or a
// stage, the field can be focused but receives no keys.
void FlxUIInputText::listen(bool on) {
    if (auto stage = stage_.lock()) {
        if (keyListener_) stage->removeEventListener(openfl::KeyboardEvent::KEY_DOWN, keyListener_);
        if (upListener_) stage->removeEventListener(openfl::KeyboardEvent::KEY_UP, upListener_);
        if (textListener_) stage->removeEventListener(openfl::TextEvent::TEXT_INPUT, textListener_);
    }
    keyListener_ = upListener_ = textListener_ = 0;
    stage_.reset();
    pending_.clear();
    if (!on || isDestroyed()) return;
    auto game = FlxG::game();
    auto stage = game ? game->stage() : nullptr;
    if (!stage) return;
    stage_ = stage;
    // A modifier may already be down when focus arrives, and its key-down event is then past.
    // Reading the current state makes SHIFT held during the click count for a following LEFT.
    shift_ = FlxG::keys && FlxG::keys->checkStatus(kShift, FlxInputState::PRESSED);
    control_ = FlxG::keys && FlxG::keys->checkStatus(kControl, FlxInputState::PRESSED);
    // The listeners only queue: the keys are applied in update(), so events reach the screen
    // during the state's update like every other widget event.
    std::weak_ptr<FlxUIInputText> self = std::static_pointer_cast<FlxUIInputText>(shared_from_this());
    // The listener captures a weak pointer, so being registered on the stage does not keep the
    // field alive.
    keyListener_ = stage->addEventListener(openfl::KeyboardEvent::KEY_DOWN, [self](openfl::Event& e) {
        auto me = self.lock();
        auto* ke = dynamic_cast<openfl::KeyboardEvent*>(&e);
        if (!me || !ke) return;
        // SHIFT and CONTROL only set flags. Other keys are queued with the flags as they are at
        // the press, since a modifier may be up again by update(). SHIFT+LEFT is stored as 37 |
        // 0x10000 = 65573, and handle() splits it again.
        if (ke->keyCode == kShift) me->shift_ = true;
        else if (ke->keyCode == kControl) me->control_ = true;
        else me->pending_.push_back({false, ke->keyCode | (me->shift_ ? 0x10000 : 0) | (me->control_ ? 0x20000 : 0), {}});
    });
    upListener_ = stage->addEventListener(openfl::KeyboardEvent::KEY_UP, [self](openfl::Event& e) {
        auto me = self.lock();
        auto* ke = dynamic_cast<openfl::KeyboardEvent*>(&e);
        if (!me || !ke) return;
        if (ke->keyCode == kShift) me->shift_ = false;
        if (ke->keyCode == kControl) me->control_ = false;
    });
    textListener_ = stage->addEventListener(openfl::TextEvent::TEXT_INPUT, [self](openfl::Event& e) {
        auto me = self.lock();
        auto* te = dynamic_cast<openfl::TextEvent*>(&e);
        // Text arriving while CONTROL is down is dropped, so a shortcut such as CONTROL+V does not
        // also type its letter.
        if (me && te && !me->control_) me->pending_.push_back({true, 0, te->text});
    });
}

std::string FlxUIInputText::selectedText() const {
    // The two ends are public and may be written in either order, hence min and max.
    const auto a = static_cast<std::size_t>(std::min(selectionStart, selectionEnd));
    const auto b = static_cast<std::size_t>(std::max(selectionStart, selectionEnd));
    return openfl::encodeUtf8(chars_.substr(a, b - a));
}

void FlxUIInputText::storeText() {
    // Names the base setter on purpose: this class's set_text() would decode the text again and
    // collapse the selection around the old caret.
    FlxUIText::set_text(openfl::encodeUtf8(chars_));
}

bool FlxUIInputText::replaceSelection(const std::u32string& insert) {
    const std::int32_t a = std::min(selectionStart, selectionEnd), b = std::max(selectionStart, selectionEnd);
    std::u32string add = insert;
    if (maxLength > 0) {
        // The selected characters are about to go, so they count as free room. With maxLength 5
        // and "ell" selected in "hello", room is 5 - (5 - 3) = 3; inserting "abcd" gives "habco"
        // with the caret at 4.
        const std::int32_t room = std::max(0, maxLength - (length() - (b - a)));
        if (static_cast<std::int32_t>(add.size()) > room) add.resize(static_cast<std::size_t>(room));
    }
    // An empty insert still has work to do when there is a selection: that is how characters are
    // deleted.
    if (a == b && add.empty()) return false;
    chars_.replace(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a), add);
    storeText();
    caretIndex.raw(a + static_cast<std::int32_t>(add.size()));
    selectionStart = selectionEnd = anchor_ = caretIndex.get();
    return true;
}

void FlxUIInputText::moveCaret(std::int32_t to, bool extend) {
    to = std::clamp(to, 0, length());
    if (extend) {
        // The anchor is set only when a selection starts and then stays put. From caret 3,
        // SHIFT+LEFT twice selects [2, 3) and then [1, 3); SHIFT+RIGHT shrinks it again from the
        // caret's side.
        if (selectionStart == selectionEnd) anchor_ = caretIndex.get();
        caretIndex.raw(to);
        selectionStart = std::min(anchor_, to);
        selectionEnd = std::max(anchor_, to);
    } else {
        caretIndex.raw(to);
        selectionStart = selectionEnd = anchor_ = to;
    }
}

void FlxUIInputText::commit(const std::string& action) {
    blink_ = 0;
    // Keeps the field alive while the callback and the event handlers run, as either may release
    // it.
    auto self = std::static_pointer_cast<FlxUIInputText>(shared_from_this());
    if (callback) {
        // A copy is called, because the callback may replace callback or destroy the field, which
        // clears it.
        auto fn = callback;
        fn(text.get(), action);
    }
    if (broadcastToFlxUI && !isDestroyed()) FlxUI::event(FlxUI::CHANGE_INPUT_TEXT, rt::Value(self), rt::Value(text.get()), params);
}

void FlxUIInputText::handle(const Pending& p) {
    if (p.isText) {
        auto add = printable(p.text);
        // Text made up only of control characters changes nothing and sends nothing.
        if (add.empty()) return;
        replaceSelection(add);
        commit("input");
        return;
    }
    const int code = p.code & 0xFFFF;
    const bool shift = (p.code & 0x10000) != 0, control = (p.code & 0x20000) != 0;
    const bool selection = selectionStart != selectionEnd;
    switch (code) {
        case kBackspace:
            // Without a selection, the character before the caret is selected first, so one
            // deletion path serves both cases. In "abc" with caret 2, [1, 2) is removed, leaving
            // "ac" and caret 1. At caret 0 nothing is removed, but the action is still reported.
            if (!selection && caretIndex.get() > 0) moveCaret(caretIndex.get() - 1, true);
            replaceSelection({});
            commit("backspace");
            break;
        case kDelete:
            if (!selection && caretIndex.get() < length()) moveCaret(caretIndex.get() + 1, true);
            replaceSelection({});
            commit("delete");
            break;
        case kLeft:
            // Without SHIFT, LEFT on a selection jumps to its left end instead of moving one step:
            // [1, 4) puts the caret at 1, and RIGHT would put it at 4. moveCaret() clamps a step
            // past either end.
            moveCaret(!shift && selection ? std::min(selectionStart, selectionEnd) : caretIndex.get() - 1, shift);
            commit("caret");
            break;
        case kRight:
            moveCaret(!shift && selection ? std::max(selectionStart, selectionEnd) : caretIndex.get() + 1, shift);
            commit("caret");
            break;
        case kHome:
            moveCaret(0, shift);
            commit("caret");
            break;
        case kEnd:
            moveCaret(length(), shift);
            commit("caret");
            break;
        case kEnter: commit("enter"); break;
        case kA:
            // A letter key without CONTROL is ignored here; its character comes separately as a
            // text entry.
            if (!control) break;
            anchor_ = 0;
            moveCaret(length(), false);
            selectionStart = 0;
            selectionEnd = length();
            break;
        case kC:
            if (control && selection) lime::Clipboard::setText(selectedText());
            break;
        case kX:
            if (!control || !selection) break;
            // The copy must come first, because replaceSelection() clears the selection.
            lime::Clipboard::setText(selectedText());
            replaceSelection({});
            commit("cut");
            break;
        case kV:
            if (!control) break;
            replaceSelection(printable(lime::Clipboard::getText()));
            commit("paste");
            break;
        default: break;
    }
}

bool FlxUIInputText::mouseOver() const {
    return FlxG::mouse->overlapsOnScreen(*this);
}

std::int32_t FlxUIInputText::indexAtX(double localX) const {
    std::int32_t best = 0;
    double bestDist = std::abs(localX - xOfIndex(0));
    for (std::int32_t i = 1; i <= length(); ++i) {
        double d = std::abs(localX - xOfIndex(i));
        // Strict comparison gives a tie to the left position. With carets at 2, 8 and 14, x 10
        // picks index 1, and so does x 11, midway between 8 and 14.
        if (d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

double FlxUIInputText::xOfIndex(std::int32_t index) const {
    const auto& lay = layout();
    // Counts the glyphs on the lines already passed. With lines of 3 and 2 glyphs, index 4 is
    // glyph 1 of the second line, and index 5 is the right end of the last line.
    std::int32_t seen = 0;
    for (const auto& line : lay.lines) {
        const auto n = static_cast<std::int32_t>(line.glyphs.size());
        if (index < seen + n) return line.x + line.glyphs[static_cast<std::size_t>(index - seen)].x;
        seen += n;
        if (index == seen && &line == &lay.lines.back()) return line.x + line.width;
    }
    // Reached when the layout has no lines or the index lies beyond the last glyph; the caret then
    // stands at the left gutter.
    return openfl::TextLayout::kGutter;
}

void FlxUIInputText::update(double elapsed) {
    FlxUIText::update(elapsed);
    blink_ += elapsed;
    const bool usable = exists && visible && FlxG::mouse && FlxG::mouse->enabled;
    // A press while the field is blocked neither gives nor takes focus.
    if (usable && FlxG::mouse->justPressed() && !FlxUI::isBlocked(*this)) {
        if (mouseOver()) {
            hasFocus = true;
            for (const auto& cam : getCameras()) {
                if (!cam) continue;
                auto m = FlxG::mouse->getScreenPosition(cam);
                auto s = getScreenPosition(cam);
                // Goes through the setter, so a click also clears the selection and restarts the
                // blink. Only the first non-null camera is used.
                caretIndex = indexAtX(m->x - s->x);
                break;
            }
        } else {
            hasFocus = false;
        }
    }
    // A field that is hidden, or has no usable mouse, must not go on taking keys.
    if (!usable) hasFocus = false;
    if (!hasFocus.get()) return;
    auto self = shared_from_this();  // an event handler may let the field go
    // The queue is taken over before any handler runs, so entries added meanwhile wait for the
    // next update and cannot disturb this loop.
    auto work = std::move(pending_);
    pending_.clear();
    for (const auto& p : work) {
        // A handler may destroy the field or take its focus away; the remaining entries are then
        // dropped.
        if (isDestroyed() || !hasFocus.get()) break;
        handle(p);
    }
}

void FlxUIInputText::draw() {
    if (!visible) return;
    auto place = [&](FlxSprite& s, double px, double py, double w, double h, std::int32_t argb) {
        s.x = px;
        s.y = py;
        s.scale->set(w, h);
        // With the origin at the top left corner, scaling grows the picture right and down from
        // (px, py).
        s.origin->set(0, 0);
        s.offset->set(0, 0);
        s.color = argb;
        // The top byte of the colour becomes opacity, multiplied by the field's own: 0x80 gives
        // 128 / 255, about 0.5. The unsigned cast keeps the shift from copying the sign bit.
        s.alpha = alpha * (static_cast<std::uint32_t>(argb) >> 24) / 255.0;
        s.scrollFactor->set(scrollFactor->x, scrollFactor->y);
        if (hasOwnCameras()) s.setCameras(getCameras());
        else s.resetCameras();
        s.draw();
    };
    // The border is a filled rectangle one pixel larger on each side, and the background is drawn
    // over its middle. The same sprite serves both, which works because each call sets its whole
    // state and draws at once.
    place(*back_, x - 1, y - 1, width + 2, height + 2, fieldBorderColor);
    place(*back_, x, y, width, height, backgroundColor);
    const double lineH = layout().lineHeight, top = y + openfl::TextLayout::kGutter;
    if (hasFocus.get() && selectionStart != selectionEnd) {
        const double a = xOfIndex(std::min(selectionStart, selectionEnd)), b = xOfIndex(std::max(selectionStart, selectionEnd));
        place(*highlight_, x + a, top, b - a, lineH, static_cast<std::int32_t>(0xFF8CB4F0));
    }
    // The text goes above the highlight and below the caret. The caret's colour gets full alpha
    // bits, since place() would make it invisible if the text colour held none.
    FlxUIText::draw();
    // The caret blinks: shown for 0.5 s, hidden for 0.5 s, shown again whenever it moves.
    if (hasFocus.get() && std::fmod(blink_, 1.0) < 0.5)
        place(*caret_, x + xOfIndex(caretIndex.get()), top, 1, lineH, color.get() | static_cast<std::int32_t>(0xFF000000));
}

void FlxUIInputText::destroy() {
    listen(false);
    // Written raw because listen(false) has already detached the field; the setter is not needed.
    hasFocus.raw(false);
    callback = nullptr;
    // These pictures belong to no group, so the field must destroy them itself.
    for (auto* s : {&back_, &caret_, &highlight_})
        if (*s) (*s)->destroy();
    FlxUIText::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxUIInputText::reflect(rt::ClassBuilder<FlxUIInputText>& c) {
    c.base<FlxUIText>()
        .constructor<double, double, double, std::string, std::int32_t, std::int32_t, std::int32_t, bool>(
            {"X", "Y", "Width", "Text", "size", "TextColor", "BackgroundColor", "EmbeddedFont"},
            rt::defaults(0, 0, 150, "", 8, static_cast<std::int32_t>(0xFF000000), static_cast<std::int32_t>(0xFFFFFFFF),
                         true))
        .property(RT_FLX_PROPERTY(FlxUIInputText, hasFocus))
        .property(RT_FLX_PROPERTY(FlxUIInputText, caretIndex))
        .field("selectionStart", &FlxUIInputText::selectionStart)
        .field("selectionEnd", &FlxUIInputText::selectionEnd)
        .field("backgroundColor", &FlxUIInputText::backgroundColor)
        .field("fieldBorderColor", &FlxUIInputText::fieldBorderColor)
        .field("maxLength", &FlxUIInputText::maxLength)
        .field("params", &FlxUIInputText::params)
        .field("callback", &FlxUIInputText::callback)
        .property("length", &FlxUIInputText::length);
}

}  // namespace flixel
