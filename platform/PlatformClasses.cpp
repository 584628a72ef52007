#include "platform/PlatformClasses.h"

#include "platform/flixel/FlixelClasses.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/lime/LimeClasses.h"
#include "platform/openfl/OpenflClasses.h"
#include "platform/vlc/VlcClasses.h"
#include "runtime/date/Date.h"
#include "runtime/reflect/ClassBuilder.h"

namespace platform {

void registerClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // One line per package; each package keeps its own list in its folder.
    rt::registerClass<rt::Date>();
    lime::registerLimeClasses();
    openfl::registerOpenflClasses();
    flixel::registerFlixelClasses();
    vlc::registerVlcClasses();
}

}  // namespace platform

// In-process runs register the engine's classes unless their start-up chooses other lists.
void (*flixel::GameHost::registerClasses)() = &platform::registerClasses;
