# Mod scripts on a headless gameplay screen: Lua text, changed Lua chunks, Haxe-syntax snippets and
# host functions called with fuzzed arguments. Needs a run folder with the built-in content: this
# build's own for the corpus replay test; scripts/fuzz points the libFuzzer build at the default
# build's (VELDOR_FUZZ_RUN_DIR), so the content generator never runs under the sanitizers.
veldor_fuzz_target(lua LuaFuzz.cpp game platform runtime)
target_compile_definitions(fuzz_lua PRIVATE VELDOR_RUN_DIR="${VELDOR_RUN_DIR}")
if(NOT VELDOR_FUZZ)
    add_dependencies(fuzz_lua content)
endif()
