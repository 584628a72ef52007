// The host-function registry: every host function a script can call, in the order a script
// registers them, with its parameter types and defaults. A call's arguments are converted per
// parameter before the body runs; the binding layer has already refused calls with more than
// five arguments. A function whose body is not here yet stays callable: it writes one log line
// the first time any script calls it and does nothing.
#include "source/scripting/TunekoLuaCallbacks.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

#include <lua.hpp>

#include "platform/llua/LuaHelper.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/scripting/TunekoLua.h"

namespace luacallbacks {

namespace {

// [SECTION] parameter types

enum class Param : std::uint8_t { String, Int, Float, Bool, Array, IntArray, StringArray, Dynamic };

struct Parameter {
    Param type = Param::Dynamic;
    rt::Value fallback;  // the default for nil or a missing argument; null: the type's empty value
};

// One host function: its name, its parameters written as "s,b=false" (s String, i Int,
// f Float, b Bool, a Array, ai Array<Int>, as Array<String>, d Dynamic) and its body.
struct Entry {
    std::string name;
    std::vector<Parameter> params;
    Body body;
    bool warned = false;
};

std::vector<Parameter> parseParams(std::string_view spec) {
    std::vector<Parameter> out;
    while (!spec.empty()) {
        const std::size_t comma = spec.find(',');
        std::string_view item = spec.substr(0, comma);
        spec = comma == std::string_view::npos ? std::string_view() : spec.substr(comma + 1);
        const std::size_t eq = item.find('=');
        const std::string_view type = item.substr(0, eq);
        Parameter p;
        if (type == "s") p.type = Param::String;
        else if (type == "i") p.type = Param::Int;
        else if (type == "f") p.type = Param::Float;
        else if (type == "b") p.type = Param::Bool;
        else if (type == "a") p.type = Param::Array;
        else if (type == "ai") p.type = Param::IntArray;
        else if (type == "as") p.type = Param::StringArray;
        if (eq != std::string_view::npos) {
            const std::string value(item.substr(eq + 1));
            if (p.type == Param::Bool) p.fallback = value == "true";
            else if (p.type == Param::Int) p.fallback = rt::leadingInt(value);
            else p.fallback = rt::leadingFloat(value);
        }
        out.push_back(std::move(p));
    }
    return out;
}

// A Lua number for an Int parameter: truncated toward zero, saturated at the 32-bit range, NaN 0.
std::int32_t toInt32(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::trunc(d));
}

double numberOf(const rt::Value& v) {
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isNumber()) return v.toFloat();
    if (v.isString()) return rt::leadingFloat(v.asString());
    return 0;
}

rt::Value convert(const Parameter& p, const rt::Value& v) {
    if (v.isNull()) {
        if (!p.fallback.isNull()) return p.fallback;
        switch (p.type) {
            case Param::Int: return rt::Value(0);
            case Param::Float: return rt::Value(0.0);
            case Param::Bool: return rt::Value(false);
            default: return rt::Value();
        }
    }
    switch (p.type) {
        case Param::String: return v.isString() ? v : rt::Value(rt::toText(v));
        case Param::Int: return rt::Value(toInt32(numberOf(v)));
        case Param::Float: return rt::Value(numberOf(v));
        case Param::Bool:
            if (v.isBool()) return v;
            if (v.isNumber()) return rt::Value(toInt32(v.toFloat()) != 0);
            return rt::Value(v.isString() && v.asString() == "true");
        case Param::Array: return v.isArray() ? v : rt::Value();
        case Param::IntArray:
        case Param::StringArray: {
            if (!v.isArray()) return rt::Value();
            rt::Array items;
            for (const rt::Value& item : *v.asArray()) {
                if (p.type == Param::IntArray) items.push_back(rt::Value(toInt32(numberOf(item))));
                else items.push_back(item.isNull() || item.isString() ? item : rt::Value(rt::toText(item)));
            }
            return rt::Value::array(std::move(items));
        }
        case Param::Dynamic: return v;
    }
    return v;
}

// [SECTION] the registry, in registration order

struct Spec {
    const char* name;
    const char* params;
};

// clang-format off
constexpr Spec kSpecs[] = {
    {"openCustomSubstate", "s,b=false"}, {"closeCustomSubstate", ""}, {"initLuaShader", "s,i=120"},
    {"setSpriteShader", "s,s"}, {"removeSpriteShader", "s"},
    {"getShaderBool", "s,s"}, {"getShaderBoolArray", "s,s"}, {"getShaderInt", "s,s"}, {"getShaderIntArray", "s,s"},
    {"getShaderFloat", "s,s"}, {"getShaderFloatArray", "s,s"},
    {"setShaderBool", "s,s,b"}, {"setShaderBoolArray", "s,s,d"}, {"setShaderInt", "s,s,i"}, {"setShaderIntArray", "s,s,d"},
    {"setShaderFloat", "s,s,f"}, {"setShaderFloatArray", "s,s,d"}, {"setShaderSampler2D", "s,s,s"},
    {"getRunningScripts", ""}, {"callOnLuas", "s,a,b=false,b=true,as"}, {"callScript", "s,s,a"},
    {"getGlobalFromScript", "s,s"}, {"setGlobalFromScript", "s,s,d"}, {"isRunning", "s"},
    {"addLuaScript", "s,b=false"}, {"removeLuaScript", "s,b=false"}, {"runHaxeCode", "s"}, {"addHaxeLibrary", "s,s"},
    {"loadSong", "s,i=-1"}, {"loadGraphic", "s,s,i=0,i=0"}, {"loadFrames", "s,s,s"},
    {"getProperty", "s"}, {"setProperty", "s,d"}, {"getPropertyFromGroup", "s,i,d"}, {"setPropertyFromGroup", "s,i,d,d"},
    {"removeFromGroup", "s,i,b=false"}, {"getPropertyFromClass", "s,s"}, {"setPropertyFromClass", "s,s,d"},
    {"getObjectOrder", "s"}, {"setObjectOrder", "s,i"},
    {"doTweenX", "s,s,d,f,s"}, {"doTweenY", "s,s,d,f,s"}, {"doTweenAngle", "s,s,d,f,s"}, {"doTweenAlpha", "s,s,d,f,s"},
    {"doTweenZoom", "s,s,d,f,s"}, {"doTweenColor", "s,s,s,f,s"},
    {"noteTweenX", "s,i,d,f,s"}, {"noteTweenY", "s,i,d,f,s"}, {"noteTweenAngle", "s,i,d,f,s"},
    {"noteTweenDirection", "s,i,d,f,s"},
    {"mouseClicked", "s"}, {"mousePressed", "s"}, {"mouseReleased", "s"}, {"noteTweenAlpha", "s,i,d,f,s"},
    {"cancelTween", "s"}, {"runTimer", "s,f=1,i=1"}, {"cancelTimer", "s"},
    {"addScore", "i=0"}, {"addMisses", "i=0"}, {"addHits", "i=0"}, {"setScore", "i=0"}, {"setMisses", "i=0"},
    {"setHits", "i=0"}, {"getScore", ""}, {"getMisses", ""}, {"getHits", ""},
    {"setHealth", "f=0"}, {"addHealth", "f=0"}, {"getHealth", ""}, {"getColorFromHex", "s"},
    {"keyboardJustPressed", "s"}, {"keyboardPressed", "s"}, {"keyboardReleased", "s"},
    {"anyGamepadJustPressed", "s"}, {"anyGamepadPressed", "s"}, {"anyGamepadReleased", "s"},
    {"gamepadAnalogX", "i,b=true"}, {"gamepadAnalogY", "i,b=true"},
    {"gamepadJustPressed", "i,s"}, {"gamepadPressed", "i,s"}, {"gamepadReleased", "i,s"},
    {"keyJustPressed", "s"}, {"keyPressed", "s"}, {"keyReleased", "s"}, {"addCharacterToList", "s,s"},
    {"precacheImage", "s"}, {"precacheSound", "s"}, {"precacheMusic", "s"}, {"triggerEvent", "s,d,d"},
    {"startCountdown", ""}, {"endSong", ""}, {"restartSong", "b=false"}, {"exitSong", "b=false"},
    {"getSongPosition", ""}, {"getCharacterX", "s"}, {"setCharacterX", "s,f"}, {"getCharacterY", "s"},
    {"setCharacterY", "s,f"}, {"cameraSetTarget", "s"}, {"cameraShake", "s,f,f"}, {"cameraFlash", "s,s,f,b"},
    {"cameraFade", "s,s,f,b"}, {"setRatingPercent", "f"}, {"setRatingName", "s"}, {"setRatingFC", "s"},
    {"getMouseX", "s"}, {"getMouseY", "s"}, {"getMidpointX", "s"}, {"getMidpointY", "s"},
    {"getGraphicMidpointX", "s"}, {"getGraphicMidpointY", "s"}, {"getScreenPositionX", "s"},
    {"getScreenPositionY", "s"}, {"characterDance", "s"}, {"makeLuaSprite", "s,s,f,f"},
    {"makeAnimatedLuaSprite", "s,s,f,f,s"}, {"makeGraphic", "s,i,i,s"}, {"addAnimationByPrefix", "s,s,s,i=24,b=true"},
    {"addAnimation", "s,s,ai,i=24,b=true"}, {"addAnimationByIndices", "s,s,s,s,i=24"},
    {"addAnimationByIndicesLoop", "s,s,s,s,i=24"}, {"playAnim", "s,s,b=false,b=false,i=0"}, {"addOffset", "s,s,f,f"},
    {"setScrollFactor", "s,f,f"}, {"addLuaSprite", "s,b=false"}, {"setGraphicSize", "s,i,i=0,b=true"},
    {"scaleObject", "s,f,f,b=true"}, {"updateHitbox", "s"}, {"updateHitboxFromGroup", "s,i"},
    {"removeLuaSprite", "s,b=true"}, {"luaSpriteExists", "s"}, {"luaTextExists", "s"}, {"luaSoundExists", "s"},
    {"setHealthBarColors", "s,s"}, {"setTimeBarColors", "s,s"}, {"setObjectCamera", "s,s"}, {"setBlendMode", "s,s"},
    {"screenCenter", "s,s"}, {"objectsOverlap", "s,s"}, {"getPixelColor", "s,i,i"},
    {"getRandomInt", "i,i=2147483647,s"}, {"getRandomFloat", "f,f=1,s"}, {"getRandomBool", "f=50"},
    {"startDialogue", "s,s"}, {"startVideo", "s"}, {"playMusic", "s,f=1,b=false"}, {"playSound", "s,f=1,s"},
    {"stopSound", "s"}, {"pauseSound", "s"}, {"resumeSound", "s"}, {"soundFadeIn", "s,f,f=0,f=1"},
    {"soundFadeOut", "s,f,f=0"}, {"soundFadeCancel", "s"}, {"getSoundVolume", "s"}, {"setSoundVolume", "s,f"},
    {"getSoundTime", "s"}, {"setSoundTime", "s,f"}, {"debugPrint", "d,d,d,d,d"}, {"close", ""},
    {"changePresence", "s,s,s,d,d"}, {"makeLuaText", "s,s,i,f,f"}, {"setTextString", "s,s"}, {"setTextSize", "s,i"},
    {"setTextWidth", "s,f"}, {"setTextBorder", "s,i,s"}, {"setTextColor", "s,s"}, {"setTextFont", "s,s"},
    {"setTextItalic", "s,b"}, {"setTextAlignment", "s,s"}, {"getTextString", "s"}, {"getTextSize", "s"},
    {"getTextFont", "s"}, {"getTextWidth", "s"}, {"addLuaText", "s"}, {"removeLuaText", "s,b=true"},
    {"initSaveData", "s,s"}, {"flushSaveData", "s"}, {"getDataFromSave", "s,s,d"}, {"setDataFromSave", "s,s,d"},
    {"checkFileExists", "s,b=false"}, {"saveFile", "s,s,b=false"}, {"deleteFile", "s,b=false"},
    {"getTextFromFile", "s,b=false"}, {"objectPlayAnimation", "s,s,b=false,i=0"}, {"characterPlayAnim", "s,s,b=false"},
    {"luaSpriteMakeGraphic", "s,i,i,s"}, {"luaSpriteAddAnimationByPrefix", "s,s,s,i=24,b=true"},
    {"luaSpriteAddAnimationByIndices", "s,s,s,s,i=24"}, {"luaSpritePlayAnimation", "s,s,b=false"},
    {"setLuaSpriteCamera", "s,s"}, {"setLuaSpriteScrollFactor", "s,f,f"}, {"scaleLuaSprite", "s,f,f"},
    {"getPropertyLuaSprite", "s,s"}, {"setPropertyLuaSprite", "s,s,d"}, {"musicFadeIn", "f,f=0,f=1"},
    {"musicFadeOut", "f,f=0"}, {"stringStartsWith", "s,s"}, {"stringEndsWith", "s,s"}, {"stringSplit", "s,s"},
    {"stringTrim", "s"}, {"directoryFileList", "s"},
};
// clang-format on

std::vector<Entry>& registry() {
    static std::vector<Entry> entries = [] {
        Bodies bodies;
        addBasicBodies(bodies);
        addScriptBodies(bodies);
        addPropertyBodies(bodies);
        addSpriteBodies(bodies);
        addDisplayBodies(bodies);
        addTweenBodies(bodies);
        addSoundBodies(bodies);
        addTextBodies(bodies);
        addGameplayBodies(bodies);
        addInputBodies(bodies);
        addQueryBodies(bodies);
        addDeprecatedBodies(bodies);
        addFileBodies(bodies);
        addShaderBodies(bodies);
        std::vector<Entry> out;
        out.reserve(std::size(kSpecs));
        for (const Spec& spec : kSpecs) {
            Entry e{spec.name, parseParams(spec.params), nullptr};
            if (auto it = bodies.find(spec.name); it != bodies.end()) e.body = it->second;
            out.push_back(std::move(e));
        }
        return out;
    }();
    return entries;
}

}  // namespace

// [SECTION] one call's arguments

const rt::Value& Call::value(std::size_t i) const {
    static const rt::Value none;
    return i < args.size() ? args[i] : none;
}
std::string Call::str(std::size_t i) const { return value(i).isString() ? value(i).asString() : std::string(); }
std::int32_t Call::integer(std::size_t i) const { return value(i).isInt() ? value(i).asInt() : rt::toInt(value(i)); }
double Call::number(std::size_t i) const { return rt::toNumber(value(i)); }
bool Call::flag(std::size_t i) const { return value(i).isBool() && value(i).asBool(); }
rt::Array Call::list(std::size_t i) const { return value(i).isArray() ? *value(i).asArray() : rt::Array{}; }
rt::Value Call::orNil(rt::Value v) {
    if (v.isNull()) lua_pushnil(L);
    return v;
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> out;
    if (separator.empty()) {
        for (char ch : text) out.emplace_back(1, ch);
        return out;
    }
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        out.push_back(text.substr(start, at - start));
    out.push_back(text.substr(start));
    return out;
}

}  // namespace luacallbacks

// [SECTION] registration

const std::vector<std::string>& TunekoLua::hostFunctionNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& e : luacallbacks::registry()) out.push_back(e.name);
        return out;
    }();
    return names;
}

void TunekoLua::registerHostFunctions() {
    using namespace luacallbacks;
    for (Entry& entry : registry()) {
        Entry* e = &entry;
        // The callback lives in this script's state, which closes before the object goes.
        llua::Lua_helper::add_callback(lua, e->name, [this, e](lua_State* L, std::span<const rt::Value> args) {
            Call call{*this, L, {}};
            call.args.reserve(e->params.size());
            for (std::size_t i = 0; i < e->params.size(); ++i)
                call.args.push_back(convert(e->params[i], i < args.size() ? args[i] : rt::Value()));
            if (!e->body) {
                if (!e->warned) RT_LOG("LUA: host function {} is not available yet", e->name);
                e->warned = true;
                return rt::Value();
            }
            return e->body(call);
        });
    }
}
