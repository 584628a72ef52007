// What later parts of the game fill in on the gameplay screen, kept here as their smallest form
// so the screen plays a song on its own. Nothing is waiting here now: the chart events, the
// intros and the dialogue callbacks have their own files.
#include "source/gameplay/PlayState.h"
