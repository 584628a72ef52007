#include "platform/PlatformClasses.h"

namespace platform {

void registerClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // Each engine package adds its reflect() calls here, one line per class.
}

}  // namespace platform
