# Loading benchmark: choosing the tutorial in free play until the gameplay screen's first frame,
# headless and in a window (run by hand from the run folder: cd build/run && xvfb-run -a
# ../bench/bench_load [rounds]).
add_executable(bench_load "${CMAKE_CURRENT_SOURCE_DIR}/LoadBench.cpp")
target_link_libraries(bench_load PRIVATE game platform runtime veldor_warnings)
