// The standard libraries as game scripts get them. All of them are opened, then:
// - removed: os.execute, io.popen, os.exit, os.tmpname, os.getenv, os.setlocale,
//   package.loadlib, the ffi module, the compiler's introspection modules (jit.util,
//   jit.profile), the loaders of C modules (package.cpath is emptied) and all of the debug
//   library but traceback and getinfo (the rest reaches the unconfined functions through
//   upvalues and the registry);
// - text chunks only: load, loadstring, loadfile, dofile and require refuse a precompiled
//   (bytecode) chunk with "attempt to load a binary chunk (mode is 't')";
// - confined by the file rule of runtime/fs/ScriptAccess.h: reading (io.open for reading,
//   io.lines, io.input, dofile, loadfile and the Lua files that require looks for) inside the
//   game folder; writing (io.open for writing or appending, io.output, os.remove, os.rename's
//   two paths) below mods/ only. package.path starts as "./?.lua;./?/init.lua"; the search
//   stops at the first refused path, before touching it. A refused path raises the Lua error
//   "<function>: path '<path>' <why>" (why: "is outside the game folder", "is outside mods/
//   (scripts write only there)", "is the mod list", ...); dofile and loadfile without a path
//   (standard input) raise "<function>: standard input cannot be read". Files are read the
//   game's way (regular files only, never blocking).
// Everything else (os.time, os.clock, os.date, string, table, math, bit, ...) is unchanged.
#pragma once

struct lua_State;

namespace llua {

// Opens the standard libraries of a fresh [L] in the form above.
void openSafeLibraries(lua_State* L);

}  // namespace llua
