# Texture-atlas exports: the animation document and the sprite map, checked, composed and drawn.
veldor_fuzz_target(animateatlas "${CMAKE_CURRENT_SOURCE_DIR}/AnimateAtlasFuzz.cpp" game platform runtime)
