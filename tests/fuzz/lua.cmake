# Lua loader: arbitrary text compiled in a game Lua state.
veldor_fuzz_target(lua LuaFuzz.cpp platform runtime)
