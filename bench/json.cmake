if(TARGET benchmark::benchmark)
    add_executable(bench_json "${CMAKE_CURRENT_SOURCE_DIR}/JsonBench.cpp")
    target_link_libraries(bench_json PRIVATE runtime benchmark::benchmark veldor_warnings)
endif()
