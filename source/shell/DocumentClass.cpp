/*
 * Creates the document object in a fixed order: attach to the container if there is one,
 * construct, then dispatch ADDED_TO_STAGE on it directly. Reflected construction goes through the
 * same create function, so it cannot skip a step.
 */
#include "source/shell/DocumentClass.h"

#include "platform/openfl/events/Event.h"

std::shared_ptr<DocumentClass> DocumentClass::create(const std::shared_ptr<openfl::DisplayObjectContainer>& container) {
    auto d = std::make_shared<DocumentClass>();
    if (container) container->addChild(d);
    d->construct();
    openfl::Event added(openfl::Event::ADDED_TO_STAGE, false, false);
    d->dispatchEvent(added);
    return d;
}

#include "runtime/reflect/ClassBuilder.h"

void DocumentClass::reflect(rt::ClassBuilder<DocumentClass>& c) {
    c.base<Main>().factory({"current"}, [](const std::shared_ptr<openfl::DisplayObjectContainer>& container) {
        return DocumentClass::create(container);
    });
}
