// What later parts of the game fill in on the gameplay screen, kept here as their smallest form
// so the screen plays a song on its own: script calls over luaArray (no script loads yet), chart
// events that never fire, no story intros or dialogue, and debug text that only goes to the log.
// Each one moves to its own file when its part lands.
#include "source/PlayState.h"

#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"

namespace {

constexpr std::int32_t kFunctionContinue = 0;

}  // namespace

rt::Value PlayState::callOnLuas(const std::string& event, const rt::Array& args, bool ignoreStops,
                                const std::vector<std::string>& exclusions) {
    (void)event, (void)args, (void)ignoreStops, (void)exclusions;
    return rt::Value(kFunctionContinue);
}

void PlayState::setOnLuas(const std::string&, const rt::Value&) {}

double PlayState::eventNoteEarlyTrigger(const std::shared_ptr<EventNote>&) { return 0; }

void PlayState::eventPushed(const std::shared_ptr<EventNote>& event) {
    if (event && eventPushedMap && event->event.isString()) eventPushedMap->set(event->event.asString(), true);
}

void PlayState::checkEventNote() {}

bool PlayState::startStoryIntro(const std::string&) { return false; }
void PlayState::startNextDialogue() {}
void PlayState::skipDialogue() {}

void PlayState::addTextToDebug(const std::string& text, std::int32_t) { RT_LOG("{}", text); }
