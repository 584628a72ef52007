# Mod list and mod folder names: modsList.txt text, global mods and the paths they resolve to.
veldor_fuzz_target(modlist "${CMAKE_CURRENT_SOURCE_DIR}/ModListFuzz.cpp" game platform runtime)
