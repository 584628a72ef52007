// FlxBasic: the base of everything the frame loop updates and draws: the flags active (updated),
// visible (drawn), exists (updated and drawn) and alive, and the cameras it draws into.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/flixel/system/Property.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxCamera;
using FlxCameraRef = std::shared_ptr<FlxCamera>;

class FlxBasic : public rt::Object {
    RT_CLASS(FlxBasic, "flixel.FlxBasic")
    FlxBasic();
    ~FlxBasic() override = default;

    // Setters are virtual so that sprite groups pass the flags on to their members.
    virtual void set_active(bool v) { active.raw(v); }
    virtual void set_visible(bool v) { visible.raw(v); }
    virtual void set_alive(bool v) { alive.raw(v); }
    virtual void set_exists(bool v) { exists.raw(v); }

    // A number unique to this object, counted from 0 (debugging and sorting ties).
    std::int32_t ID = -1;
    Property<FlxBasic, bool, &FlxBasic::set_active> active{this, true};
    Property<FlxBasic, bool, &FlxBasic::set_visible> visible{this, true};
    Property<FlxBasic, bool, &FlxBasic::set_alive> alive{this, true};
    Property<FlxBasic, bool, &FlxBasic::set_exists> exists{this, true};

    // The cameras this object draws into: its own list, or FlxG's default cameras when it has none.
    const std::vector<FlxCameraRef>& getCameras() const;
    virtual void setCameras(std::vector<FlxCameraRef> cameras);
    bool hasOwnCameras() const { return hasOwnCameras_; }
    // Back to FlxG's default cameras.
    void resetCameras() {
        cameras_.clear();
        hasOwnCameras_ = false;
    }
    // The first of getCameras() (null when there is none); setting it makes it the only camera.
    FlxCameraRef getCamera() const;
    void setCamera(FlxCameraRef camera);

    // Advances the object by [elapsed] seconds; the base does nothing.
    virtual void update(double elapsed);
    // Emits the object's draw commands into its cameras; the base does nothing.
    virtual void draw();
    // exists and alive become false.
    virtual void kill();
    // exists and alive become true.
    virtual void revive();
    // Releases the object's resources and marks it destroyed; exists becomes false.
    virtual void destroy();
    // True for objects that hold other objects (groups and sprite groups): only those can make a
    // group hold itself.
    virtual bool holdsMembers() const { return false; }

protected:
    std::vector<FlxCameraRef> cameras_;
    bool hasOwnCameras_ = false;
};

using FlxBasicRef = std::shared_ptr<FlxBasic>;

}  // namespace flixel
