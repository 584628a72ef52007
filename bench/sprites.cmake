# Window benchmark: animated atlas sprites drawn through the OpenGL renderer (run by hand under a
# display, e.g. xvfb-run -a build/bench/bench_sprites [sprites] [frames]).
add_executable(bench_sprites "${CMAKE_CURRENT_SOURCE_DIR}/SpritesBench.cpp")
target_link_libraries(bench_sprites PRIVATE platform runtime veldor_warnings)
