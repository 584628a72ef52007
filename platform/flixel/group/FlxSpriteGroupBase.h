// FlxSpriteGroupBase: a sprite that is a group of sprites. Its position, angle, alpha, colour,
// flips, flags and scroll factor pass on to its members: moving the group by dx moves every
// member by dx; a member added takes the group's position as its origin (member.x += group.x),
// the group's alpha (multiplied), scroll factor and cameras; a member removed gives the position
// back. Its width and height span its members. All typed sprite groups register once, as
// "flixel.group.FlxTypedSpriteGroup".
#pragma once

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/group/FlxTypedGroup.h"

namespace flixel {

class FlxSpriteGroupBase : public FlxSprite {
    RT_CLASS(FlxSpriteGroupBase, "flixel.group.FlxTypedSpriteGroup")
    FlxSpriteGroupBase(double x = 0, double y = 0);

    // The inner group holding the members.
    virtual FlxGroupBase& groupBase() const = 0;
    bool holdsMembers() const override { return true; }
    int length() const { return groupBase().length(); }

    void set_x(double v) override;
    void set_y(double v) override;
    void set_angle(double v) override;
    void set_alpha(double v) override;
    void set_color(std::int32_t v) override;
    void set_flipX(bool v) override;
    void set_flipY(bool v) override;
    void set_antialiasing(bool v) override;
    void set_visible(bool v) override;
    void set_active(bool v) override;
    void set_alive(bool v) override;
    void set_exists(bool v) override;
    void set_moves(bool v) override;
    void set_immovable(bool v) override;
    void setCameras(std::vector<FlxCameraRef> cameras) override;

    // Leftmost member edge .. rightmost, topmost .. bottommost (0 with no members).
    double findMinX() const;
    double findMaxX() const;
    double findMinY() const;
    double findMaxY() const;
    // Recomputes width and height from the members.
    void updateSize();

    void update(double elapsed) override;
    void draw() override;
    void kill() override;
    void revive() override;
    void destroy() override;

protected:
    // Prepares [sprite] for joining (position, alpha, cameras; the group's scroll factor only
    // when the sprite's is still the default (1, 1)).
    void preAdd(FlxSprite& sprite) const;
    // True (logged) when [sprite] is this group or holds it: such an add is refused before
    // preAdd changes the sprite.
    bool refusesCycle(const FlxBasicRef& sprite) const { return FlxGroupBase::refusesCycle(*this, sprite); }
    // Undoes preAdd's position for [sprite] leaving.
    void postRemove(FlxSprite& sprite) const;
    // Lives exactly as long as the group; callbacks stored in shared objects check it first.
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
    template <class F>
    void eachSprite(F&& fn) const {
        auto& g = groupBase();
        for (int i = 0; i < g.length(); ++i)
            if (auto s = std::static_pointer_cast<FlxSprite>(g.basicAt(i))) fn(*s);
    }
};

template <class T>
class FlxTypedSpriteGroup : public FlxSpriteGroupBase {
public:
    using Ref = std::shared_ptr<T>;
    FlxTypedSpriteGroup(double x = 0, double y = 0, int maxSize = 0)
        : FlxSpriteGroupBase(x, y), group(std::make_shared<FlxTypedGroup<T>>(maxSize)), members(group->members) {}

    std::shared_ptr<FlxTypedGroup<T>> group;
    // The inner group's slots.
    std::vector<Ref>& members;

    FlxGroupBase& groupBase() const override { return *group; }

    Ref add(const Ref& sprite) {
        if (!sprite) return nullptr;
        if (refusesCycle(sprite)) return nullptr;
        if (group->indexOfBasic(sprite) < 0) preAdd(*sprite);
        group->add(sprite);
        updateSize();
        return sprite;
    }
    Ref insert(int position, const Ref& sprite) {
        if (!sprite) return nullptr;
        if (refusesCycle(sprite)) return nullptr;
        if (group->indexOfBasic(sprite) < 0) preAdd(*sprite);
        group->insert(position, sprite);
        updateSize();
        return sprite;
    }
    Ref remove(const Ref& sprite, bool splice = false) {
        if (!group->remove(sprite, splice)) return nullptr;
        postRemove(*sprite);
        updateSize();
        return sprite;
    }
    Ref recycle(const std::function<Ref()>& factory = nullptr, bool force = false, bool revive = true) {
        bool full = group->maxSize > 0 && group->length() >= group->maxSize;
        if (full || (!force && group->getFirstAvailable())) return group->recycle(factory, force, revive);
        return add(factory ? factory() : std::make_shared<T>());
    }
    void clear() {
        group->clear();
        updateSize();
    }
    void sort(const std::function<int(int, const Ref&, const Ref&)>& fn, int order = kSortAscending) {
        group->sort(fn, order);
    }
    void forEach(const std::function<void(const FlxBasicRef&)>& fn, bool recurse = false) const {
        group->forEach(fn, recurse);
    }
    void forEachAlive(const std::function<void(const FlxBasicRef&)>& fn, bool recurse = false) const {
        group->forEachAlive(fn, recurse);
    }
    void forEachExists(const std::function<void(const FlxBasicRef&)>& fn, bool recurse = false) const {
        group->forEachExists(fn, recurse);
    }
};

using FlxSpriteGroup = FlxTypedSpriteGroup<FlxSprite>;

}  // namespace flixel
