# the openers of the window and sound devices a run asks for
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AudioBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowBackend.cpp)
# renderer registry (current renderer for runtime shaders) and the source of textures and shader values
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenderSource.cpp)
# the key and gamepad codes of input events, with their names
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/InputCodes.cpp)
# sound data and the Ogg Vorbis decoder shared by the sound devices
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OggDecoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundData.cpp)
# which texels of an uploaded picture show, so quads are drawn only over those
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TexelCoverage.cpp)
# the standard shader texts and their marker expansion, shared by the display layer and the renderers
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ShaderTexts.cpp)
# The standard shader texts live in shaders/*.glsl and are embedded as string constants in a
# generated header (rewritten only when a text changes; editing a text re-runs the configure).
set(veldor_glsl_names VertexHeader VertexBody FragmentHeader FragmentBody DefaultVertex DefaultFragment)
set(veldor_glsl_out "// Generated from platform/backend/shaders/*.glsl; do not edit.\n#pragma once\n#include <string_view>\nnamespace backend::glsl {\n")
foreach(name ${veldor_glsl_names})
    set(file "${CMAKE_CURRENT_LIST_DIR}/shaders/${name}.glsl")
    file(READ "${file}" text)
    string(APPEND veldor_glsl_out "inline constexpr std::string_view k${name} = R\"glsl(${text})glsl\";\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
endforeach()
string(APPEND veldor_glsl_out "}  // namespace backend::glsl\n")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/platform/backend/ShaderSources.inc" CONTENT "${veldor_glsl_out}" @ONLY)
target_include_directories(platform PRIVATE "${CMAKE_BINARY_DIR}/generated")
