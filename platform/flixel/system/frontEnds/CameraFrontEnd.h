// CameraFrontEnd (FlxG.cameras): the list of cameras in draw order and the default draw targets
// (the cameras an object without its own list draws into).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxCamera;
using FlxCameraRef = std::shared_ptr<FlxCamera>;

class CameraFrontEnd : public rt::Object {
    RT_CLASS(CameraFrontEnd, "flixel.system.frontEnds.CameraFrontEnd")
    // Every camera in draw order.
    std::vector<FlxCameraRef> list;
    // Cameras that objects without their own cameras draw into.
    std::vector<FlxCameraRef> defaults;

    // Appends [camera]; with [defaultDrawTarget] it becomes a default draw target too.
    FlxCameraRef add(const FlxCameraRef& camera, bool defaultDrawTarget = true);
    // Removes [camera] from the list and the defaults; [destroy] destroys it.
    void remove(const FlxCameraRef& camera, bool destroy = true);
    // Makes [camera] a default draw target or not.
    void setDefaultDrawTarget(const FlxCameraRef& camera, bool value);
    // Destroys every camera and starts over with [newCamera] (default: a new game-sized one),
    // which becomes FlxG.camera.
    void reset(const FlxCameraRef& newCamera = nullptr);
    // Background colour of the first camera (ARGB as signed Int); setting changes every camera.
    std::int32_t getBgColor() const;
    void setBgColor(std::int32_t color);
    // Updates every camera that exists and is active.
    void update(double elapsed);
};

}  // namespace flixel
