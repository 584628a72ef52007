#include "source/scripting/LuaHost.h"

#include <lua.hpp>

#include "platform/dialogs/MessageBox.h"
#include "platform/lime/app/Application.h"
#include "platform/lime/ui/Window.h"
#include "platform/llua/Convert.h"
#include "platform/llua/Watchdog.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/reflect/Convert.h"

namespace luahost {
namespace {

constexpr const char* kTextOnly = "t";
// What LuaJIT says when the text-only mode refuses a chunk.
constexpr std::string_view kWrongMode = "attempt to load chunk with wrong mode";

}  // namespace

std::optional<std::string> runFile(lua_State* L, const std::string& script) {
    // The one place a script file is opened: its path obeys the scripts' file rule, wherever
    // the path came from (a mod folder, a snippet constructing a script object by name).
    if (auto refused = rt::fs::scriptReadRefusal(script)) return script + ": refused: the script " + *refused;
    bool failed = false;
    {
        auto source = rt::fs::readText(script);
        if (!source.ok()) return source.error().message();
        // Text only: a precompiled chunk would run unchecked. The text goes before the chunk runs.
        failed =
            luaL_loadbufferx(L, source.value().data(), source.value().size(), ("@" + script).c_str(), kTextOnly) != 0;
    }
    if (failed && lua_isstring(L, -1) && std::string_view(lua_tostring(L, -1)) == kWrongMode)
        return script + ": refused: a bytecode chunk (only Lua source text is loaded)";
    if (!failed) {
        llua::CallScope scope(L);
        if (scope.refused()) return scope.reason();
        failed = lua_pcall(L, 0, LUA_MULTRET, 0) != 0;
    }
    if (!failed) return std::nullopt;
    const char* text = lua_tostring(L, -1);
    return text ? std::string(text) : "(error object is a " + std::string(luaL_typename(L, -1)) + " value)";
}

// Globals are read and written raw: a metatable the script gave its globals runs no Lua code
// from the game's side, where no protected call would catch its error and no limit applies.
void setGlobal(lua_State* L, const std::string& name, const rt::Value& value) {
    lua_pushlstring(L, name.data(), name.size());
    if (!llua::push(L, value)) lua_pushnil(L);
    lua_rawset(L, LUA_GLOBALSINDEX);
}

void getGlobal(lua_State* L, const std::string& name) {
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, LUA_GLOBALSINDEX);
}

bool globalIsTrue(lua_State* L, const std::string& name) {
    getGlobal(L, name);
    const rt::Value value = llua::toValue(L, -1);
    lua_pop(L, 1);
    return !value.isNull() && rt::toText(value) == "true";
}

void alert(const std::string& message, const std::string& title) {
    lime::Application* app = lime::Application::current();
    if (app && app->window())
        app->window()->alert(message, title);
    else
        dialogs::MessageBox::alert(message, title);
}

}  // namespace luahost
