// The small host functions: score, misses, hits and health, the keyboard's key lists, loading
// ahead, the countdown and the song's end, the camera's target, the rating texts, the tag
// checks, the shader array reads and the script's own close.
#include <lua.hpp>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/keyboard/FlxKeyList.h"
#include "runtime/reflect/Reflect.h"
#include "source/song/Conductor.h"
#include "source/shell/CoolUtil.h"
#include "source/scripting/CustomSubstate.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/TunekoLua.h"
#include "source/scripting/TunekoLuaCallbacks.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"

namespace luacallbacks {

namespace {

// Enters host functions whose bodies take their converted arguments from the Call, act on the
// current PlayState, on shared statics such as the keyboard or the song position, or on the
// calling script, and return a value or null. PlayState::instance is read afresh on each call and
// can be null, so bodies that use it test it first: the score getters then give 0, the tag checks
// false, and the rating setters do nothing. A null result reaches the script as nil, pushed either
// by the body or by the dispatcher.
const std::shared_ptr<PlayState>& game() { return PlayState::instance; }

// The field [key] of one of the keyboard's key lists, read by name (null for an unknown name).
rt::Value keyState(const std::shared_ptr<flixel::FlxKeyList>& list, const std::string& key) {
    // An absent list gives null just as an unknown key name does, so callers have one case to turn
    // into nil.
    return list ? rt::getField(rt::Value(list), key) : rt::Value();
}

bool mapHas(const rt::MapRef& map, const std::string& tag) { return map && map->has(tag); }

// A shader array getter: nil pushed onto the caller's stack when the object has no runtime
// shader, else the uniform's values.
Body shaderArray(rt::Value (flixel::addons::display::FlxRuntimeShader::*read)(const std::string&)) {
    // The member pointer is captured by value, so it outlives this function's return; the shader
    // is looked up on each call.
    return [read](Call& c) -> rt::Value {
        auto shader = c.script.getShader(c.str(0));
        if (!shader) {
            // The dispatcher compares the stack top before and after the body, so this push stops
            // it from adding a second nil.
            lua_pushnil(c.L);
            return rt::Value();
        }
        return ((*shader).*read)(c.str(1));
    };
}

}  // namespace

// Places are shared with the other areas, so gaps here are filled elsewhere. Taking out place 70
// without renumbering would leave it empty and also drop the function with the highest place,
// which then lies beyond the shortened registry.
void addBasicBodies(Bodies& b) {
    b.def(1, "closeCustomSubstate", "") = [](Call&) -> rt::Value {
        if (!CustomSubstate::instance) return false;
        if (game()) game()->closeSubState();
        // Cleared so that a repeated call finds no instance and returns false.
        CustomSubstate::instance = nullptr;
        return true;
    };
    b.def(6, "getShaderBoolArray", "s,s") = shaderArray(&flixel::addons::display::FlxRuntimeShader::getBoolArray);
    b.def(8, "getShaderIntArray", "s,s") = shaderArray(&flixel::addons::display::FlxRuntimeShader::getIntArray);
    b.def(10, "getShaderFloatArray", "s,s") = shaderArray(&flixel::addons::display::FlxRuntimeShader::getFloatArray);
    b.def(54, "cancelTween", "s") = [](Call& c) -> rt::Value {
        c.script.cancelTween(c.str(0));
        return rt::Value();
    };
    b.def(56, "cancelTimer", "s") = [](Call& c) -> rt::Value {
        c.script.cancelTimer(c.str(0));
        return rt::Value();
    };
    b.def(63, "getScore", "") = [](Call&) -> rt::Value { return game() ? rt::Value(game()->songScore) : rt::Value(0); };
    b.def(64, "getMisses", "") = [](Call&) -> rt::Value {
        return game() ? rt::Value(game()->songMisses) : rt::Value(0);
    };
    b.def(65, "getHits", "") = [](Call&) -> rt::Value { return game() ? rt::Value(game()->songHits) : rt::Value(0); };
    b.def(68, "getHealth", "") = [](Call&) -> rt::Value { return game() ? rt::Value(game()->health) : rt::Value(0.0); };

    // With no keyboard or an unknown key name the script gets nil, not false; both count as false
    // in a Lua condition, but a comparison with false tells them apart.
    b.def(70, "keyboardJustPressed", "s") = [](Call& c) {
        return c.orNil(flixel::FlxG::keys ? keyState(flixel::FlxG::keys->justPressed, c.str(0)) : rt::Value());
    };
    b.def(71, "keyboardPressed", "s") = [](Call& c) {
        return c.orNil(flixel::FlxG::keys ? keyState(flixel::FlxG::keys->pressed, c.str(0)) : rt::Value());
    };
    // The just-released list, not the released one: true only in the frame of the release.
    b.def(72, "keyboardReleased", "s") = [](Call& c) {
        return c.orNil(flixel::FlxG::keys ? keyState(flixel::FlxG::keys->justReleased, c.str(0)) : rt::Value());
    };

    // The three precache functions give nil whatever happens, so a script can't tell from the
    // result whether the file was found.
    b.def(85, "precacheImage", "s") = [](Call& c) -> rt::Value {
        Paths::returnGraphic(c.str(0));
        return rt::Value();
    };
    b.def(86, "precacheSound", "s") = [](Call& c) -> rt::Value {
        CoolUtil::precacheSound(c.str(0));
        return rt::Value();
    };
    b.def(87, "precacheMusic", "s") = [](Call& c) -> rt::Value {
        CoolUtil::precacheMusic(c.str(0));
        return rt::Value();
    };

    b.def(89, "startCountdown", "") = [](Call&) -> rt::Value {
        if (game()) game()->startCountdown();
        return true;
    };
    b.def(90, "endSong", "") = [](Call&) -> rt::Value {
        // This copy of the pointer keeps the screen alive through both calls, even if
        // PlayState::instance changes in between.
        if (auto screen = game()) {
            rt::callMethod(rt::Value(screen), "KillNotes", {});
            screen->endSong();
        }
        return true;
    };
    b.def(93, "getSongPosition", "") = [](Call&) -> rt::Value { return Conductor::songPosition; };
    b.def(98, "cameraSetTarget", "s") = [](Call& c) -> rt::Value {
        // The match is exact: "dad" gives true, while "Dad", any other text or nil gives false.
        // The result is the same with no game running.
        const bool isDad = c.value(0).isString() && c.str(0) == "dad";
        if (auto screen = game()) rt::callMethod(rt::Value(screen), "moveCamera", {rt::Value(isDad)});
        return isDad;
    };

    b.def(102, "setRatingPercent", "f") = [](Call& c) -> rt::Value {
        // Stored without a range check; nil arrives as 0.
        if (game()) game()->ratingPercent = c.number(0);
        return rt::Value();
    };
    b.def(103, "setRatingName", "s") = [](Call& c) -> rt::Value {
        if (game()) game()->ratingName = c.str(0);
        return rt::Value();
    };
    b.def(104, "setRatingFC", "s") = [](Call& c) -> rt::Value {
        // Passes the value itself, so nil stays null here, whereas setRatingName turns it into
        // empty text.
        if (game()) game()->ratingFC = c.value(0);
        return rt::Value();
    };

    b.def(130, "luaSpriteExists", "s") = [](Call& c) -> rt::Value {
        return game() && mapHas(game()->modchartSprites, c.str(0));
    };
    b.def(131, "luaTextExists", "s") = [](Call& c) -> rt::Value {
        return game() && mapHas(game()->modchartTexts, c.str(0));
    };
    b.def(132, "luaSoundExists", "s") = [](Call& c) -> rt::Value {
        return game() && mapHas(game()->modchartSounds, c.str(0));
    };

    b.def(158, "close", "") = [](Call& c) -> rt::Value {
        // Only marks the script; its Lua state must stay open here, as this call still returns its
        // result through it.
        c.script.closed = true;
        return true;
    };
}

}  // namespace luacallbacks
