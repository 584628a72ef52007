// EventNote: one chart event waiting to fire on the gameplay screen: its time (the chart time
// plus the note offset, minus the event's early trigger) and its name and two values as text.
#pragma once

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class EventNote : public rt::Object {
    RT_CLASS(EventNote, "EventNote")
    EventNote() = default;

    // Song time in milliseconds at which the event fires.
    double strumTime = 0;
    // The event name as written in the chart or the events file (a String; null when missing).
    rt::Value event;
    // The two values as text; null when missing.
    rt::Value value1;
    rt::Value value2;
};
