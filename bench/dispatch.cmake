# Hook dispatch benchmark: the game's onUpdate and onBeatHit over 20 scripts against a bare C
# loop of lua_pcall over the same 20 states, in alternating rounds (run by hand from the run
# folder: cd build/run && ../bench/bench_dispatch [frames per round] [rounds]).
add_executable(bench_dispatch "${CMAKE_CURRENT_SOURCE_DIR}/DispatchBench.cpp")
target_link_libraries(bench_dispatch PRIVATE game platform runtime veldor_warnings)
