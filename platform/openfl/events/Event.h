// Event: a named event dispatched on an EventDispatcher ("addedToStage", "resize", "enterFrame",
// "activate", "deactivate"); KeyboardEvent, TextEvent and FullScreenEvent add their data.
#pragma once

#include <memory>
#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class EventDispatcher;

class Event : public rt::Object {
    RT_CLASS(Event, "openfl.events.Event")
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // File dialogs (openfl.net.FileReference).
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SELECT = "select";

    Event(std::string type = "", bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}

    std::string type;
    bool bubbles;
    bool cancelable;
    // The object the event was dispatched on (set by dispatchEvent).
    EventDispatcher* target = nullptr;

    void preventDefault() {
        if (cancelable) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    // Stops the remaining listeners of this dispatch.
    void stopImmediatePropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool defaultPrevented_ = false;
    bool stopped_ = false;
};

}  // namespace openfl
