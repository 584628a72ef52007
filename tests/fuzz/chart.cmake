# Chart texts: parsing, the older-layout conversion and the tempo map built from the result.
veldor_fuzz_target(chart "${CMAKE_CURRENT_SOURCE_DIR}/ChartFuzz.cpp" game platform runtime)
