# Chart-load benchmark: Song.loadFromJson on generated large charts against RapidJSON's DOM parse
# of the same text, timed in the same run (bench/chart-load builds and runs it). Built only where
# RapidJSON's DOM header is found, so the game's build needs nothing for it.
find_path(BENCH_RAPIDJSON_DOCUMENT rapidjson/document.h)
if(BENCH_RAPIDJSON_DOCUMENT)
    add_executable(bench_chart_load "${CMAKE_CURRENT_SOURCE_DIR}/ChartLoadBench.cpp")
    target_include_directories(bench_chart_load SYSTEM PRIVATE "${BENCH_RAPIDJSON_DOCUMENT}")
    target_link_libraries(bench_chart_load PRIVATE game platform runtime veldor_warnings)
endif()
