#include "platform/llua/Sandbox.h"

#include <lua.hpp>

#include <cstdio>
#include <string>
#include <string_view>

#include "runtime/fs/Resolve.h"

namespace llua {
namespace {

// True when [path] lies in the game folder. Never throws: a failure counts as outside.
bool insideGameFolder(const char* path, std::size_t len) {
    try {
        return rt::fs::resolvesInside(".", std::string(path, len));
    } catch (...) {
        return false;
    }
}

// Raises the outside-the-folder error of [fn] unless argument [arg] (a text) is inside. An
// argument that is not text is left to the library function, which reports its type.
void checkPath(lua_State* L, int arg, const char* fn) {
    if (lua_type(L, arg) != LUA_TSTRING && lua_type(L, arg) != LUA_TNUMBER) return;
    std::size_t len = 0;
    const char* path = lua_tolstring(L, arg, &len);
    if (!insideGameFolder(path, len)) luaL_error(L, "%s: path '%s' is outside the game folder", fn, path);
}

// Calls the library function (upvalue 1) with every argument and returns all its results.
int callOriginal(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

int w_io_open(lua_State* L) {
    checkPath(L, 1, "io.open");
    return callOriginal(L);
}

int w_io_lines(lua_State* L) {
    if (!lua_isnoneornil(L, 1)) checkPath(L, 1, "io.lines");
    return callOriginal(L);
}

int w_io_input(lua_State* L) {
    checkPath(L, 1, "io.input");
    return callOriginal(L);
}

int w_io_output(lua_State* L) {
    checkPath(L, 1, "io.output");
    return callOriginal(L);
}

int w_dofile(lua_State* L) {
    if (lua_isnoneornil(L, 1)) luaL_error(L, "dofile: standard input cannot be read");
    checkPath(L, 1, "dofile");
    return callOriginal(L);
}

int w_loadfile(lua_State* L) {
    if (lua_isnoneornil(L, 1)) luaL_error(L, "loadfile: standard input cannot be read");
    checkPath(L, 1, "loadfile");
    return callOriginal(L);
}

int w_os_remove(lua_State* L) {
    checkPath(L, 1, "os.remove");
    return callOriginal(L);
}

int w_os_rename(lua_State* L) {
    checkPath(L, 1, "os.rename");
    checkPath(L, 2, "os.rename");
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
        if (!insideGameFolder(candidate.data(), candidate.size())) {
            lua_pushlstring(L, candidate.data(), candidate.size());
            return Search::Outside;
        }
        if (std::FILE* f = std::fopen(candidate.c_str(), "r")) {
            std::fclose(f);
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
    if (luaL_loadfile(L, file) != 0) {
        luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, file, lua_tostring(L, -1));
    }
    return 1;
}

// The confined functions, per library table.
const luaL_Reg kConfinedIo[] = {
    {"open", w_io_open}, {"lines", w_io_lines}, {"input", w_io_input}, {"output", w_io_output}, {nullptr, nullptr}};
const luaL_Reg kConfinedOs[] = {{"remove", w_os_remove}, {"rename", w_os_rename}, {nullptr, nullptr}};
const luaL_Reg kConfinedBase[] = {{"dofile", w_dofile}, {"loadfile", w_loadfile}, {nullptr, nullptr}};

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
    removeField(L, os, "execute");
    removeField(L, os, "exit");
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
    lua_getfield(L, package, "preload");
    removeField(L, lua_gettop(L), "ffi");
    lua_getfield(L, package, "loaded");
    removeField(L, lua_gettop(L), "ffi");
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
