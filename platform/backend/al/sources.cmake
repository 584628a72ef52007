# the OpenAL sound device (OpenAL Soft), and the choice of sound device for a run
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AlContext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlVoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlAudioDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioBackend.cpp)
target_link_libraries(platform PRIVATE PkgConfig::OPENAL ${CMAKE_DL_LIBS})
