# the OpenAL sound device (OpenAL Soft)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AlContext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlVoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlAudioDevice.cpp)
target_link_libraries(platform PRIVATE PkgConfig::OPENAL ${CMAKE_DL_LIBS})
