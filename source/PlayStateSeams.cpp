// What later parts of the game fill in on the gameplay screen, kept here as their smallest form
// so the screen plays a song on its own: script calls over luaArray (no script loads yet), chart
// events that never fire, input and judgement that do nothing, no death, and a song end that
// only stops the song. Each one moves to its own file when its part lands.
#include "source/PlayState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/Note.h"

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

void PlayState::keyShit() {}
void PlayState::onKeyPress(std::int32_t) {}
void PlayState::onKeyRelease(std::int32_t) {}
void PlayState::goodNoteHit(const std::shared_ptr<Note>&) {}
void PlayState::opponentNoteHit(const std::shared_ptr<Note>& note) {
    if (note) note->hitByOpponent = true;
}
void PlayState::noteMiss(const std::shared_ptr<Note>&) {}

bool PlayState::doDeathCheck(bool) { return false; }

void PlayState::finishSong(bool) {
    if (endingSong) return;
    endingSong = true;
    updateTime = false;
    if (flixel::FlxG::sound->music) flixel::FlxG::sound->music->pause();
    if (vocals) vocals->pause();
    endSong();
}

void PlayState::endSong() { RT_LOG("song ended: {}", curSong); }

void PlayState::openPauseMenu() {}
void PlayState::openChartEditor() {}
bool PlayState::startStoryIntro(const std::string&) { return false; }
void PlayState::startNextDialogue() {}
void PlayState::skipDialogue() {}

void PlayState::addTextToDebug(const std::string& text, std::int32_t) { RT_LOG("{}", text); }

void PlayState::moveCameraSection() {}

void PlayState::snapCamFollowToPos(double x, double y) {
    if (camFollow) camFollow->set(x, y);
    if (camFollowPos) camFollowPos->setPosition(x, y);
}

void PlayState::RecalculateRating(bool) {}
