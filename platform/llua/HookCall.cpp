#include "platform/llua/HookCall.h"

#include <lua.hpp>

#include <unordered_map>

#include "platform/llua/Convert.h"

namespace llua {
namespace {

std::unordered_map<std::string, int>& nameIds() {
    static std::unordered_map<std::string, int> ids;
    return ids;
}

int idOf(const std::string& text) {
    auto& ids = nameIds();
    if (const auto it = ids.find(text); it != ids.end()) return it->second;
    if (ids.size() >= kMaxNamedNames) return -1;
    const int id = static_cast<int>(ids.size());
    ids.emplace(text, id);
    return id;
}

}  // namespace

HookName::HookName(const std::string& name) : text(name), id(idOf(name)) {}

void NameCache::push(lua_State* L, const HookName& name) {
    const auto i = static_cast<std::size_t>(name.id);
    if (name.id >= 0 && i < refs_.size() && refs_[i] != LUA_NOREF) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, refs_[i]);
        if (lua_type(L, -1) == LUA_TSTRING) return;
        lua_pop(L, 1);
    }
    lua_pushlstring(L, name.text.data(), name.text.size());
    if (name.id < 0) return;
    if (refs_.size() <= i) refs_.resize(i + 1, LUA_NOREF);
    if (refs_[i] != LUA_NOREF) luaL_unref(L, LUA_REGISTRYINDEX, refs_[i]);
    lua_pushvalue(L, -1);
    refs_[i] = luaL_ref(L, LUA_REGISTRYINDEX);
}

void pushArgument(lua_State* L, const rt::Value& value) {
    switch (value.type()) {
        case rt::Type::Null:
            lua_pushnil(L);
            return;
        case rt::Type::Bool:
            lua_pushboolean(L, value.asBool() ? 1 : 0);
            return;
        case rt::Type::Int:
            lua_pushnumber(L, value.asInt());
            return;
        case rt::Type::Float:
            lua_pushnumber(L, value.asFloat());
            return;
        default:
            if (!push(L, value)) lua_pushnil(L);
    }
}

bool pushArguments(lua_State* L, const rt::Array& args) {
    if (args.size() > kMaxArguments || !lua_checkstack(L, static_cast<int>(args.size()) + 2)) return false;
    for (const rt::Value& arg : args) pushArgument(L, arg);
    return true;
}

}  // namespace llua
