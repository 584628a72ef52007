#include "platform/llua/HookCall.h"

#include <lua.hpp>

#include <array>
#include <unordered_map>

#include "platform/llua/Convert.h"

namespace llua {
namespace {

std::unordered_map<std::string, int>& nameIds() {
    static std::unordered_map<std::string, int> ids;
    return ids;
}

// The texts by number: the map's keys, which stay where they are while the map grows.
std::vector<const std::string*>& nameTexts() {
    static std::vector<const std::string*> texts;
    return texts;
}

// Names looked up lately, by a slot of their length and end letters: a dispatch finds its
// number there with one comparison, without hashing the whole name into the map.
struct Recent {
    std::string text;
    int id = -1;
};
constexpr std::size_t kRecentSlots = 64;
// A function's own static, so a name made during static initialisation finds it built (a
// constinit array of strings is not a constant initializer for every compiler and library).
std::array<Recent, kRecentSlots>& recent() {
    static std::array<Recent, kRecentSlots> slots;
    return slots;
}

std::size_t slotOf(const std::string& text) {
    const auto first = static_cast<unsigned char>(text.front());
    const auto last = static_cast<unsigned char>(text.back());
    return (text.size() * 7 + first * 3 + last) % kRecentSlots;
}

int idOf(const std::string& text) {
    Recent* slot = text.empty() ? nullptr : &recent()[slotOf(text)];
    if (slot != nullptr && slot->id >= 0 && slot->text == text) return slot->id;
    auto& ids = nameIds();
    int id = -1;
    if (const auto it = ids.find(text); it != ids.end()) {
        id = it->second;
    } else if (ids.size() < kMaxNamedNames) {
        id = static_cast<int>(ids.size());
        nameTexts().push_back(&ids.emplace(text, id).first->first);
    }
    if (slot != nullptr && id >= 0) {
        slot->text = text;
        slot->id = id;
    }
    return id;
}

}  // namespace

HookName::HookName(const std::string& name) : text(name), id(idOf(name)) {}

const std::string& HookName::textOf(int id) { return *nameTexts()[static_cast<std::size_t>(id)]; }

void NameCache::intern(lua_State* L, const HookName& name) {
    lua_pushlstring(L, name.text.data(), name.text.size());
    if (name.id < 0) return;
    const auto i = static_cast<std::size_t>(name.id);
    if (refs_.size() <= i) refs_.resize(i + 1, LUA_NOREF);
    lua_pushvalue(L, -1);
    // LUA_REFNIL (a nil could not be kept) is negative too: the name is pushed as text again.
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
    pushCheckedArguments(L, args);
    return true;
}

void pushCheckedArguments(lua_State* L, const rt::Array& args) {
    for (const rt::Value& arg : args) {
        // The frame time of onUpdate and the like: the common case first.
        if (arg.isFloat())
            lua_pushnumber(L, arg.asFloat());
        else
            pushArgument(L, arg);
    }
}

}  // namespace llua
