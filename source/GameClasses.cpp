#include "source/GameClasses.h"

// SHELL-PATHS: asset paths and small utilities
#include "runtime/reflect/ClassBuilder.h"
#include "source/CoolUtil.h"
#include "source/Paths.h"
// SHELL-PATHS end

void registerGameClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // Each game class adds its reflect() call here, one line per class.

    // SHELL-PATHS: asset paths and small utilities
    rt::registerClass<Paths>();
    rt::registerClass<CoolUtil>();
    // SHELL-PATHS end
}
