// FlxTypedGroup<T>: an ordered list of members of type T (null slots allowed) that updates and
// draws them in slot order. FlxGroup is FlxTypedGroup<FlxBasic>.
//
// Slots: add() fills the first null slot before appending (during a walk it appends); remove() nulls the slot unless
// [splice]; a splice during a walk nulls the slot at once and closes the gap when the walk ends.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/flixel/group/FlxGroupBase.h"

namespace flixel {

// Sort orders of group sorts (FlxSort).
inline constexpr int kSortAscending = -1;
inline constexpr int kSortDescending = 1;

template <class T>
class FlxTypedGroup : public FlxGroupBase {
public:
    using Ref = std::shared_ptr<T>;
    explicit FlxTypedGroup(int maxSize = 0) : FlxGroupBase(maxSize) {}

    // The slots; C++ may read them directly (null slots included) but adds through add().
    std::vector<Ref> members;

    int length() const override { return static_cast<int>(members.size()); }
    FlxBasicRef basicAt(int i) const override {
        return i >= 0 && i < length() ? std::static_pointer_cast<FlxBasic>(members[static_cast<std::size_t>(i)]) : nullptr;
    }
    FlxBasic* basicPtrAt(int i) const override {
        return i >= 0 && i < length() ? members[static_cast<std::size_t>(i)].get() : nullptr;
    }

    // Adds [object] in the first null slot or at the end; an object already there stays where
    // it is. Returns it, or null when the group is full or [object] is null. The group itself,
    // or an object holding the group, is refused (null, logged, the group unchanged).
    virtual Ref add(const Ref& object) {
        if (!object) return nullptr;
        if (std::find(members.begin(), members.end(), object) != members.end()) return object;
        if (refusesCycle(*this, object)) return nullptr;
        // During a walk, new members go to the end so the walk does not visit them.
        auto hole = walking_ > 0 ? members.end() : std::find(members.begin(), members.end(), nullptr);
        if (hole != members.end()) {
            *hole = object;
            return object;
        }
        if (maxSize > 0 && length() >= maxSize) return object;
        members.push_back(object);
        return object;
    }
    // Inserts [object] at slot [position]; a null slot there is filled instead. A position past
    // the end or below 0 (the -1 of indexOf for a missing neighbour) appends. Refuses what
    // add() refuses.
    virtual Ref insert(int position, const Ref& object) {
        if (!object) return nullptr;
        if (std::find(members.begin(), members.end(), object) != members.end()) return object;
        if (refusesCycle(*this, object)) return nullptr;
        if (position < 0 || position > length()) position = length();
        if (position < length() && !members[static_cast<std::size_t>(position)]) {
            members[static_cast<std::size_t>(position)] = object;
            return object;
        }
        if (maxSize > 0 && length() >= maxSize) return object;
        members.insert(members.begin() + position, object);
        return object;
    }
    // Removes [object]: its slot becomes null, or closes up with [splice]. Returns it, or null
    // when it was not a member.
    virtual Ref remove(const Ref& object, bool splice = false) {
        auto it = std::find(members.begin(), members.end(), object);
        if (!object || it == members.end()) return nullptr;
        retire(std::move(*it));
        *it = nullptr;
        if (splice) {
            if (walking_ > 0) pendingCompact_ = true;
            else members.erase(it);
        }
        return object;
    }
    // Replaces [oldObject] with [newObject] in its slot; null when [oldObject] is not a member.
    Ref replace(const Ref& oldObject, const Ref& newObject) {
        auto it = std::find(members.begin(), members.end(), oldObject);
        if (!oldObject || it == members.end()) return nullptr;
        retire(std::move(*it));
        *it = newObject;
        return newObject;
    }

    // First member that does not exist (a recycling candidate), or null.
    Ref getFirstAvailable() const {
        for (const auto& m : members)
            if (m && !m->exists) return m;
        return nullptr;
    }
    Ref getFirstExisting() const {
        for (const auto& m : members)
            if (m && m->exists) return m;
        return nullptr;
    }
    Ref getFirstAlive() const {
        for (const auto& m : members)
            if (m && m->exists && m->alive) return m;
        return nullptr;
    }
    Ref getFirstDead() const {
        for (const auto& m : members)
            if (m && !m->alive) return m;
        return nullptr;
    }
    // Slot of the first null, or -1.
    int getFirstNull() const {
        auto it = std::find(members.begin(), members.end(), nullptr);
        return it == members.end() ? -1 : static_cast<int>(it - members.begin());
    }

    // A member to reuse: the first that does not exist (revived), else, when the group is full,
    // the next member in rotation, else a new one from [factory] (default: T's default
    // constructor), added. [force] skips the search for a non-existing member.
    Ref recycle(const std::function<Ref()>& factory = nullptr, bool force = false, bool revive = true) {
        if (maxSize > 0 && length() >= maxSize) {
            Ref m;
            if (!force) m = getFirstAvailable();
            if (!m && !members.empty()) {
                m = members[static_cast<std::size_t>(marker_ % length())];
                marker_ = (marker_ + 1) % length();
            }
            if (m && revive) m->revive();
            return m;
        }
        if (!force)
            if (Ref m = getFirstAvailable()) {
                if (revive) m->revive();
                return m;
            }
        Ref made = make(factory);
        if (made) add(made);
        return made;
    }

    // Stable sort by [fn](order, a, b) (negative: a first); null slots go last. The sort runs
    // on a copy that replaces the slots once it is done: a comparison (a script function) that
    // throws leaves the group as it was, and one that changes the group cannot disturb the sort.
    void sort(const std::function<int(int, const Ref&, const Ref&)>& fn, int order = kSortAscending) {
        std::vector<Ref> sorted = members;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const Ref& a, const Ref& b) {
            if (!a || !b) return a && !b;
            return fn(order, a, b) < 0;
        });
        members = std::move(sorted);
    }

    // Calls [fn] with each member of type T (the walk rules of FlxGroupBase).
    void forEachOfType(const std::function<void(const Ref&)>& fn) const {
        forEach([&](const FlxBasicRef& m) { fn(std::static_pointer_cast<T>(m)); });
    }

    // The base's update and draw (same walk, same order), over the slots without a virtual call
    // per member to reach it.
    void update(double elapsed) override {
        const Walking guard(this);
        for (std::size_t i = 0, n = members.size(); i < n && i < members.size(); ++i)
            if (T* m = members[i].get(); m && m->exists && m->active) m->update(elapsed);
    }
    void draw() override {
        const OwnCameras cameras(*this);
        const Walking guard(this);
        for (std::size_t i = 0, n = members.size(); i < n && i < members.size(); ++i)
            if (T* m = members[i].get(); m && m->exists && m->visible) m->draw();
    }

    // Removes every member without destroying it.
    void clear() {
        if (walking_ > 0) {
            for (auto& m : members) retire(std::move(m));
            std::fill(members.begin(), members.end(), nullptr);
            pendingCompact_ = true;
        } else {
            members.clear();
        }
    }

    // Destroys every member, then the group.
    void destroy() override {
        auto list = members;
        members.clear();
        for (auto& m : list)
            if (m) m->destroy();
        for (auto& m : list) retire(std::move(m));
        FlxGroupBase::destroy();
    }

    FlxBasicRef addBasic(const FlxBasicRef& object) override {
        auto typed = std::dynamic_pointer_cast<T>(object);
        return typed ? std::static_pointer_cast<FlxBasic>(add(typed)) : nullptr;
    }
    FlxBasicRef insertBasic(int position, const FlxBasicRef& object) override {
        auto typed = std::dynamic_pointer_cast<T>(object);
        return typed ? std::static_pointer_cast<FlxBasic>(insert(position, typed)) : nullptr;
    }
    FlxBasicRef removeBasic(const FlxBasicRef& object, bool splice) override {
        auto typed = std::dynamic_pointer_cast<T>(object);
        return typed ? std::static_pointer_cast<FlxBasic>(remove(typed, splice)) : nullptr;
    }
    FlxBasicRef recycleBasic(const std::function<FlxBasicRef()>& factory) override {
        std::function<Ref()> typed;
        if (factory) typed = [&factory]() -> Ref { return std::dynamic_pointer_cast<T>(factory()); };
        return recycle(typed);
    }
    void sortBasic(const std::function<int(int, const FlxBasicRef&, const FlxBasicRef&)>& fn, int order) override {
        sort([&fn](int o, const Ref& a, const Ref& b) { return fn(o, a, b); }, order);
    }
    int indexOfBasic(const FlxBasicRef& object) const override {
        for (int i = 0; i < length(); ++i)
            if (members[static_cast<std::size_t>(i)] == object) return i;
        return -1;
    }

protected:
    void compact() override { std::erase(members, nullptr); }

private:
    static Ref make(const std::function<Ref()>& factory) {
        if (factory) return factory();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) return std::make_shared<T>();
        return nullptr;
    }
    int marker_ = 0;
};

using FlxGroup = FlxTypedGroup<FlxBasic>;
using FlxGroupRef = std::shared_ptr<FlxGroup>;

}  // namespace flixel
