// FlxKeyboard (FlxG.keys): the state of every key across frames, fed by the stage's key events.
// Auto-repeated key-downs do not change it. first*() search keys in ascending code order.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/input/keyboard/FlxKeyList.h"

namespace flixel {

class FlxKeyboard : public rt::Object {
    RT_CLASS(FlxKeyboard, "flixel.input.keyboard.FlxKeyboard")
    FlxKeyboard();

    // When false every query reads as released.
    bool enabled = true;
    // Keys whose default system action the game asks to suppress (FlxKey codes; TAB by
    // default). Kept for scripts: a desktop window gives keys no default action to suppress.
    std::vector<int> preventDefaultKeys{9};
    std::shared_ptr<FlxKeyList> pressed;
    std::shared_ptr<FlxKeyList> justPressed;
    std::shared_ptr<FlxKeyList> justReleased;

    // True when key [code] (FlxKey; ANY: any key) is in [status] (FlxInputState).
    bool checkStatus(int code, int status) const;
    bool anyPressed(const std::vector<int>& codes) const;
    bool anyJustPressed(const std::vector<int>& codes) const;
    bool anyJustReleased(const std::vector<int>& codes) const;
    // The first key in that status, or -1 (NONE).
    int firstPressed() const;
    int firstJustPressed() const;
    int firstJustReleased() const;

    // Events and the frame step (the engine's loop calls these).
    void onKeyDown(int code);
    void onKeyUp(int code);
    void update();
    void reset();

    static constexpr int kKeyCount = 302;  // codes 0..301

private:
    bool any(const std::vector<int>& codes, int status) const;
    int first(int status) const;
    // Puts [code] on the list of keys that are not steady.
    void markMoving(int code);

    std::array<FlxInput, kKeyCount> keys_;
    // The codes of the keys that may not be steady (FlxInput::isSteady), each once: a frame
    // steps only these, not every key.
    std::vector<int> moving_;
    std::array<bool, kKeyCount> isMoving_{};
};

}  // namespace flixel
