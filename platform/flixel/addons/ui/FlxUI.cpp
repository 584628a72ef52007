/*
 * Passes widget events to the current state and tracks which widget holds the UI focus. The focus
 * sits in one static slot that forceFocus writes and focus reads, clearing it when the holder is
 * dead. isBlocked builds on focus to tell a widget whether to ignore a press.
 */
#include "platform/flixel/addons/ui/FlxUI.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/addons/ui/FlxUIState.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {
std::weak_ptr<FlxBasic>& focusSlot() {
    // A weak pointer, so holding the focus does not keep a closed widget alive.
    static std::weak_ptr<FlxBasic> slot;
    return slot;
}
}  // namespace

void FlxUI::event(const std::string& name, const rt::Value& sender, const rt::Value& data, const rt::Value& params) {
    if (auto screen = std::dynamic_pointer_cast<FlxUIState>(FlxG::state())) screen->getEvent(name, sender, data, params);
}

// Only the holder can release the focus, or a null widget, which clears any holder. If B took the
// focus after A, a late release by A leaves B in place.
void FlxUI::forceFocus(bool on, const std::shared_ptr<FlxBasic>& widget) {
    auto& slot = focusSlot();
    if (on) slot = widget;
    else if (slot.lock() == widget || !widget) slot.reset();
}

std::shared_ptr<FlxBasic> FlxUI::focus() {
    auto f = focusSlot().lock();
    // Other owners may keep a destroyed or switched-off widget alive, so a successful lock is not
    // enough. Clearing the slot also means that setting exists back to true does not restore the
    // focus.
    if (f && (f->isDestroyed() || !f->exists)) {
        focusSlot().reset();
        return nullptr;
    }
    return f;
}

// A hidden holder blocks nothing, though it keeps the slot. Otherwise the holder itself and, when
// it is a group, the widgets nested in it stay usable.
bool FlxUI::isBlocked(const FlxBasic& widget) {
    auto f = focus();
    if (!f || !f->visible || f.get() == &widget) return false;
    auto* group = dynamic_cast<FlxUIGroup*>(f.get());
    return !(group && group->containsDeep(&widget));
}

void FlxUI::reflect(rt::ClassBuilder<FlxUI>& c) {
    c.base<FlxUIGroup>()
        .constructor<rt::Value, rt::Value>({"data", "superIndex"}, rt::defaults(rt::Value(), rt::Value()))
        .staticMethod("event",
                      [](const std::string& name, const rt::Value& sender, const rt::Value& data,
                         const rt::Value& params) { event(name, sender, data, params); },
                      rt::defaults(rt::Value(), rt::Value()))
        .staticMethod("forceFocus", [](bool on, const std::shared_ptr<FlxBasic>& w) { forceFocus(on, w); })
        .staticProperty("focus", [] { return focus(); });
}

}  // namespace flixel
