/*
 * Runs the shared behaviour of groups: updating, drawing, counting, visiting, killing and reviving
 * members. These all pass through two walk helpers that keep the group marked as walking, so
 * members may change the list while they run; slot closing and release of removed members wait
 * until the outermost walk ends. Drawing also swaps in the group's own cameras as defaults for its
 * duration. A separate search detects a member that would make a group contain itself, and the
 * reflection table at the end exposes the operations to scripts.
 */
#include "platform/flixel/group/FlxTypedGroup.h"

#include <unordered_set>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassInfo.h"

namespace flixel {

// Marks a walk under way; when the outermost ends, spliced slots close and the members let go
// of during the walks are released. A walk ends the same way when a call throws (a script error
// caught further up): otherwise the group would stay "walking" for good.
FlxGroupBase::Walking::Walking(const FlxGroupBase* g) : group(const_cast<FlxGroupBase*>(g)) { ++group->walking_; }

FlxGroupBase::Walking::~Walking() {
    // Walks nest, for example when a member's update counts the group, so only the one that brings
    // the counter back to 0 may clean up. Compacting earlier would shift slots under an outer
    // loop's index.
    if (--group->walking_ != 0) return;
    if (group->pendingCompact_) {
        group->pendingCompact_ = false;
        group->compact();
    }
    if (!group->retired_.empty()) {
        // The references move to a local first, so they are released after retired_ is already
        // empty. A member's destructor that reaches back into the group then does not meet a
        // vector in the middle of being cleared.
        std::vector<FlxBasicRef> gone = std::move(group->retired_);
        group->retired_.clear();
    }
}

// Replaces the default cameras until this object goes out of scope. A group without its own
// cameras changes nothing, so its members draw with whatever an enclosing group has set.
FlxGroupBase::OwnCameras::OwnCameras(const FlxGroupBase& group) {
    if (!group.hasOwnCameras_) return;
    front_ = FlxG::cameras.get();
    saved_ = front_->defaults;
    front_->defaults = group.cameras_;
}

// Runs on an exception as well. Nested groups restore in reverse order, so each puts back the
// defaults it found.
FlxGroupBase::OwnCameras::~OwnCameras() {
    if (front_) front_->defaults = std::move(saved_);
}

template <class F>
void FlxGroupBase::walkRefs(F&& fn) const {
    // By index over the slots present at the start; each member is held while it runs.
    Walking guard(this);
    int n = length();
    // Members appended during the walk wait for the next one, as n is fixed at the start. The
    // second test stops the loop if the list gets shorter: begun with 5 slots and cut to 3, it
    // ends at i = 3.
    for (int i = 0; i < n && i < length(); ++i) {
        FlxBasicRef m = basicAt(i);
        if (m) fn(m);
    }
}

template <class F>
void FlxGroupBase::walk(F&& fn) const {
    // As walkRefs, without a reference per member: the slot (or retired_) holds it.
    Walking guard(this);
    // The callback gets a plain reference, so code that needs to keep the member must use walkRefs
    // instead.
    int n = length();
    for (int i = 0; i < n && i < length(); ++i)
        if (FlxBasic* m = basicPtrAt(i)) fn(*m);
}

// Returns true, with a log line, when holder can be reached from member, and false for a null
// member.
bool FlxGroupBase::refusesCycle(const FlxBasic& holder, const FlxBasicRef& member) {
    // A member that holds no others (a sprite, a note) can only be the group itself.
    const FlxBasic* first = member.get();
    if (first != &holder && first && !first->holdsMembers()) return false;
    // Walks [member]'s descendants with an explicit stack (a deep tree cannot overflow it) and
    // a visited set (a cycle made by writing `members` directly still ends the search).
    std::vector<const FlxBasic*> stack{first};
    std::unordered_set<const FlxBasic*> seen;
    while (!stack.empty()) {
        const FlxBasic* node = stack.back();
        stack.pop_back();
        // Empty slots are pushed as null and dropped here, and a node reached by two paths is
        // expanded once.
        if (!node || !seen.insert(node).second) continue;
        if (node == &holder) {
            RT_LOG("{}.add: refused a member that is the group or contains it",
                   holder.getClass() ? std::string_view(holder.getClass()->name()) : std::string_view("group"));
            return true;
        }
        if (const auto* sprites = dynamic_cast<const FlxSpriteGroupBase*>(node)) {
            // The inner group is pushed as a node of its own, so it is compared with holder too
            // before its members are searched.
            stack.push_back(&sprites->groupBase());
        } else if (const auto* group = dynamic_cast<const FlxGroupBase*>(node)) {
            for (int i = 0, n = group->length(); i < n; ++i) stack.push_back(group->basicAt(i).get());
        }
    }
    return false;
}

// A snapshot that holds a reference to each member and keeps empty slots as null, so positions
// match the group's indexes.
std::vector<FlxBasicRef> FlxGroupBase::basicMembers() const {
    std::vector<FlxBasicRef> out;
    int n = length();
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(basicAt(i));
    return out;
}

rt::Value FlxGroupBase::membersValue() const {
    rt::Array items;
    for (const auto& m : basicMembers()) items.push_back(rt::Value(m));
    return rt::Value::array(std::move(items));
}

// Not the complement of countDead: a member that is alive but does not exist is in neither count.
// Of 5 members with one such and one dead, 3 are living and 1 is dead.
int FlxGroupBase::countLiving() const {
    int n = 0;
    walk([&](FlxBasic& m) { n += (m.exists && m.alive) ? 1 : 0; });
    return n;
}

int FlxGroupBase::countDead() const {
    int n = 0;
    walk([&](FlxBasic& m) { n += m.alive ? 0 : 1; });
    return n;
}

namespace {
// Calls fn on a nested group after the group's own members: [A, G[B, C]] is visited as A, B, C, G.
// The method pointer names the calling variant, so the same filter holds at every depth.
void visit(const FlxBasicRef& m, const std::function<void(const FlxBasicRef&)>& fn, bool recurse,
           void (FlxGroupBase::*again)(const std::function<void(const FlxBasicRef&)>&, bool) const) {
    if (recurse)
        if (auto g = std::dynamic_pointer_cast<FlxGroupBase>(m)) ((*g).*again)(fn, true);
    fn(m);
}
}  // namespace

void FlxGroupBase::forEach(const std::function<void(const FlxBasicRef&)>& fn, bool recurse) const {
    walkRefs([&](const FlxBasicRef& m) { visit(m, fn, recurse, &FlxGroupBase::forEach); });
}

// A nested group that does not exist is skipped together with everything in it.
void FlxGroupBase::forEachExists(const std::function<void(const FlxBasicRef&)>& fn, bool recurse) const {
    walkRefs([&](const FlxBasicRef& m) {
        if (m->exists) visit(m, fn, recurse, &FlxGroupBase::forEachExists);
    });
}

void FlxGroupBase::forEachAlive(const std::function<void(const FlxBasicRef&)>& fn, bool recurse) const {
    walkRefs([&](const FlxBasicRef& m) {
        if (m->exists && m->alive) visit(m, fn, recurse, &FlxGroupBase::forEachAlive);
    });
}

// The test comes before the descent, so recursion enters only nested groups that are themselves
// dead.
void FlxGroupBase::forEachDead(const std::function<void(const FlxBasicRef&)>& fn, bool recurse) const {
    walkRefs([&](const FlxBasicRef& m) {
        if (!m->alive) visit(m, fn, recurse, &FlxGroupBase::forEachDead);
    });
}

// Members go first, then the group's own state through the base method. Members that already do
// not exist are not killed a second time.
void FlxGroupBase::kill() {
    walk([](FlxBasic& m) {
        if (m.exists) m.kill();
    });
    FlxBasic::kill();
}

// Brings back every member that does not exist, including those killed singly before the group
// was.
void FlxGroupBase::revive() {
    walk([](FlxBasic& m) {
        if (!m.exists) m.revive();
    });
    FlxBasic::revive();
}

// Flags are read when a member's turn comes, so one killed by an earlier member in the same pass
// is not updated.
void FlxGroupBase::update(double elapsed) {
    walk([elapsed](FlxBasic& m) {
        if (m.exists && m.active) m.update(elapsed);
    });
}

void FlxGroupBase::draw() {
    // Must be declared before the walk: its lifetime covers all the members' draws, and its end
    // restores the defaults.
    const OwnCameras cameras(*this);
    walk([](FlxBasic& m) {
        if (m.exists && m.visible) m.draw();
    });
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"

namespace flixel {

// A script that constructs this class gets a FlxTypedGroup of FlxBasic. The callback methods do
// nothing when given a null function.
void FlxGroupBase::reflect(rt::ClassBuilder<FlxGroupBase>& c) {
    c.base<FlxBasic>()
        .factory({"maxSize"}, [](int maxSize) { return std::static_pointer_cast<FlxGroupBase>(std::make_shared<FlxTypedGroup<FlxBasic>>(maxSize)); },
                 rt::defaults(0))
        .field("maxSize", &FlxGroupBase::maxSize)
        .property("length", &FlxGroupBase::length)
        .property("members", &FlxGroupBase::membersValue)
        .method("add", [](FlxGroupBase& g, const FlxBasicRef& o) { return g.addBasic(o); })
        .method("insert", [](FlxGroupBase& g, int pos, const FlxBasicRef& o) { return g.insertBasic(pos, o); })
        .method("remove", [](FlxGroupBase& g, const FlxBasicRef& o, bool splice) { return g.removeBasic(o, splice); },
                rt::defaults(false))
        .method("indexOf", [](FlxGroupBase& g, const FlxBasicRef& o) { return g.indexOfBasic(o); })
        // recycle(ObjectClass): the class is made through the class registry (null: the
        // members' own type).
        .method("recycle", [](FlxGroupBase& g, const rt::Value& objectClass) {
            // Stays empty when the argument is not a class, and recycleBasic receives it that way.
            std::function<FlxBasicRef()> make;
            if (const rt::ClassInfo* cls = objectClass.asClass())
                make = [cls]() -> FlxBasicRef {
                    auto made = rt::createInstance(cls, {});
                    // A failed construction gives null instead of an object.
                    return made.ok() ? made.value.asObjectOf<FlxBasic>() : nullptr;
                };
            return g.recycleBasic(make);
        }, rt::defaults(rt::Value()))
        .method("sort", [](FlxGroupBase& g, const std::function<int(int, FlxBasicRef, FlxBasicRef)>& fn, int order) {
            if (fn) g.sortBasic([&fn](int o, const FlxBasicRef& a, const FlxBasicRef& b) { return fn(o, a, b); }, order);
        }, rt::defaults(-1))
        .method("countLiving", &FlxGroupBase::countLiving)
        .method("countDead", &FlxGroupBase::countDead)
        .method("forEach", [](FlxGroupBase& g, const std::function<void(FlxBasicRef)>& fn, bool recurse) {
            if (fn) g.forEach([&](const FlxBasicRef& m) { fn(m); }, recurse);
        }, rt::defaults(false))
        .method("forEachAlive", [](FlxGroupBase& g, const std::function<void(FlxBasicRef)>& fn, bool recurse) {
            if (fn) g.forEachAlive([&](const FlxBasicRef& m) { fn(m); }, recurse);
        }, rt::defaults(false))
        .method("forEachExists", [](FlxGroupBase& g, const std::function<void(FlxBasicRef)>& fn, bool recurse) {
            if (fn) g.forEachExists([&](const FlxBasicRef& m) { fn(m); }, recurse);
        }, rt::defaults(false))
        .method("forEachDead", [](FlxGroupBase& g, const std::function<void(FlxBasicRef)>& fn, bool recurse) {
            if (fn) g.forEachDead([&](const FlxBasicRef& m) { fn(m); }, recurse);
        }, rt::defaults(false))
        .method("clear", [](FlxGroupBase& g) {
            // Goes over a snapshot because splicing shifts the slots: in a loop over the live
            // list, removing slot 0 would move the next member into it and the loop would pass it
            // by.
            for (const auto& m : g.basicMembers())
                if (m) g.removeBasic(m, true);
        });
}

}  // namespace flixel
