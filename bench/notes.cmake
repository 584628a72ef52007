# Per-note benchmark: the gameplay screen's heap and build time over a chart of 100,000 notes
# against the built-in chart (run by hand from the run folder: cd build/run && ../bench/bench_notes).
add_executable(bench_notes "${CMAKE_CURRENT_SOURCE_DIR}/NotesBench.cpp")
target_link_libraries(bench_notes PRIVATE game platform runtime veldor_warnings)
