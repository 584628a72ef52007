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

// ENGINE-B: time
#include "platform/flixel/effects/FlxFlicker.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/tweens/FlxTweenType.h"
#include "platform/flixel/tweens/misc/ColorTween.h"
#include "platform/flixel/util/FlxSignal.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/flixel/util/FlxTimerManager.h"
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
    // ENGINE-B: time
    rt::registerClass<flixel::FlxEase>();
    rt::registerClass<flixel::FlxTweenType>();
    rt::registerClass<flixel::FlxTween>();
    rt::registerClass<flixel::ColorTween>();
    rt::registerClass<flixel::FlxTweenManager>();
    rt::registerClass<flixel::FlxTimer>();
    rt::registerClass<flixel::FlxTimerManager>();
    rt::registerClass<flixel::FlxFlicker>();
    rt::registerClass<flixel::FlxSignal>();
    // ENGINE-B end
}

}  // namespace platform
