// Reflection of the event classes (their data lives in the headers).
#include "platform/openfl/events/EventDispatcher.h"
#include "platform/openfl/events/FullScreenEvent.h"
#include "platform/openfl/events/KeyboardEvent.h"
#include "platform/openfl/events/TextEvent.h"
#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

// Registers Event with the script reflection. The defaults fill the trailing constructor
// parameters, so type must be given while bubbles and cancelable fall back to false. Each event
// name is a static property whose getter builds a new std::string from the C++ constant, which
// keeps the spelling in one place, the header.
void Event::reflect(rt::ClassBuilder<Event>& c) {
    c.base<rt::Object>()
        .constructor<std::string, bool, bool>({"type", "bubbles", "cancelable"}, rt::defaults(false, false))
        .field("type", &Event::type)
        .field("bubbles", &Event::bubbles)
        .field("cancelable", &Event::cancelable)
        .method("preventDefault", &Event::preventDefault)
        .method("isDefaultPrevented", &Event::isDefaultPrevented)
        .method("stopImmediatePropagation", &Event::stopImmediatePropagation)
        .staticProperty("ADDED_TO_STAGE", [] { return std::string(ADDED_TO_STAGE); })
        .staticProperty("REMOVED_FROM_STAGE", [] { return std::string(REMOVED_FROM_STAGE); })
        .staticProperty("ENTER_FRAME", [] { return std::string(ENTER_FRAME); })
        .staticProperty("RESIZE", [] { return std::string(RESIZE); })
        .staticProperty("ACTIVATE", [] { return std::string(ACTIVATE); })
        .staticProperty("DEACTIVATE", [] { return std::string(DEACTIVATE); })
        .staticProperty("COMPLETE", [] { return std::string(COMPLETE); })
        .staticProperty("CANCEL", [] { return std::string(CANCEL); })
        .staticProperty("SELECT", [] { return std::string(SELECT); });
}

// The fields and methods of Event are registered there and not repeated here. Bubbles defaults to
// true, unlike in Event. The modifier keys are not constructor arguments: they start false and are
// set as fields on the finished event.
void KeyboardEvent::reflect(rt::ClassBuilder<KeyboardEvent>& c) {
    c.base<Event>()
        .constructor<std::string, bool, bool, int, int>({"type", "bubbles", "cancelable", "charCodeValue", "keyCodeValue"},
                                                        rt::defaults(true, false, 0, 0))
        .field("charCode", &KeyboardEvent::charCode)
        .field("keyCode", &KeyboardEvent::keyCode)
        .field("shiftKey", &KeyboardEvent::shiftKey)
        .field("ctrlKey", &KeyboardEvent::ctrlKey)
        .field("altKey", &KeyboardEvent::altKey)
        .staticProperty("KEY_DOWN", [] { return std::string(KEY_DOWN); })
        .staticProperty("KEY_UP", [] { return std::string(KEY_UP); });
}

// The defaults repeat those of the C++ constructor, so keep both in step: an event built with only
// a type bubbles, cannot be cancelled and carries empty text.
void TextEvent::reflect(rt::ClassBuilder<TextEvent>& c) {
    c.base<Event>()
        .constructor<std::string, bool, bool, std::string>({"type", "bubbles", "cancelable", "text"},
                                                           rt::defaults(true, false, ""))
        .field("text", &TextEvent::text)
        .staticProperty("TEXT_INPUT", [] { return std::string(TEXT_INPUT); });
}

// All four flags default to false, bubbles included, which differs from the keyboard and text
// events. The argument order must follow the C++ constructor, since the names are only labels for
// the positions.
void FullScreenEvent::reflect(rt::ClassBuilder<FullScreenEvent>& c) {
    c.base<Event>()
        .constructor<std::string, bool, bool, bool, bool>({"type", "bubbles", "cancelable", "fullscreen", "interactive"},
                                                          rt::defaults(false, false, false, false))
        .field("fullScreen", &FullScreenEvent::fullScreen)
        .field("interactive", &FullScreenEvent::interactive)
        .staticProperty("FULL_SCREEN", [] { return std::string(FULL_SCREEN); });
}

// The add and dispatch methods go through lambdas because scripts hold events as shared pointers,
// while the C++ methods take Event&. A null event is not dispatched and gives false, the same
// result as a prevented default.
void EventDispatcher::reflect(rt::ClassBuilder<EventDispatcher>& c) {
    // Script listeners are Functions; the returned id removes them.
    c.base<rt::Object>()
        .method("addEventListener",
                [](EventDispatcher& d, const std::string& type, const std::function<void(std::shared_ptr<Event>)>& fn,
                   bool capture, int priority, bool weak) {
                    // The wrapper keeps its own copy of fn, so the callback lives as long as the
                    // listener entry. shared_from_this needs an event already owned by a
                    // shared_ptr; one built on the stack would throw here. An empty fn still gets
                    // an id and does nothing when called.
                    return d.addEventListener(type, [fn](Event& e) {
                        if (fn) fn(std::static_pointer_cast<Event>(e.shared_from_this()));
                    }, capture, priority, weak);
                },
                rt::defaults(false, 0, false))
        .method("removeEventListener", &EventDispatcher::removeEventListener)
        .method("hasEventListener", &EventDispatcher::hasEventListener)
        .method("dispatchEvent", [](EventDispatcher& d, const std::shared_ptr<Event>& e) { return e ? d.dispatchEvent(*e) : false; });
}

}  // namespace openfl
