# SDL2 window, events and the OpenGL 2.1 renderer (through libepoxy).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET GLOBAL epoxy)
pkg_check_modules(WINDOW_STB REQUIRED IMPORTED_TARGET GLOBAL stb)  # PNG screenshots
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GlProgram.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GlRenderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GlTarget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GlTextureCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlWindowDevice.cpp)
target_link_libraries(platform PRIVATE PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::WINDOW_STB)
