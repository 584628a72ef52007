# Whole-frame benchmark of the engine core: sprites in groups on three cameras with tweens,
# update plus draw-command build per frame (run by hand: build/bench/bench_engine_core [--frames F] [--rounds R] [COUNT...]).
add_executable(bench_engine_core "${CMAKE_CURRENT_SOURCE_DIR}/EngineCoreBench.cpp")
target_link_libraries(bench_engine_core PRIVATE platform runtime veldor_warnings)
