/*
 * Keeps an engine object's life-cycle flags and camera list. kill() and revive() assign through
 * the flag properties, so overridden setters run, while destroy() writes the raw value. Camera
 * reads fall back to FlxG's defaults until setCameras() marks the list as the object's own.
 */
#include "platform/flixel/FlxBasic.h"

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"

namespace flixel {

FlxBasic::FlxBasic() {}

const std::vector<FlxCameraRef>& FlxBasic::getCameras() const {
    // The flag decides, not the list's size: an empty list of its own is returned as it is,
    // without falling back to the defaults.
    return hasOwnCameras_ ? cameras_ : FlxG::cameras->defaults;
}

void FlxBasic::setCameras(std::vector<FlxCameraRef> cameras) {
    cameras_ = std::move(cameras);
    hasOwnCameras_ = true;
}

FlxCameraRef FlxBasic::getCamera() const {
    const auto& list = getCameras();
    return list.empty() ? nullptr : list.front();
}

void FlxBasic::setCamera(FlxCameraRef camera) {
    // Null leaves the object with an empty list of its own, so getCamera() then returns null.
    if (camera) setCameras({std::move(camera)});
    else setCameras({});
}

void FlxBasic::update(double) {}
void FlxBasic::draw() {}

void FlxBasic::kill() {
    alive = false;
    exists = false;
}

void FlxBasic::revive() {
    alive = true;
    exists = true;
}

void FlxBasic::destroy() {
    // raw() stores the value without the virtual set_exists(), so a subclass's override does not
    // run during destruction.
    exists.raw(false);
    cameras_.clear();
    markDestroyed();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxBasic::reflect(rt::ClassBuilder<FlxBasic>& c) {
    c.base<rt::Object>()
        .constructor<>()
        .field("ID", &FlxBasic::ID)
        .property(RT_FLX_PROPERTY(FlxBasic, active))
        .property(RT_FLX_PROPERTY(FlxBasic, visible))
        .property(RT_FLX_PROPERTY(FlxBasic, alive))
        .property(RT_FLX_PROPERTY(FlxBasic, exists))
        .property("cameras", [](FlxBasic& s) { return s.getCameras(); },
                  [](FlxBasic& s, const rt::Value& v) {
                      // Null restores the defaults, whereas an empty array would leave the object
                      // with no camera.
                      if (v.isNull()) s.resetCameras();
                      else s.setCameras(rt::fromValue<std::vector<FlxCameraRef>>(v));
                  })
        .property("camera", &FlxBasic::getCamera, &FlxBasic::setCamera)
        .method("update", &FlxBasic::update)
        .method("draw", &FlxBasic::draw)
        .method("kill", &FlxBasic::kill)
        .method("revive", &FlxBasic::revive)
        .method("destroy", &FlxBasic::destroy);
}

}  // namespace flixel
