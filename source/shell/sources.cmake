# The program shell: process entry and start-up, asset paths and mod layers, settings, scores and awards, the class list, rich presence, utilities
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Achievements.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClientPrefs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClientPrefsSave.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContentErrorReturn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContentPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoolUtil.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DiscordClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocumentClass.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameFonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Highscore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ManifestResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModMetadata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MultiCallback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Paths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathsCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathsMods.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProcessMain.cpp)
# The game's four built-in fonts (fonts-dejavu-core, fonts-dejavu-extra, fonts-freefont-otf), the
# same files the content generator copies into assets/fonts/.
set(VELDOR_GAME_FONT_FILES
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
    "/usr/share/fonts/opentype/freefont/FreeSansBold.otf")
foreach(font_file ${VELDOR_GAME_FONT_FILES})
    if(NOT EXISTS "${font_file}")
        message(FATAL_ERROR "missing ${font_file}: run scripts/install-deps")
    endif()
endforeach()
list(GET VELDOR_GAME_FONT_FILES 0 _arcade)
list(GET VELDOR_GAME_FONT_FILES 1 _bold)
list(GET VELDOR_GAME_FONT_FILES 2 _joycon)
list(GET VELDOR_GAME_FONT_FILES 3 _pixel)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/GameFonts.cpp PROPERTIES
    COMPILE_DEFINITIONS "VELDOR_GAME_FONT_ARCADE=\"${_arcade}\";VELDOR_GAME_FONT_BOLD=\"${_bold}\";VELDOR_GAME_FONT_JOYCON=\"${_joycon}\";VELDOR_GAME_FONT_PIXEL=\"${_pixel}\""
    OBJECT_DEPENDS "${VELDOR_GAME_FONT_FILES}")
