veldor_fuzz_target(manifest "${CMAKE_CURRENT_SOURCE_DIR}/ManifestFuzz.cpp" platform runtime)
