veldor_fuzz_target(hscript "${CMAKE_CURRENT_SOURCE_DIR}/HScriptFuzz.cpp" platform runtime)
