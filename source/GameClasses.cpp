#include "source/GameClasses.h"

void registerGameClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // Each game class adds its reflect() call here, one line per class.
}
