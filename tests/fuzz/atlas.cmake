# Atlas descriptions: sprite-sheet XML and packer text over a small graphic, then frames drawn.
veldor_fuzz_target(atlas "${CMAKE_CURRENT_SOURCE_DIR}/AtlasFuzz.cpp" platform runtime)
