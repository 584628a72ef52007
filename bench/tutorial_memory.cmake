# Peak memory of playing the tutorial (window and headless) against the decoded size of the images
# and sounds it opened (run by hand under a display: xvfb-run -a build/bench/bench_tutorial_memory).
add_executable(bench_tutorial_memory "${CMAKE_CURRENT_SOURCE_DIR}/TutorialMemoryBench.cpp")
target_link_libraries(bench_tutorial_memory PRIVATE PkgConfig::STB PkgConfig::VORBISFILE dep_fmt veldor_warnings)
target_compile_definitions(bench_tutorial_memory PRIVATE VELDOR_RUN_DIR="${VELDOR_RUN_DIR}")
