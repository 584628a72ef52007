// The host-function registry: every host function a script can call, in the order a script
// registers them, with its parameter types and defaults, as each area's source enters it
// beside its body. A call's arguments are converted per parameter before the body runs; the
// binding layer has already refused calls with more than five arguments. Faults in the
// entries (a name or place taken twice, a place left empty, a missing body, parameters that
// do not read) are logged when the registry is first built and make the registry test fail.
#include "source/scripting/TunekoLuaCallbacks.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>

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

// One host function as a script registers it: its name, its parameters and its body.
struct Entry {
    std::string name;
    std::vector<Parameter> params;
    Body body;
};

// The parameters written as "s,b=false" (see Bodies); [error] names the first item that does
// not read (an unknown type, a default for a type without one, a default that is not a
// number or flag), and that item reads as Dynamic.
std::vector<Parameter> parseParams(std::string_view spec, std::string* error = nullptr) {
    std::vector<Parameter> out;
    while (!spec.empty()) {
        const std::size_t comma = spec.find(',');
        std::string_view item = spec.substr(0, comma);
        spec = comma == std::string_view::npos ? std::string_view() : spec.substr(comma + 1);
        const std::size_t eq = item.find('=');
        const std::string_view type = item.substr(0, eq);
        Parameter p;
        bool known = true;
        if (type == "s") p.type = Param::String;
        else if (type == "i") p.type = Param::Int;
        else if (type == "f") p.type = Param::Float;
        else if (type == "b") p.type = Param::Bool;
        else if (type == "a") p.type = Param::Array;
        else if (type == "ai") p.type = Param::IntArray;
        else if (type == "as") p.type = Param::StringArray;
        else known = type == "d";
        if (eq != std::string_view::npos) {
            const std::string value(item.substr(eq + 1));
            if (p.type == Param::Bool) {
                p.fallback = value == "true";
                known = known && (value == "true" || value == "false");
            } else if (p.type == Param::Int) {
                p.fallback = rt::leadingInt(value);
                known = known && !value.empty();
            } else if (p.type == Param::Float) {
                p.fallback = rt::leadingFloat(value);
                known = known && !value.empty();
            } else {
                known = false;
            }
        }
        if (!known && error && error->empty()) *error = "parameter '" + std::string(item) + "' does not read";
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

// [v] as parameter [p]'s type. [v] is this call's own value: a text, list or value that passes
// unchanged is moved on, not copied.
rt::Value convert(const Parameter& p, rt::Value&& v) {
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
        case Param::String: return v.isString() ? std::move(v) : rt::Value(rt::toText(v));
        case Param::Int: return rt::Value(toInt32(numberOf(v)));
        case Param::Float: return rt::Value(numberOf(v));
        case Param::Bool:
            if (v.isBool()) return v;
            if (v.isNumber()) return rt::Value(toInt32(v.toFloat()) != 0);
            return rt::Value(v.isString() && v.asString() == "true");
        case Param::Array: return v.isArray() ? std::move(v) : rt::Value();
        case Param::IntArray:
        case Param::StringArray: {
            if (!v.isArray()) return rt::Value();
            // A list made for this call alone gives up its texts; one held elsewhere too is copied.
            const bool own = v.asArray().use_count() == 1;
            rt::Array& source = *v.asArray();
            rt::Array items;
            items.reserve(source.size());
            for (rt::Value& item : source) {
                if (p.type == Param::IntArray) items.push_back(rt::Value(toInt32(numberOf(item))));
                else if (item.isNull() || item.isString()) items.push_back(own ? std::move(item) : item);
                else items.push_back(rt::Value(rt::toText(item)));
            }
            return rt::Value::array(std::move(items));
        }
        case Param::Dynamic: return v;
    }
    return v;
}

// [SECTION] the registry, in registration order

std::vector<Entry>& registry() {
    static std::vector<Entry> entries = [] {
        Bodies bodies;
        addAllBodies(bodies);
        for (const std::string& problem : bodies.problems()) RT_LOG("LUA: host-function registry: {}", problem);
        std::vector<const Bodies::Def*> ordered(bodies.defs().size());
        for (const Bodies::Def& d : bodies.defs())
            if (d.order < ordered.size() && !ordered[d.order]) ordered[d.order] = &d;
        std::vector<Entry> out;
        out.reserve(ordered.size());
        for (const Bodies::Def* d : ordered)
            if (d && d->body) out.push_back(Entry{d->name, parseParams(d->params), d->body});
        return out;
    }();
    return entries;
}

}  // namespace

// [SECTION] entering host functions

Body& Bodies::def(std::size_t order, const char* name, const char* params) {
    defs_.push_back(Def{order, name, params, nullptr});
    return defs_.back().body;
}

std::vector<std::string> Bodies::problems() const {
    std::vector<std::string> out;
    std::unordered_map<std::string, std::size_t> names;
    std::unordered_map<std::size_t, std::string> places;
    for (const Def& d : defs_) {
        if (!names.emplace(d.name, d.order).second) out.push_back("'" + d.name + "' is entered twice");
        if (auto [it, fresh] = places.emplace(d.order, d.name); !fresh)
            out.push_back("place " + std::to_string(d.order) + " is taken by '" + it->second + "' and '" + d.name +
                          "'");
        if (d.order >= defs_.size())
            out.push_back("'" + d.name + "' has place " + std::to_string(d.order) + " of " +
                          std::to_string(defs_.size()));
        if (!d.body) out.push_back("'" + d.name + "' has no body");
        std::string error;
        parseParams(d.params, &error);
        if (!error.empty()) out.push_back("'" + d.name + "': " + error);
    }
    for (std::size_t i = 0; i < defs_.size(); ++i)
        if (!places.contains(i)) out.push_back("place " + std::to_string(i) + " is empty");
    return out;
}

void addAllBodies(Bodies& bodies) {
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
}

// [SECTION] one call's arguments

const rt::Value& Call::value(std::size_t i) const {
    static const rt::Value none;
    return i < args.size() ? args[i] : none;
}
const std::string& Call::str(std::size_t i) const {
    static const std::string none;
    return value(i).isString() ? value(i).asString() : none;
}
std::int32_t Call::integer(std::size_t i) const { return value(i).isInt() ? value(i).asInt() : rt::toInt(value(i)); }
double Call::number(std::size_t i) const { return rt::toNumber(value(i)); }
bool Call::flag(std::size_t i) const { return value(i).isBool() && value(i).asBool(); }
const rt::Array& Call::list(std::size_t i) const {
    static const rt::Array none;
    return value(i).isArray() ? *value(i).asArray() : none;
}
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
    for (const Entry& entry : registry()) {
        const Entry* e = &entry;
        // The callback lives in this script's state, which closes before the object goes.
        llua::Lua_helper::add_callback(lua, e->name, [this, e](lua_State* L, std::span<rt::Value> args) {
            Call call{*this, L, {}};
            call.args.reserve(e->params.size());
            for (std::size_t i = 0; i < e->params.size(); ++i)
                call.args.push_back(convert(e->params[i], i < args.size() ? std::move(args[i]) : rt::Value()));
            const int top = lua_gettop(L);
            rt::Value result = e->body(call);
            // A function without a result hands the script nil, not its own last argument.
            if (result.isNull() && lua_gettop(L) == top) lua_pushnil(L);
            return result;
        });
    }
}
