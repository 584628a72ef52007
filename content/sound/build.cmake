# The sound generator: synthesises every built-in sound, music loop and song, and writes the
# charts, weeks, stage and intro text derived from the same songs, into the run folder. The
# step reruns only when the generator changes.
pkg_check_modules(CONTENT_VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
find_package(Threads REQUIRED)

file(GLOB content_sound_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
list(REMOVE_ITEM content_sound_sources "${CMAKE_CURRENT_LIST_DIR}/SoundGenerator.cpp")
add_library(content_sound STATIC ${content_sound_sources})
target_link_libraries(content_sound PUBLIC content_common runtime PkgConfig::CONTENT_VORBIS Threads::Threads)

add_executable(content-sound "${CMAKE_CURRENT_LIST_DIR}/SoundGenerator.cpp")
target_link_libraries(content-sound PRIVATE content_sound)

set(CONTENT_SOUND_STAMP "${CONTENT_STAMP_DIR}/sound.stamp")
add_custom_command(
    OUTPUT "${CONTENT_SOUND_STAMP}"
    COMMAND content-sound "${VELDOR_RUN_DIR}"
    COMMAND ${CMAKE_COMMAND} -E touch "${CONTENT_SOUND_STAMP}"
    DEPENDS content-sound
    COMMENT "Generating the built-in sounds, music, songs and charts"
    VERBATIM)
list(APPEND CONTENT_STAMPS "${CONTENT_SOUND_STAMP}")
