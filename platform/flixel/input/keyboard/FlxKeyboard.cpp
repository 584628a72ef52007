/*
 * Keeps one FlxInput per key code and answers status queries from that array. Key events change
 * the key's state at once and put its code on moving_; update() then steps just the listed keys
 * and drops those that have become steady. isMoving_ mirrors moving_, so the two must change
 * together. The three FlxKeyList views hold no state of their own and call back into checkStatus()
 * with their fixed status.
 */
#include "platform/flixel/input/keyboard/FlxKeyboard.h"

#include "platform/flixel/input/keyboard/FlxKey.h"

namespace flixel {

// The lists are built before keys_ exists, as members are initialised in declaration order; their
// constructor may therefore only store the pointer, not query through it.
FlxKeyboard::FlxKeyboard()
    : pressed(std::make_shared<FlxKeyList>(FlxInputState::PRESSED, this)),
      justPressed(std::make_shared<FlxKeyList>(FlxInputState::JUST_PRESSED, this)),
      justReleased(std::make_shared<FlxKeyList>(FlxInputState::JUST_RELEASED, this)) {}

bool FlxKeyboard::checkStatus(int code, int status) const {
    // While disabled, RELEASED holds for every code except ANY, even one out of range, and the
    // other statuses hold for none.
    if (!enabled) return status == FlxInputState::RELEASED && code != FlxKey::ANY;
    if (code == FlxKey::ANY) {
        // ANY combined with RELEASED is false whatever the keys do.
        for (const auto& k : keys_)
            if (k.hasState(status) && status != FlxInputState::RELEASED) return true;
        return false;
    }
    // Out-of-range codes, such as NONE (-1) or 302, are in no status here, not even RELEASED.
    if (code < 0 || code >= kKeyCount) return false;
    return keys_[static_cast<std::size_t>(code)].hasState(status);
}

bool FlxKeyboard::any(const std::vector<int>& codes, int status) const {
    for (int c : codes)
        if (checkStatus(c, status)) return true;
    return false;
}

bool FlxKeyboard::anyPressed(const std::vector<int>& codes) const { return any(codes, FlxInputState::PRESSED); }
bool FlxKeyboard::anyJustPressed(const std::vector<int>& codes) const { return any(codes, FlxInputState::JUST_PRESSED); }
bool FlxKeyboard::anyJustReleased(const std::vector<int>& codes) const { return any(codes, FlxInputState::JUST_RELEASED); }

int FlxKeyboard::first(int status) const {
    if (!enabled) return FlxKey::NONE;
    for (int c = 0; c < kKeyCount; ++c)
        if (keys_[static_cast<std::size_t>(c)].hasState(status)) return c;
    return FlxKey::NONE;
}

int FlxKeyboard::firstPressed() const { return first(FlxInputState::PRESSED); }
int FlxKeyboard::firstJustPressed() const { return first(FlxInputState::JUST_PRESSED); }
int FlxKeyboard::firstJustReleased() const { return first(FlxInputState::JUST_RELEASED); }

void FlxKeyboard::markMoving(int code) {
    // A key pressed and released between two updates is listed once, so update() steps it once per
    // frame.
    bool& listed = isMoving_[static_cast<std::size_t>(code)];
    if (listed) return;
    listed = true;
    moving_.push_back(code);
}

void FlxKeyboard::onKeyDown(int code) {
    if (code < 0 || code >= kKeyCount) return;
    keys_[static_cast<std::size_t>(code)].press();
    markMoving(code);
}

void FlxKeyboard::onKeyUp(int code) {
    if (code < 0 || code >= kKeyCount) return;
    keys_[static_cast<std::size_t>(code)].release();
    markMoving(code);
}

void FlxKeyboard::update() {
    // A steady key's update changes nothing, and only a key event or reset() unsettles a key.
    std::size_t kept = 0;
    // Compacts the list in place: kept never passes the read position, so no unread code is
    // overwritten. With 65, 66, 67 listed and 66 now steady, 67 moves to index 1 and the list
    // shrinks to two.
    for (int code : moving_) {
        FlxInput& k = keys_[static_cast<std::size_t>(code)];
        k.update();
        // The flag must be cleared when the code is dropped, or markMoving() would ignore the
        // key's next event and it would never be stepped again.
        if (k.isSteady()) isMoving_[static_cast<std::size_t>(code)] = false;
        else moving_[kept++] = code;
    }
    moving_.resize(kept);
}

void FlxKeyboard::reset() {
    for (int code = 0; code < kKeyCount; ++code) {
        keys_[static_cast<std::size_t>(code)].reset();
        // Keys that reset() leaves unsettled need a later update(); codes already listed stay
        // until then.
        if (!keys_[static_cast<std::size_t>(code)].isSteady()) markMoving(code);
    }
}

bool FlxKeyList::check(int code) const { return keyboard_->checkStatus(code, status_); }

bool FlxKeyList::get(std::string_view name) const {
    int code = FlxKey::fromString(name);
    // Needed because a disabled keyboard reports RELEASED even for code -1, which would make an
    // unknown name read as true.
    if (code == FlxKey::NONE) return false;
    return check(code);
}

bool FlxKeyList::ANY() const { return check(FlxKey::ANY); }

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxKeyList::reflect(rt::ClassBuilder<FlxKeyList>& c) {
    c.base<rt::Object>().method("check", &FlxKeyList::check);
    // One Bool property per key name ("A", "SPACE", "ANY"), as scripts read them.
    for (const auto& e : FlxKey::entries()) {
        int code = e.code;
        c.property(e.name, [code](FlxKeyList& l) { return l.check(code); });
    }
}

void FlxKeyboard::reflect(rt::ClassBuilder<FlxKeyboard>& c) {
    c.base<rt::Object>()
        .field("enabled", &FlxKeyboard::enabled)
        .field("preventDefaultKeys", &FlxKeyboard::preventDefaultKeys)
        .field("pressed", &FlxKeyboard::pressed)
        .field("justPressed", &FlxKeyboard::justPressed)
        .field("justReleased", &FlxKeyboard::justReleased)
        .method("checkStatus", &FlxKeyboard::checkStatus)
        .method("anyPressed", &FlxKeyboard::anyPressed)
        .method("anyJustPressed", &FlxKeyboard::anyJustPressed)
        .method("anyJustReleased", &FlxKeyboard::anyJustReleased)
        .method("firstPressed", &FlxKeyboard::firstPressed)
        .method("firstJustPressed", &FlxKeyboard::firstJustPressed)
        .method("firstJustReleased", &FlxKeyboard::firstJustReleased)
        .method("reset", &FlxKeyboard::reset);
}

}  // namespace flixel
