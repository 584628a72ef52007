// What later parts of the game fill in on the gameplay screen, kept here as their smallest form
// so the screen plays a song on its own: no story intros or dialogue. Each one moves to its own
// file when its part lands.
#include "source/PlayState.h"

#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"

bool PlayState::startStoryIntro(const std::string&) { return false; }
void PlayState::startNextDialogue() {}
void PlayState::skipDialogue() {}

