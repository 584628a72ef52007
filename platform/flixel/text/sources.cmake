# sources of flixel.text
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxTextAlign.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxTextBorderStyle.cpp)
