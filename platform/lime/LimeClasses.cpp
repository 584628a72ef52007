/*
 * Registers the package's ten classes with the runtime's class registry, once per process however
 * often it is called.
 */
#include "platform/lime/LimeClasses.h"

#include "platform/lime/app/Application.h"
#include "platform/lime/app/Event.h"
#include "platform/lime/app/Future.h"
#include "platform/lime/app/Promise.h"
#include "platform/lime/system/System.h"
#include "platform/lime/utils/Assets.h"
#include "platform/lime/utils/Preloader.h"
#include "runtime/reflect/ClassBuilder.h"

namespace lime {

void registerLimeClasses() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a repeated call, or one made from within them, returns at
    // once.
    done = true;
    rt::registerClass<Application>();
    rt::registerClass<Preloader>();
    rt::registerClass<System>();
    rt::registerClass<Future>();
    rt::registerClass<Event>();
    rt::registerClass<Promise>();
    rt::registerClass<AssetManifest>();
    rt::registerClass<AssetLibrary>();
    rt::registerClass<AssetCache>();
    rt::registerClass<Assets>();
}

}  // namespace lime
