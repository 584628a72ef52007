/*
 * Wraps each stage of a substate's life in script hooks, sending them through the gameplay screen.
 * The static name and instance describe a single overlay, so constructing and creating another
 * replaces them.
 */
#include "source/scripting/CustomSubstate.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "runtime/reflect/ClassBuilder.h"
#include "source/gameplay/PlayState.h"

std::string CustomSubstate::name = "unnamed";
std::shared_ptr<CustomSubstate> CustomSubstate::instance;

namespace {

// Without a gameplay screen the hook is dropped.
void callHook(const std::string& hook, rt::Array args) {
    if (PlayState::instance) PlayState::instance->callOnLuas(hook, args);
}

}  // namespace

CustomSubstate::CustomSubstate(const std::string& overlayName) {
    name = overlayName;
    // The test matters because back() on an empty list is undefined; the overlay then keeps its
    // default cameras.
    if (flixel::FlxG::cameras && !flixel::FlxG::cameras->list.empty())
        setCameras({flixel::FlxG::cameras->list.back()});
}

void CustomSubstate::create() {
    // Set before the first hook, so scripts can already reach the overlay there. shared_from_this
    // needs an owning shared_ptr, so this can't move into the constructor.
    instance = std::static_pointer_cast<CustomSubstate>(shared_from_this());
    callHook("onCustomSubstateCreate", {rt::Value(name)});
    MusicBeatSubstate::create();
    callHook("onCustomSubstateCreatePost", {rt::Value(name)});
}

void CustomSubstate::update(double elapsed) {
    callHook("onCustomSubstateUpdate", {rt::Value(name), rt::Value(elapsed)});
    MusicBeatSubstate::update(elapsed);
    callHook("onCustomSubstateUpdatePost", {rt::Value(name), rt::Value(elapsed)});
}

void CustomSubstate::destroy() {
    // Scripts hear of the end while instance is still set and the base class has not yet torn
    // anything down.
    callHook("onCustomSubstateDestroy", {rt::Value(name)});
    // No static may point at a destroyed overlay: closeCustomSubstate then answers false.
    if (instance.get() == this) instance = nullptr;
    MusicBeatSubstate::destroy();
}

void CustomSubstate::reflect(rt::ClassBuilder<CustomSubstate>& c) {
    c.base<MusicBeatSubstate>()
        .constructor<std::string>({"name"})
        .staticField("name", &CustomSubstate::name)
        .staticField("instance", &CustomSubstate::instance);
}
