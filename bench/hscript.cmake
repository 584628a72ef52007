# Snippet interpreter benchmark: a loop-heavy snippet run by HScript.execute, its parse time,
# and the same loop in LuaJIT with the compiler off (run by hand: build/bench/bench_hscript).
pkg_check_modules(BENCH_LUAJIT QUIET IMPORTED_TARGET luajit)
if(TARGET benchmark::benchmark AND TARGET PkgConfig::BENCH_LUAJIT AND TARGET game)
    add_executable(bench_hscript "${CMAKE_CURRENT_SOURCE_DIR}/HScriptBench.cpp")
    target_link_libraries(bench_hscript PRIVATE game platform runtime benchmark::benchmark
                          PkgConfig::BENCH_LUAJIT veldor_warnings)
endif()
