/*
 * Keeps two lists in step: all cameras in draw order, and the subset used as default draw targets,
 * sorted the same way. reset() and remove() also keep FlxG's current camera pointing at a suitable
 * entry.
 */
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"

#include <algorithm>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"

namespace flixel {

FlxCameraRef CameraFrontEnd::add(const FlxCameraRef& camera, bool defaultDrawTarget) {
    if (!camera) return nullptr;
    // A camera already listed keeps its place, but its default flag is still updated below.
    if (std::find(list.begin(), list.end(), camera) == list.end()) list.push_back(camera);
    setDefaultDrawTarget(camera, defaultDrawTarget);
    return camera;
}

void CameraFrontEnd::remove(const FlxCameraRef& camera, bool destroy) {
    std::erase(list, camera);
    std::erase(defaults, camera);
    if (destroy && camera) camera->destroy();
    // Runs after the erase, so front() is a remaining camera; with none left the current camera
    // becomes null.
    if (FlxG::camera() == camera) FlxG::setCamera(list.empty() ? nullptr : list.front());
}

void CameraFrontEnd::setDefaultDrawTarget(const FlxCameraRef& camera, bool value) {
    auto it = std::find(defaults.begin(), defaults.end(), camera);
    if (value && it == defaults.end()) {
        // Keep the defaults in list order.
        defaults.push_back(camera);
        // With list A, B, C and defaults A, C, adding B gives A, C, B and then A, B, C. A camera
        // missing from the list sorts last.
        std::stable_sort(defaults.begin(), defaults.end(), [this](const FlxCameraRef& a, const FlxCameraRef& b) {
            return std::find(list.begin(), list.end(), a) < std::find(list.begin(), list.end(), b);
        });
    } else if (!value && it != defaults.end()) {
        defaults.erase(it);
    }
}

void CameraFrontEnd::reset(const FlxCameraRef& newCamera) {
    auto old = list;
    list.clear();
    defaults.clear();
    // [newCamera] may be one of the old cameras, so it is spared here and listed again below.
    for (auto& c : old)
        if (c && c != newCamera) c->destroy();
    FlxCameraRef cam = newCamera ? newCamera : std::make_shared<FlxCamera>(0, 0, FlxG::width, FlxG::height);
    add(cam);
    FlxG::setCamera(cam);
}

std::int32_t CameraFrontEnd::getBgColor() const { return list.empty() ? 0 : list.front()->bgColor; }

void CameraFrontEnd::setBgColor(std::int32_t color) {
    for (auto& c : list) c->bgColor = color;
}

void CameraFrontEnd::update(double elapsed) {
    // An update may add or remove cameras; the copy keeps the loop valid and the cameras alive.
    auto snapshot = list;
    for (auto& c : snapshot)
        if (c && c->exists && c->active) c->update(elapsed);
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void CameraFrontEnd::reflect(rt::ClassBuilder<CameraFrontEnd>& c) {
    c.base<rt::Object>()
        .field("list", &CameraFrontEnd::list)
        .field("defaults", &CameraFrontEnd::defaults)
        .property("bgColor", &CameraFrontEnd::getBgColor, &CameraFrontEnd::setBgColor)
        .method("add", &CameraFrontEnd::add, rt::defaults(true))
        .method("remove", &CameraFrontEnd::remove, rt::defaults(true))
        .method("reset", &CameraFrontEnd::reset, rt::defaults(rt::Value()))
        .method("setDefaultDrawTarget", &CameraFrontEnd::setDefaultDrawTarget);
}

}  // namespace flixel
