/*
 * Registers the event record's constructor and its four fields under the names scripts read and
 * write.
 */
#include "source/objects/EventNote.h"

#include "runtime/reflect/ClassBuilder.h"

void EventNote::reflect(rt::ClassBuilder<EventNote>& c) {
    c.constructor<>()
        .field("strumTime", &EventNote::strumTime)
        .field("event", &EventNote::event)
        .field("value1", &EventNote::value1)
        .field("value2", &EventNote::value2);
}
