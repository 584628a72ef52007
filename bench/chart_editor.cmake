# Chart editor benchmark: a generated 10,000-note chart played back, paged, saved and drawn with
# its waveform, headless on the stepped clock (run by hand from the run folder:
# cd build/run && ../bench/bench_chart_editor [seconds]).
add_executable(bench_chart_editor "${CMAKE_CURRENT_SOURCE_DIR}/ChartEditorBench.cpp")
target_link_libraries(bench_chart_editor PRIVATE game platform runtime veldor_warnings)
