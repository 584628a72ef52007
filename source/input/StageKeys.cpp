/*
 * Adds and removes a pair of stage key listeners and maps key codes to lanes. The caller keeps the
 * stage reference and the two ids, which tie a stop to its listen.
 */
#include "source/input/StageKeys.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/events/KeyboardEvent.h"

namespace stagekeys {

void listen(std::weak_ptr<openfl::Stage>& stage, std::int32_t& down, std::int32_t& up,
            std::function<void(std::int32_t)> onPress, std::function<void(std::int32_t)> onRelease) {
    auto game = flixel::FlxG::game();
    auto target = game ? game->stage() : nullptr;
    if (!target) return;
    // A second listen without a stop between overwrites the ids, and stop could then no longer
    // remove the first pair.
    stage = target;
    down = target->addEventListener(openfl::KeyboardEvent::KEY_DOWN, [onPress = std::move(onPress)](openfl::Event& e) {
        if (auto* key = dynamic_cast<openfl::KeyboardEvent*>(&e)) onPress(key->keyCode);
    });
    up = target->addEventListener(openfl::KeyboardEvent::KEY_UP, [onRelease = std::move(onRelease)](openfl::Event& e) {
        if (auto* key = dynamic_cast<openfl::KeyboardEvent*>(&e)) onRelease(key->keyCode);
    });
}

void stop(std::weak_ptr<openfl::Stage>& stage, std::int32_t& down, std::int32_t& up) {
    if (auto target = stage.lock()) {
        // An id of 0 counts as no listener.
        if (down) target->removeEventListener(openfl::KeyboardEvent::KEY_DOWN, down);
        if (up) target->removeEventListener(openfl::KeyboardEvent::KEY_UP, up);
    }
    down = up = 0;
    stage.reset();
}

std::int32_t laneOfKey(const std::vector<std::vector<std::int32_t>>& keysArray, std::int32_t keyCode) {
    if (keyCode == -1) return -1;
    // The first lane wins when a key is bound twice: with {{65}, {65, 40}}, 65 gives lane 0 and 40
    // gives lane 1.
    for (std::size_t lane = 0; lane < keysArray.size(); ++lane)
        if (std::find(keysArray[lane].begin(), keysArray[lane].end(), keyCode) != keysArray[lane].end())
            return static_cast<std::int32_t>(lane);
    return -1;
}

}  // namespace stagekeys
