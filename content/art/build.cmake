# The art generator: cairo drawings packed into sprite sheets, the letter atlas, the fonts and
# the character and menu-character records. Also the contact-sheet tool (target contact-sheets).
pkg_check_modules(CONTENT_CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft freetype2)
pkg_check_modules(CONTENT_PUGIXML REQUIRED IMPORTED_TARGET pugixml)
find_package(Threads REQUIRED)

file(GLOB content_art_sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/art/kit/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/art/images/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/art/characters/*.cpp")
add_library(content_art STATIC ${content_art_sources})
target_link_libraries(content_art PUBLIC content_common PkgConfig::CONTENT_CAIRO Threads::Threads)

add_executable(content-art "${CMAKE_CURRENT_SOURCE_DIR}/art/ArtMain.cpp")
target_link_libraries(content-art PRIVATE content_art)

# The font files the art reads (letters) and copies (assets/fonts).
set(CONTENT_ART_FONTS
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    /usr/share/fonts/opentype/freefont/FreeSansBold.otf)

set(CONTENT_ART_STAMP "${CONTENT_STAMP_DIR}/art.stamp")
add_custom_command(
    OUTPUT "${CONTENT_ART_STAMP}"
    COMMAND content-art "${VELDOR_RUN_DIR}"
    COMMAND ${CMAKE_COMMAND} -E touch "${CONTENT_ART_STAMP}"
    DEPENDS content-art ${CONTENT_ART_FONTS}
    COMMENT "Generating the built-in art"
    VERBATIM)
list(APPEND CONTENT_STAMPS "${CONTENT_ART_STAMP}")

# Contact sheets: every generated atlas's frames with their names, one PNG per atlas under
# build/contact/. Not part of the default build: `cmake --build build --target contact-sheets`.
add_executable(content-contact-sheet "${CMAKE_CURRENT_SOURCE_DIR}/art/ContactSheetMain.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/art/StageComposite.cpp")
target_link_libraries(content-contact-sheet PRIVATE content_art runtime PkgConfig::CONTENT_CAIRO PkgConfig::CONTENT_PUGIXML)
add_custom_target(contact-sheets
    COMMAND content-contact-sheet "${VELDOR_RUN_DIR}/assets" "${PROJECT_BINARY_DIR}/contact"
    DEPENDS content
    COMMENT "Rendering contact sheets into ${PROJECT_BINARY_DIR}/contact"
    VERBATIM)
