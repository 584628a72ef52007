// FlxGroupBase: what every group shares whatever its member type: scripts and C++ reach the
// members as FlxBasic, walks are safe while members are added, removed or destroyed, and the
// group's own cameras become the default draw targets of members without their own.
// All typed groups are registered once, as "flixel.group.FlxTypedGroup".
#pragma once

#include <functional>

#include "platform/flixel/FlxBasic.h"
#include "runtime/value/Value.h"

namespace flixel {

class CameraFrontEnd;

class FlxGroupBase : public FlxBasic {
    RT_CLASS(FlxGroupBase, "flixel.group.FlxTypedGroup")
    // [maxSize] 0 means no limit.
    explicit FlxGroupBase(int maxSize = 0) : maxSize(maxSize) {}

    // Most members the group holds (0: no limit); recycle() rotates through them when full.
    int maxSize = 0;

    // Number of slots, null slots included.
    virtual int length() const = 0;
    // Member in slot [i] (null for a null slot or an index out of range).
    virtual FlxBasicRef basicAt(int i) const = 0;
    // The same as a plain pointer (no reference taken), for the group's own walks.
    virtual FlxBasic* basicPtrAt(int i) const = 0;
    // Members as FlxBasic (a copy: safe to walk while the group changes).
    std::vector<FlxBasicRef> basicMembers() const;
    // Members as a script Array of objects (a copy).
    rt::Value membersValue() const;
    // Adds an object of the member type; null when it is not one or the group is full.
    virtual FlxBasicRef addBasic(const FlxBasicRef& object) = 0;
    virtual FlxBasicRef insertBasic(int position, const FlxBasicRef& object) = 0;
    virtual FlxBasicRef removeBasic(const FlxBasicRef& object, bool splice = false) = 0;
    // Slot of [object], or -1.
    virtual int indexOfBasic(const FlxBasicRef& object) const = 0;
    // recycle() and sort() of the typed group, with members seen as FlxBasic (a [factory]
    // result of another type than the members' is dropped).
    virtual FlxBasicRef recycleBasic(const std::function<FlxBasicRef()>& factory) = 0;
    virtual void sortBasic(const std::function<int(int, const FlxBasicRef&, const FlxBasicRef&)>& fn, int order) = 0;

    // True, after one log line, when [member] is [holder] itself or holds [holder] among its
    // descendants (a group's members, a sprite group's inner group and their members, at any
    // depth): adding it would make every walk of either recurse without end.
    static bool refusesCycle(const FlxBasic& holder, const FlxBasicRef& member);

    // Members alive and existing / dead (not alive).
    int countLiving() const;
    int countDead() const;
    // Calls [fn] for each non-null member (forEach), each that exists (forEachExists), each that
    // exists and is alive (forEachAlive), each not alive (forEachDead); members a call adds are
    // not visited, members it removes are skipped.
    void forEach(const std::function<void(const FlxBasicRef&)>& fn, bool recurse = false) const;
    void forEachExists(const std::function<void(const FlxBasicRef&)>& fn, bool recurse = false) const;
    void forEachAlive(const std::function<void(const FlxBasicRef&)>& fn, bool recurse = false) const;
    void forEachDead(const std::function<void(const FlxBasicRef&)>& fn, bool recurse = false) const;

    bool holdsMembers() const override { return true; }

    // Kills / revives the group and every member.
    void kill() override;
    void revive() override;
    // Updates members that exist and are active, in slot order.
    void update(double elapsed) override;
    // Draws members that exist and are visible, in slot order, into the group's cameras when it
    // has its own.
    void draw() override;

protected:
    // Walks the slots present at the start, calling [fn] with each non-null member as a
    // reference (walkRefs: the call holds its own) or a plain pointer (walk). A member the
    // group lets go of during a walk is kept in retired_ until the outermost walk ends, so the
    // member being visited stays valid either way.
    template <class F>
    void walkRefs(F&& fn) const;
    template <class F>
    void walk(F&& fn) const;
    // Keeps [member] alive until the running walks end (dropped at once when none runs).
    void retire(FlxBasicRef member) {
        if (walking_ > 0 && member) retired_.push_back(std::move(member));
    }
    // Depth of running walks: removals with splice wait until it is 0 (the slot is nulled first).
    mutable int walking_ = 0;
    bool pendingCompact_ = false;
    mutable std::vector<FlxBasicRef> retired_;
    virtual void compact() = 0;

    // Marks a walk under way while it lives (see walk); typed groups walk their own slots with it.
    struct Walking {
        FlxGroupBase* group;
        explicit Walking(const FlxGroupBase* g);
        ~Walking();
    };
    // While it lives, the group's own cameras (when it has them) stand in for FlxG's default
    // cameras; the defaults come back when it ends, also when a member's draw throws.
    class OwnCameras {
    public:
        explicit OwnCameras(const FlxGroupBase& group);
        ~OwnCameras();
        OwnCameras(const OwnCameras&) = delete;
        OwnCameras& operator=(const OwnCameras&) = delete;

    private:
        CameraFrontEnd* front_ = nullptr;
        std::vector<FlxCameraRef> saved_;
    };
};

using FlxGroupBaseRef = std::shared_ptr<FlxGroupBase>;

}  // namespace flixel
