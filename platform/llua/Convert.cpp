/*
 * Converts values between Lua and the game by recursive descent, read() in one direction and
 * write() in the other, with tables, arrays and records handed to readTable() and
 * writeContainer(). One Walk goes along with each conversion and carries the containers being
 * descended into and the number of values left to make. Both limits are checked before a container
 * is built, so oversized or cyclic data ends as null or a left-out element. The public functions
 * start a fresh Walk per call.
 */
#include "platform/llua/Convert.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"

namespace llua {
namespace {

constexpr std::size_t kMaxDepth = 100;
constexpr long kMaxValues = 1 << 20;
constexpr double kMaxGaps = 65536;

// One conversion's walk: the tables on the way down and the values it may still make.
struct Walk {
    // Holds only the ancestors of the current container, so one table reached twice side by side
    // converts twice and is not taken for a cycle.
    std::vector<const void*> path;
    long budget = kMaxValues;
    bool budgetTraced = false;

    bool spend() {
        if (budget > 0) {
            --budget;
            return true;
        }
        // Traced once per conversion, since a huge table would otherwise log a line for each value
        // past the budget.
        if (!budgetTraced) RT_LOG("Lua: more than {} values in one conversion; the rest pass as null", kMaxValues);
        budgetTraced = true;
        return false;
    }
};

// The range test comes first and NaN fails it; the upper bound keeps the later cast to an array
// position in range.
bool isWholeKey(double d) { return d >= 1 && d <= 2147483647.0 && d == std::floor(d); }

rt::Value read(lua_State* L, int index, Walk& walk);

// Needs t as an absolute index: the loops push keys and values, which would shift a negative one.
rt::Value readTable(lua_State* L, int t, Walk& walk) {
    const void* self = lua_topointer(L, t);
    if (std::find(walk.path.begin(), walk.path.end(), self) != walk.path.end()) {
        RT_LOG("Lua: a table that contains itself passes as null there");
        return {};
    }
    if (walk.path.size() >= kMaxDepth || !lua_checkstack(L, 4)) {
        RT_LOG("Lua: tables nested deeper than {} levels pass as null there", kMaxDepth);
        return {};
    }
    // First pass: is it an array (every key a whole number of 1 or more, key 0 aside)?
    bool array = true;
    bool zero = false;
    double count = 0;
    double largest = 0;
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
        // Drops the value but keeps the key on top, because lua_next needs it to find the next
        // entry.
        lua_pop(L, 1);
        if (lua_type(L, -1) != LUA_TNUMBER) {
            array = false;
            continue;
        }
        const double key = lua_tonumber(L, -1);
        if (isWholeKey(key)) {
            ++count;
            largest = std::max(largest, key);
        } else if (key == 0) {
            zero = true;
        } else {
            array = false;
        }
    }
    if (array && zero) RT_LOG("Lua: key 0 of a table with whole-number keys is left out");
    // Checked before the array is allocated, since its size follows the largest key and not the
    // number of entries. Keys 1 and 70000 leave 69998 gaps and give null; keys 1, 2 and 5 leave 2
    // and give five positions, with null at positions 2 and 3.
    if (array && count > 0 && largest - count > kMaxGaps) {
        RT_LOG("Lua: a table with {} keys up to {} is too sparse for an array; it passes as null", count, largest);
        return {};
    }

    // Entered after the last early return, so the pop_back at the end always matches it.
    walk.path.push_back(self);
    rt::Value out;
    if (array && count > 0) {
        out = rt::Value::array(rt::Array(static_cast<std::size_t>(largest)));
        rt::Array& items = *out.asArray();
        lua_pushnil(L);
        while (lua_next(L, t) != 0) {
            const double key = lua_tonumber(L, -2);
            // The value just pushed is on top, so lua_gettop gives its absolute index for the
            // nested read.
            if (isWholeKey(key)) items[static_cast<std::size_t>(key) - 1] = read(L, lua_gettop(L), walk);
            lua_pop(L, 1);
        }
    } else {
        // Fields in key order, so the same table always gives the same record.
        std::vector<std::pair<std::string, rt::Value>> entries;
        lua_pushnil(L);
        while (lua_next(L, t) != 0) {
            // The type test also protects the traversal: lua_tolstring turns a number key into a
            // string in place, which would confuse the next lua_next.
            if (lua_type(L, -2) == LUA_TSTRING) {
                std::size_t len = 0;
                const char* key = lua_tolstring(L, -2, &len);
                entries.emplace_back(std::string(key, len), read(L, lua_gettop(L), walk));
            }
            lua_pop(L, 1);
        }
        // lua_next visits keys in no fixed order, hence the sort before the record is filled.
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        out = rt::Value::map();
        for (auto& [key, value] : entries) out.asMap()->set(key, std::move(value));
    }
    walk.path.pop_back();
    return out;
}

rt::Value read(lua_State* L, int index, Walk& walk) {
    if (!walk.spend()) return {};
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return rt::Value(lua_toboolean(L, index) != 0);
        case LUA_TNUMBER:
            return rt::scriptNumber(lua_tonumber(L, index));
        case LUA_TSTRING: {
            std::size_t len = 0;
            const char* s = lua_tolstring(L, index, &len);
            return rt::Value(std::string(s, len));
        }
        case LUA_TTABLE:
            return readTable(L, index, walk);
        default:
            RT_LOG("Lua: a {} value is not supported; it passes as null", lua_typename(L, lua_type(L, index)));
            return {};
    }
}

bool write(lua_State* L, const rt::Value& v, Walk& walk);

bool writeContainer(lua_State* L, const rt::Value& v, Walk& walk) {
    // Identity is the address of the shared container, so equal but separate arrays do not count
    // as a cycle.
    const void* self = v.isArray() ? static_cast<const void*>(v.asArray().get()) : v.asMap().get();
    if (std::find(walk.path.begin(), walk.path.end(), self) != walk.path.end()) {
        RT_LOG("Lua: a {} that contains itself cannot be passed to Lua", rt::typeName(v.type()));
        return false;
    }
    if (walk.path.size() >= kMaxDepth || !lua_checkstack(L, 4)) {
        RT_LOG("Lua: values nested deeper than {} levels cannot be passed to Lua", kMaxDepth);
        return false;
    }
    walk.path.push_back(self);
    if (v.isArray()) {
        const rt::Array& items = *v.asArray();
        // Only a size hint, capped at 16777216 so that it fits an int; the table still grows past
        // it as elements are set.
        lua_createtable(L, static_cast<int>(std::min<std::size_t>(items.size(), 1 << 24)), 0);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // A missing key already reads as nil in Lua, so nulls are skipped and cost no budget.
            // Later elements keep their place: [5, null, 7] sets keys 1 and 3.
            if (items[i].isNull()) continue;
            // A failed write pushes nothing, so the table is still on top for the next element.
            if (write(L, items[i], walk)) lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
    } else {
        const rt::ValueMap& fields = *v.asMap();
        lua_createtable(L, 0, static_cast<int>(std::min<std::size_t>(fields.size(), 1 << 24)));
        for (const auto& [key, value] : fields) {
            if (value.isNull()) continue;
            lua_pushlstring(L, key.data(), key.size());
            if (write(L, value, walk)) {
                lua_rawset(L, -3);
            } else {
                // The key was pushed before the value failed, so it has to go to bring the table
                // back to the top.
                lua_pop(L, 1);
            }
        }
    }
    walk.path.pop_back();
    return true;
}

bool write(lua_State* L, const rt::Value& v, Walk& walk) {
    if (!walk.spend()) return false;
    switch (v.type()) {
        case rt::Type::Null:
            lua_pushnil(L);
            return true;
        case rt::Type::Bool:
            lua_pushboolean(L, v.asBool() ? 1 : 0);
            return true;
        case rt::Type::Int:
            lua_pushnumber(L, v.asInt());
            return true;
        case rt::Type::Float:
            lua_pushnumber(L, v.asFloat());
            return true;
        case rt::Type::String:
            lua_pushlstring(L, v.asString().data(), v.asString().size());
            return true;
        case rt::Type::Array:
        case rt::Type::Map:
            return writeContainer(L, v, walk);
        default:
            RT_LOG("Lua: a value of type {} cannot be passed to Lua", rt::typeName(v.type()));
            return false;
    }
}

// Turns a relative index into an absolute one that stays right while the walk pushes: with 5
// values on the stack, -1 becomes 5. Pseudo-indices, LUA_REGISTRYINDEX and below, pass unchanged.
int absolute(lua_State* L, int index) {
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

}  // namespace

rt::Value toValue(lua_State* L, int index) {
    Walk walk;
    return read(L, absolute(L, index), walk);
}

bool push(lua_State* L, const rt::Value& value) {
    // Room for a plain value; writeContainer() asks for more at each level it enters.
    if (!lua_checkstack(L, 2)) return false;
    Walk walk;
    return write(L, value, walk);
}

bool pushResult(lua_State* L, const rt::Value& value) {
    if (value.isNull()) return false;
    const int top = lua_gettop(L);
    if (push(L, value)) return true;
    // Goes back to the height before the attempt, so exactly one nil stands for the value.
    lua_settop(L, top);
    if (!lua_checkstack(L, 1)) return false;
    lua_pushnil(L);
    return true;
}

}  // namespace llua
