// What the host-function sources share: one call's arguments converted to their parameter
// types, and the bodies of the host functions by name. Included only by TunekoLua's sources.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/value/Value.h"

struct lua_State;
class TunekoLua;

namespace luacallbacks {

// One host-function call: the calling script, its state and the arguments by position, each
// already converted to its parameter's type (String or null, Int, Float, Bool, Array or null,
// or the value unchanged), defaults filled in.
struct Call {
    TunekoLua& script;
    lua_State* L;
    std::vector<rt::Value> args;

    const rt::Value& value(std::size_t i) const;
    bool isNull(std::size_t i) const { return value(i).isNull(); }
    // A String parameter ("" for the null text).
    std::string str(std::size_t i) const;
    std::int32_t integer(std::size_t i) const;
    double number(std::size_t i) const;
    bool flag(std::size_t i) const;
    // An Array parameter; an empty list for null.
    rt::Array list(std::size_t i) const;
    // [v] as the call's result; a null result reaches the script as nil (pushed here, since
    // the dispatcher would otherwise hand back the call's last argument).
    rt::Value orNil(rt::Value v);
};

// A host function's work: its result (null for none).
using Body = std::function<rt::Value(Call& call)>;
using Bodies = std::unordered_map<std::string, Body>;

// The bodies of each area, entered under their names.
void addBasicBodies(Bodies& bodies);
void addScriptBodies(Bodies& bodies);
void addPropertyBodies(Bodies& bodies);
void addSpriteBodies(Bodies& bodies);
void addDisplayBodies(Bodies& bodies);
void addTweenBodies(Bodies& bodies);
void addSoundBodies(Bodies& bodies);
void addTextBodies(Bodies& bodies);
void addGameplayBodies(Bodies& bodies);
void addInputBodies(Bodies& bodies);
void addQueryBodies(Bodies& bodies);
void addDeprecatedBodies(Bodies& bodies);
void addFileBodies(Bodies& bodies);
void addShaderBodies(Bodies& bodies);

// Splits [text] at every [separator]; an empty separator gives the single characters.
std::vector<std::string> split(const std::string& text, const std::string& separator);

}  // namespace luacallbacks
