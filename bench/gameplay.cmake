# Gameplay benchmark: a dense generated chart played headless on the stepped clock (run by hand
# from the run folder: cd build/run && ../bench/bench_gameplay [seconds] [--song-only [rounds]]).
# It writes its song's music itself (bench/ScratchSong), through the content generator's encoder.
add_executable(bench_gameplay "${CMAKE_CURRENT_SOURCE_DIR}/GameplayBench.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/ScratchSong.cpp")
target_link_libraries(bench_gameplay PRIVATE game platform runtime veldor_warnings content_sound)
