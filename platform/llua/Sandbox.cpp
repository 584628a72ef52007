#include "platform/llua/Sandbox.h"

#include <lua.hpp>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"

namespace llua {
namespace {

// Text mode only: a precompiled (bytecode) chunk is refused wherever a chunk is loaded, since
// LuaJIT runs bytecode unchecked and a changed byte can crash the game.
constexpr const char* kTextOnly = "t";

// What a path is reached for: reading, writing a file in place, or writing, renaming or
// removing a name.
enum class Access { Read, Overwrite, Write };

// Why a script may not reach [path] as [access]; none when it may. Never throws: a failure
// counts as a refusal.
std::optional<std::string> refusal(const char* path, std::size_t len, Access access) {
    try {
        const std::string p(path, len);
        switch (access) {
            case Access::Read: return rt::fs::scriptReadRefusal(p);
            case Access::Overwrite: return rt::fs::scriptOverwriteRefusal(p);
            case Access::Write: break;
        }
        return rt::fs::scriptWriteRefusal(p);
    } catch (...) {
        return std::string("cannot be checked");
    }
}

// Raises "<fn>: path '<path>' <why>" unless argument [arg] (a text) may be reached as
// [access]. An argument that is not text is left to the library function, which reports its
// type.
void checkPath(lua_State* L, int arg, const char* fn, Access access) {
    if (lua_type(L, arg) != LUA_TSTRING && lua_type(L, arg) != LUA_TNUMBER) return;
    std::size_t len = 0;
    const char* path = lua_tolstring(L, arg, &len);
    char why[96] = {};
    if (auto refused = refusal(path, len, access)) std::snprintf(why, sizeof why, "%s", refused->c_str());
    if (why[0] != '\0') luaL_error(L, "%s: path '%s' %s", fn, path, why);
}

// Calls the library function (upvalue 1) with every argument and returns all its results.
int callOriginal(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// What LuaJIT says when the mode refuses a chunk, and what the script is told instead.
constexpr std::string_view kWrongMode = "attempt to load chunk with wrong mode";

// Replaces LuaJIT's wrong-mode message at stack index [index] by one that says why.
void explainRefusedBytecode(lua_State* L, int index, const char* fn) {
    if (index < 0) index = lua_gettop(L) + index + 1;
    std::size_t len = 0;
    const char* text = lua_type(L, index) == LUA_TSTRING ? lua_tolstring(L, index, &len) : nullptr;
    if (text == nullptr || std::string_view(text, len) != kWrongMode) return;
    lua_pushfstring(L, "%s: bytecode chunks are refused (only Lua source text is loaded)", fn);
    lua_replace(L, index);
}

// Sets argument [arg] to the text-only mode, keeping the arguments after it.
void forceTextMode(lua_State* L, int arg) {
    if (lua_gettop(L) < arg) lua_settop(L, arg);
    lua_pushstring(L, kTextOnly);
    lua_replace(L, arg);
}

// True when an io.open mode (argument 2, "r" when absent) lets the file be changed.
bool opensForWriting(lua_State* L) {
    const char* mode = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "r";
    return std::strpbrk(mode, "wa+") != nullptr;
}

int w_io_open(lua_State* L) {
    checkPath(L, 1, "io.open", opensForWriting(L) ? Access::Overwrite : Access::Read);
    return callOriginal(L);
}

int w_io_lines(lua_State* L) {
    if (!lua_isnoneornil(L, 1)) checkPath(L, 1, "io.lines", Access::Read);
    return callOriginal(L);
}

int w_io_input(lua_State* L) {
    checkPath(L, 1, "io.input", Access::Read);
    return callOriginal(L);
}

int w_io_output(lua_State* L) {
    checkPath(L, 1, "io.output", Access::Overwrite);
    return callOriginal(L);
}

// Loads the Lua file [path] (already checked) as a text chunk named "@path", as the standard
// loaders name it. The chunk is pushed and 0 returned, or the error message pushed and an
// error status returned. The file is read the game's way: only a regular file, within the
// size cap of a text, never blocking.
int loadTextFile(lua_State* L, const char* path, const char* fn) {
    int status = LUA_ERRFILE;
    char message[512] = {};
    try {
        auto text = rt::fs::readText(path);
        if (text.ok()) {
            const std::string name = std::string("@") + path;
            status = luaL_loadbufferx(L, text.value().data(), text.value().size(), name.c_str(), kTextOnly);
        } else {
            std::snprintf(message, sizeof message, "cannot open %s", text.error().message().c_str());
        }
    } catch (...) {
        std::snprintf(message, sizeof message, "cannot open %s", path);
    }
    if (status == LUA_ERRFILE) lua_pushstring(L, message);
    if (status != 0) explainRefusedBytecode(L, -1, fn);
    return status;
}

int w_dofile(lua_State* L) {
    if (lua_isnoneornil(L, 1)) luaL_error(L, "dofile: standard input cannot be read");
    checkPath(L, 1, "dofile", Access::Read);
    const char* path = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    if (loadTextFile(L, path, "dofile") != 0) lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

// loadfile(path [, mode [, env]]): the mode is always text.
int w_loadfile(lua_State* L) {
    if (lua_isnoneornil(L, 1)) luaL_error(L, "loadfile: standard input cannot be read");
    checkPath(L, 1, "loadfile", Access::Read);
    const char* path = luaL_checkstring(L, 1);
    const bool withEnv = !lua_isnoneornil(L, 3);
    if (loadTextFile(L, path, "loadfile") != 0) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    if (withEnv) {
        lua_pushvalue(L, 3);
        lua_setfenv(L, -2);
    }
    return 1;
}

// load(chunk [, name [, mode [, env]]]) and loadstring(text [, name [, mode]]): the mode is
// always text.
int loadTextChunk(lua_State* L, const char* fn) {
    forceTextMode(L, 3);
    const int results = callOriginal(L);
    if (results >= 2 && lua_isnil(L, 1)) explainRefusedBytecode(L, 2, fn);
    return results;
}

int w_load(lua_State* L) { return loadTextChunk(L, "load"); }

int w_loadstring(lua_State* L) { return loadTextChunk(L, "loadstring"); }

int w_os_remove(lua_State* L) {
    checkPath(L, 1, "os.remove", Access::Write);
    return callOriginal(L);
}

int w_os_rename(lua_State* L) {
    checkPath(L, 1, "os.rename", Access::Write);
    checkPath(L, 2, "os.rename", Access::Write);
    return callOriginal(L);
}

enum class Search { Found, Outside, Missing };

// Walks the files that package.path gives for module [name] in order. The first that lies
// outside the game folder stops the walk (Outside, its path pushed) before anything there is
// touched; the first existing one inside is Found (its path pushed); with neither, Missing
// (the list of paths tried pushed). Every C++ object is gone when it returns.
Search findModule(lua_State* L, std::string_view name, std::string_view templates) {
    std::string file(name);
    for (char& c : file) {
        if (c == '.') c = '/';
    }
    std::string tried;
    std::size_t start = 0;
    while (start <= templates.size()) {
        std::size_t end = templates.find(';', start);
        if (end == std::string_view::npos) end = templates.size();
        std::string candidate(templates.substr(start, end - start));
        start = end + 1;
        if (candidate.empty()) continue;
        for (std::size_t at = candidate.find('?'); at != std::string::npos;
             at = candidate.find('?', at + file.size())) {
            candidate.replace(at, 1, file);
        }
        if (refusal(candidate.data(), candidate.size(), Access::Read)) {
            lua_pushlstring(L, candidate.data(), candidate.size());
            return Search::Outside;
        }
        if (rt::fs::isFile(candidate)) {
            lua_pushlstring(L, candidate.data(), candidate.size());
            return Search::Found;
        }
        tried += "\n\tno file '" + candidate + "'";
    }
    lua_pushlstring(L, tried.data(), tried.size());
    return Search::Missing;
}

// The Lua-file loader of require (package.loaders), in place of the standard one: the same
// search of package.path, confined to the game folder. Upvalue 1 is the package table.
int w_searchLuaFile(lua_State* L) {
    std::size_t nameLen = 0;
    const char* name = luaL_checklstring(L, 1, &nameLen);
    lua_getfield(L, lua_upvalueindex(1), "path");
    std::size_t pathLen = 0;
    const char* templates = lua_tolstring(L, -1, &pathLen);
    if (templates == nullptr) luaL_error(L, "require: 'package.path' must be a string");
    Search found = Search::Missing;
    try {
        found = findModule(L, std::string_view(name, nameLen), std::string_view(templates, pathLen));
    } catch (...) {
        lua_pushstring(L, "");
    }
    const char* file = lua_tostring(L, -1);
    if (found == Search::Missing) return 1;  // the message of the paths tried
    if (found == Search::Outside) luaL_error(L, "require: path '%s' is outside the game folder", file);
    if (loadTextFile(L, file, "require") != 0) {
        luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, file, lua_tostring(L, -1));
    }
    return 1;
}

// The confined functions, per library table.
const luaL_Reg kConfinedIo[] = {
    {"open", w_io_open}, {"lines", w_io_lines}, {"input", w_io_input}, {"output", w_io_output}, {nullptr, nullptr}};
const luaL_Reg kConfinedOs[] = {{"remove", w_os_remove}, {"rename", w_os_rename}, {nullptr, nullptr}};
const luaL_Reg kConfinedBase[] = {
    {"dofile", w_dofile}, {"loadfile", w_loadfile}, {"load", w_load}, {"loadstring", w_loadstring}, {nullptr, nullptr}};

// Replaces each function of [regs] in [table] by its wrapper, which holds the original as its
// upvalue.
void confine(lua_State* L, int table, const luaL_Reg* regs) {
    for (const luaL_Reg* r = regs; r->name != nullptr; ++r) {
        lua_getfield(L, table, r->name);
        lua_pushcclosure(L, r->func, 1);
        lua_setfield(L, table, r->name);
    }
}

void removeField(lua_State* L, int table, const char* field) {
    lua_pushnil(L);
    lua_setfield(L, table, field);
}

}  // namespace

void openSafeLibraries(lua_State* L) {
    luaL_openlibs(L);
    const int top = lua_gettop(L);

    lua_getglobal(L, "os");
    const int os = lua_gettop(L);
    for (const char* gone : {"execute", "exit", "tmpname", "getenv", "setlocale"}) removeField(L, os, gone);
    confine(L, os, kConfinedOs);

    lua_getglobal(L, "io");
    const int io = lua_gettop(L);
    removeField(L, io, "popen");
    confine(L, io, kConfinedIo);
    confine(L, LUA_GLOBALSINDEX, kConfinedBase);

    lua_getglobal(L, "package");
    const int package = lua_gettop(L);
    removeField(L, package, "loadlib");
    lua_pushliteral(L, "");
    lua_setfield(L, package, "cpath");
    lua_pushliteral(L, "./?.lua;./?/init.lua");
    lua_setfield(L, package, "path");
    // The compiler's introspection modules read and walk the bytecode and traces of any function.
    for (const char* table : {"preload", "loaded"}) {
        lua_getfield(L, package, table);
        for (const char* gone : {"ffi", "jit.util", "jit.profile"}) removeField(L, lua_gettop(L), gone);
    }
    // Loaders: the preload table, then Lua files only.
    lua_getfield(L, package, "loaders");
    const int loaders = lua_gettop(L);
    lua_pushvalue(L, package);
    lua_pushcclosure(L, w_searchLuaFile, 1);
    lua_rawseti(L, loaders, 2);
    for (int i = static_cast<int>(lua_objlen(L, loaders)); i > 2; --i) {
        lua_pushnil(L);
        lua_rawseti(L, loaders, i);
    }
    lua_pushnil(L);
    lua_setglobal(L, "ffi");

    // The debug library reaches the upvalues and the registry, and with them the unconfined file
    // functions behind the wrappers above: scripts keep only its traceback and getinfo.
    lua_getglobal(L, "debug");
    const int debug = lua_gettop(L);
    lua_createtable(L, 0, 2);
    for (const char* kept : {"traceback", "getinfo"}) {
        lua_getfield(L, debug, kept);
        lua_setfield(L, -2, kept);
    }
    lua_pushvalue(L, -1);
    lua_setglobal(L, "debug");
    lua_getfield(L, package, "loaded");
    lua_insert(L, -2);
    lua_setfield(L, -2, "debug");

    lua_settop(L, top);
}

}  // namespace llua
