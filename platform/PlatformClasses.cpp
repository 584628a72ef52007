#include "platform/PlatformClasses.h"

#include "platform/flixel/FlixelClasses.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/hscript/HscriptClasses.h"
#include "platform/lime/LimeClasses.h"
#include "platform/openfl/OpenflClasses.h"
#include "platform/vlc/VlcClasses.h"
#include "runtime/date/Date.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/stdlib/StandardClasses.h"

namespace platform {

void registerClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // One line per package; each package keeps its own list in its folder.
    rt::registerClass<rt::Date>();
    rt::stdlib::registerStandardClasses();
    lime::registerLimeClasses();
    openfl::registerOpenflClasses();
    flixel::registerFlixelClasses();
    vlc::registerVlcClasses();
    hscript::registerHscriptClasses();
}

}  // namespace platform

// In-process runs register the engine's classes unless their start-up chooses other lists.
void (*flixel::GameHost::registerClasses)() = &platform::registerClasses;
