#include "source/scripting/LuaHost.h"

#include <lua.hpp>

#include "platform/dialogs/MessageBox.h"
#include "platform/lime/app/Application.h"
#include "platform/lime/ui/Window.h"
#include "platform/llua/Convert.h"
#include "platform/llua/Watchdog.h"
#include "runtime/reflect/Convert.h"

namespace luahost {

std::optional<std::string> runFile(lua_State* L, const std::string& script) {
    bool failed = luaL_loadfile(L, script.c_str()) != 0;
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
