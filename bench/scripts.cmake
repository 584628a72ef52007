# Script hosting benchmark: hook dispatch over 20 scripts and property access from Lua (run by
# hand from the run folder: cd build/run && ../bench/bench_scripts [iterations]).
add_executable(bench_scripts "${CMAKE_CURRENT_SOURCE_DIR}/ScriptsBench.cpp")
target_link_libraries(bench_scripts PRIVATE game platform runtime veldor_warnings)
