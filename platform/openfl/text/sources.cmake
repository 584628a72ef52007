# sources of openfl.text: fonts (FreeType), the font registry, text layout and glyph rendering,
# and the engine's embedded default fonts.
pkg_check_modules(VELDOR_FREETYPE REQUIRED IMPORTED_TARGET GLOBAL freetype2)
target_link_libraries(platform PRIVATE PkgConfig::VELDOR_FREETYPE)

# Embedded fonts (Debian packages fonts-dejavu-core and fonts-comfortaa): the default font and
# the rounded one, pulled into the program by the assembler.
set(VELDOR_FONT_DEFAULT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
set(VELDOR_FONT_ROUNDED_FILE "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf")
foreach(font_file ${VELDOR_FONT_DEFAULT_FILE} ${VELDOR_FONT_ROUNDED_FILE})
    if(NOT EXISTS "${font_file}")
        message(FATAL_ERROR "missing ${font_file}: run scripts/install-deps")
    endif()
endforeach()
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/EmbeddedFonts.cpp PROPERTIES
    COMPILE_DEFINITIONS "VELDOR_FONT_DEFAULT_FILE=\"${VELDOR_FONT_DEFAULT_FILE}\";VELDOR_FONT_ROUNDED_FILE=\"${VELDOR_FONT_ROUNDED_FILE}\""
    OBJECT_DEPENDS "${VELDOR_FONT_DEFAULT_FILE};${VELDOR_FONT_ROUNDED_FILE}")

target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EmbeddedFonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FPSText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontFace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextRaster.cpp)
