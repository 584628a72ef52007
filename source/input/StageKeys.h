// StageKeys: what the gameplay screen and test play share about keys: listening to the game
// stage's key events for the life of a screen, and which lane a key code is bound to.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace openfl {
class Stage;
}

namespace stagekeys {

// Listens to the game stage's key presses and releases: each calls [onPress] or [onRelease]
// with its key code. The stage and both listener ids go to [stage], [down] and [up] for stop();
// without a game or stage nothing listens and they are left as they are.
void listen(std::weak_ptr<openfl::Stage>& stage, std::int32_t& down, std::int32_t& up,
            std::function<void(std::int32_t)> onPress, std::function<void(std::int32_t)> onRelease);

// The same for [screen]'s onKeyPress and onKeyRelease, for as long as the screen lives.
template <class Screen>
void listen(const std::shared_ptr<Screen>& screen, std::weak_ptr<openfl::Stage>& stage, std::int32_t& down,
            std::int32_t& up) {
    std::weak_ptr<Screen> self = screen;
    listen(
        stage, down, up,
        [self](std::int32_t code) {
            if (auto s = self.lock()) s->onKeyPress(code);
        },
        [self](std::int32_t code) {
            if (auto s = self.lock()) s->onKeyRelease(code);
        });
}

// Removes the listeners listen() added (from the stage, while it is still there) and clears
// [stage], [down] and [up].
void stop(std::weak_ptr<openfl::Stage>& stage, std::int32_t& down, std::int32_t& up);

// The lane whose key list in [keysArray] holds [keyCode]; -1 for none, and for the code -1.
std::int32_t laneOfKey(const std::vector<std::vector<std::int32_t>>& keysArray, std::int32_t keyCode);

}  // namespace stagekeys
