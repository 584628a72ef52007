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
    ${CMAKE_CURRENT_LIST_DIR}/SdlWindowDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShaderTexts.cpp)
target_link_libraries(platform PRIVATE PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::WINDOW_STB)

# The standard shader texts live in shaders/*.glsl and are embedded as string constants in a
# generated header (rewritten only when a text changes; editing a text re-runs the configure).
set(veldor_glsl_names VertexHeader VertexBody FragmentHeader FragmentBody DefaultVertex DefaultFragment)
set(veldor_glsl_out "// Generated from platform/backend/sdl/shaders/*.glsl; do not edit.\n#pragma once\n#include <string_view>\nnamespace backend::glsl {\n")
foreach(name ${veldor_glsl_names})
    set(file "${CMAKE_CURRENT_LIST_DIR}/shaders/${name}.glsl")
    file(READ "${file}" text)
    string(APPEND veldor_glsl_out "inline constexpr std::string_view k${name} = R\"glsl(${text})glsl\";\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
endforeach()
string(APPEND veldor_glsl_out "}  // namespace backend::glsl\n")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/platform/backend/sdl/ShaderSources.inc" CONTENT "${veldor_glsl_out}" @ONLY)
target_include_directories(platform PRIVATE "${CMAKE_BINARY_DIR}/generated")
