// What the host-function sources share: one call's arguments converted to their parameter
// types, and the entry of each host function (name, place, parameters and body) in one
// statement. Included only by TunekoLua's sources.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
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
    // A String parameter ("" for the null text), read in place: copy it to keep it.
    const std::string& str(std::size_t i) const;
    std::int32_t integer(std::size_t i) const;
    double number(std::size_t i) const;
    bool flag(std::size_t i) const;
    // An Array parameter, read in place; an empty list for null.
    const rt::Array& list(std::size_t i) const;
    // [v] as the call's result; a null result reaches the script as nil (pushed here, since
    // the dispatcher would otherwise hand back the call's last argument).
    rt::Value orNil(rt::Value v);
};

// A host function's work: its result (null for none).
using Body = std::function<rt::Value(Call& call)>;

// The host functions of the areas, each entered where its body is written:
//     b.def(31, "getProperty", "s") = [](Call& c) -> rt::Value { ... };
// The number is the function's place in the order a script registers them (from 0), the text
// its parameters: "s" String, "i" Int, "f" Float, "b" Bool, "a" Array, "ai" Array<Int>,
// "as" Array<String>, "d" Dynamic, comma-separated, a default after "=" for i, f and b
// ("s,b=false"). problems() lists what is wrong with the entries.
class Bodies {
public:
    struct Def {
        std::size_t order;
        std::string name;
        std::string params;
        Body body;
    };

    // Enters [name] at place [order] with the parameters [params]; the body is assigned to the
    // slot returned.
    Body& def(std::size_t order, const char* name, const char* params);

    const std::deque<Def>& defs() const { return defs_; }

    // One line per fault: a name entered twice, a place taken twice or left empty, a
    // function without a body, parameters that do not read.
    std::vector<std::string> problems() const;

private:
    std::deque<Def> defs_;
};

// Every area's host functions (the whole registry, as a script registers it, is built from
// this).
void addAllBodies(Bodies& bodies);

// The host functions of each area.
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
