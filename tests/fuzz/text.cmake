veldor_fuzz_target(text "${CMAKE_CURRENT_SOURCE_DIR}/TextFuzz.cpp" runtime)
