# Peak memory of the warning screen, headless and windowed, beside the peer's empty window (run
# by hand under a display: xvfb-run -a build/bench/bench_memory [runs]).
add_executable(bench_memory "${CMAKE_CURRENT_SOURCE_DIR}/MemoryBench.cpp")
target_link_libraries(bench_memory PRIVATE runtime veldor_warnings)
target_compile_definitions(bench_memory PRIVATE
    VELDOR_RUN_DIR="${VELDOR_RUN_DIR}"
    VELDOR_PEER_EMPTY="${CMAKE_CURRENT_SOURCE_DIR}/peer/empty"
    VELDOR_PEER_SPRITES="${CMAKE_CURRENT_SOURCE_DIR}/peer")
