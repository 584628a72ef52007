// FlxKeyList: one status view of the keyboard (FlxG.keys.pressed, .justPressed, .justReleased):
// a Bool per key name ("SPACE", "A", "ANY"), read by name through reflection or check(code).
#pragma once

#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxKeyboard;

class FlxKeyList : public rt::Object {
    RT_CLASS(FlxKeyList, "flixel.input.keyboard.FlxKeyList")
    // [status] is an FlxInputState value; [keyboard] outlives the list (it owns it).
    FlxKeyList(int status, const FlxKeyboard* keyboard) : status_(status), keyboard_(keyboard) {}

    // True when key [code] (FlxKey; ANY: any key) is in this list's status.
    bool check(int code) const;
    // The same by key name; false for an unknown name.
    bool get(std::string_view name) const;
    // Any key in this status.
    bool ANY() const;

private:
    int status_;
    const FlxKeyboard* keyboard_;
};

}  // namespace flixel
