#include "platform/PlatformClasses.h"

// ENGINE-C: data and utilities
#include "platform/flixel/math/FlxMath.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/util/FlxAxes.h"
#include "platform/flixel/util/FlxColor.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/flixel/util/FlxStringUtil.h"
#include "platform/lime/app/Future.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/system/System.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/date/Date.h"
#include "runtime/reflect/ClassBuilder.h"

namespace platform {

void registerClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // Each engine package adds its reflect() calls here, one line per class.

    // ENGINE-C: data and utilities
    rt::registerClass<rt::Date>();
    rt::registerClass<flixel::FlxColor>();
    rt::registerClass<flixel::FlxMath>();
    rt::registerClass<flixel::FlxRandom>();
    flixel::registerFlxAxes();
    rt::registerClass<flixel::FlxStringUtil>();
    rt::registerClass<flixel::FlxSave>();
    rt::registerClass<lime::Future>();
    rt::registerClass<lime::AssetManifest>();
    rt::registerClass<lime::AssetLibrary>();
    rt::registerClass<lime::AssetCache>();
    rt::registerClass<lime::Assets>();
    rt::registerClass<openfl::AssetTypeNames>();
    rt::registerClass<openfl::AssetCache>();
    rt::registerClass<openfl::Assets>();
    rt::registerClass<openfl::System>();
    // ENGINE-C end
}

}  // namespace platform
