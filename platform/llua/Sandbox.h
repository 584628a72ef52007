// The standard libraries as game scripts get them. All of them are opened, then:
// - removed: os.execute, io.popen, os.exit, package.loadlib, the ffi module, the loaders of
//   C modules (package.cpath is emptied) and all of the debug library but traceback and getinfo
//   (the rest reaches the unconfined functions through upvalues and the registry);
// - confined to the game folder (the working folder's tree, with ".." and links resolved on the
//   real file system): io.open, io.lines, io.input and io.output with a file name, dofile,
//   loadfile, os.remove, os.rename, and the Lua files that require looks for (package.path
//   starts as "./?.lua;./?/init.lua"; the search stops at the first path outside, before
//   touching it). A path outside raises the Lua error "<function>: path '<path>' is outside
//   the game folder"; dofile and loadfile without a path (standard input) raise
//   "<function>: standard input cannot be read".
// Everything else (os.time, os.clock, os.date, string, table, math, bit, ...) is unchanged.
#pragma once

struct lua_State;

namespace llua {

// Opens the standard libraries of a fresh [L] in the form above.
void openSafeLibraries(lua_State* L);

}  // namespace llua
