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

const std::shared_ptr<PlayState>& game() { return PlayState::instance; }

// The field [key] of one of the keyboard's key lists, read by name (null for an unknown name).
rt::Value keyState(const std::shared_ptr<flixel::FlxKeyList>& list, const std::string& key) {
    return list ? rt::getField(rt::Value(list), key) : rt::Value();
}

bool mapHas(const rt::MapRef& map, const std::string& tag) { return map && map->has(tag); }

// A shader array getter: nil pushed onto the caller's stack when the object has no runtime
// shader, else the uniform's values.
Body shaderArray(rt::Value (flixel::addons::display::FlxRuntimeShader::*read)(const std::string&)) {
    return [read](Call& c) -> rt::Value {
        auto shader = c.script.getShader(c.str(0));
        if (!shader) {
            lua_pushnil(c.L);
            return rt::Value();
        }
        return ((*shader).*read)(c.str(1));
    };
}

}  // namespace

void addBasicBodies(Bodies& b) {
    b["closeCustomSubstate"] = [](Call&) -> rt::Value {
        if (!CustomSubstate::instance) return false;
        if (game()) game()->closeSubState();
        CustomSubstate::instance = nullptr;
        return true;
    };
    b["getShaderBoolArray"] = shaderArray(&flixel::addons::display::FlxRuntimeShader::getBoolArray);
    b["getShaderIntArray"] = shaderArray(&flixel::addons::display::FlxRuntimeShader::getIntArray);
    b["getShaderFloatArray"] = shaderArray(&flixel::addons::display::FlxRuntimeShader::getFloatArray);
    b["cancelTween"] = [](Call& c) -> rt::Value {
        c.script.cancelTween(c.str(0));
        return rt::Value();
    };
    b["cancelTimer"] = [](Call& c) -> rt::Value {
        c.script.cancelTimer(c.str(0));
        return rt::Value();
    };
    b["getScore"] = [](Call&) -> rt::Value { return game() ? rt::Value(game()->songScore) : rt::Value(0); };
    b["getMisses"] = [](Call&) -> rt::Value { return game() ? rt::Value(game()->songMisses) : rt::Value(0); };
    b["getHits"] = [](Call&) -> rt::Value { return game() ? rt::Value(game()->songHits) : rt::Value(0); };
    b["getHealth"] = [](Call&) -> rt::Value { return game() ? rt::Value(game()->health) : rt::Value(0.0); };

    b["keyboardJustPressed"] = [](Call& c) {
        return c.orNil(flixel::FlxG::keys ? keyState(flixel::FlxG::keys->justPressed, c.str(0)) : rt::Value());
    };
    b["keyboardPressed"] = [](Call& c) {
        return c.orNil(flixel::FlxG::keys ? keyState(flixel::FlxG::keys->pressed, c.str(0)) : rt::Value());
    };
    // The just-released list, not the released one: true only in the frame of the release.
    b["keyboardReleased"] = [](Call& c) {
        return c.orNil(flixel::FlxG::keys ? keyState(flixel::FlxG::keys->justReleased, c.str(0)) : rt::Value());
    };

    b["precacheImage"] = [](Call& c) -> rt::Value {
        Paths::returnGraphic(c.str(0));
        return rt::Value();
    };
    b["precacheSound"] = [](Call& c) -> rt::Value {
        CoolUtil::precacheSound(c.str(0));
        return rt::Value();
    };
    b["precacheMusic"] = [](Call& c) -> rt::Value {
        CoolUtil::precacheMusic(c.str(0));
        return rt::Value();
    };

    b["startCountdown"] = [](Call&) -> rt::Value {
        if (game()) game()->startCountdown();
        return true;
    };
    b["endSong"] = [](Call&) -> rt::Value {
        if (auto screen = game()) {
            rt::callMethod(rt::Value(screen), "KillNotes", {});
            screen->endSong();
        }
        return true;
    };
    b["getSongPosition"] = [](Call&) -> rt::Value { return Conductor::songPosition; };
    b["cameraSetTarget"] = [](Call& c) -> rt::Value {
        const bool isDad = c.value(0).isString() && c.str(0) == "dad";
        if (auto screen = game()) rt::callMethod(rt::Value(screen), "moveCamera", {rt::Value(isDad)});
        return isDad;
    };

    b["setRatingPercent"] = [](Call& c) -> rt::Value {
        if (game()) game()->ratingPercent = c.number(0);
        return rt::Value();
    };
    b["setRatingName"] = [](Call& c) -> rt::Value {
        if (game()) game()->ratingName = c.str(0);
        return rt::Value();
    };
    b["setRatingFC"] = [](Call& c) -> rt::Value {
        if (game()) game()->ratingFC = c.value(0);
        return rt::Value();
    };

    b["luaSpriteExists"] = [](Call& c) -> rt::Value { return game() && mapHas(game()->modchartSprites, c.str(0)); };
    b["luaTextExists"] = [](Call& c) -> rt::Value { return game() && mapHas(game()->modchartTexts, c.str(0)); };
    b["luaSoundExists"] = [](Call& c) -> rt::Value { return game() && mapHas(game()->modchartSounds, c.str(0)); };

    b["close"] = [](Call& c) -> rt::Value {
        c.script.closed = true;
        return true;
    };
}

}  // namespace luacallbacks
