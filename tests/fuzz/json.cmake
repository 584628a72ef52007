veldor_fuzz_target(json "${CMAKE_CURRENT_SOURCE_DIR}/JsonFuzz.cpp" runtime)
