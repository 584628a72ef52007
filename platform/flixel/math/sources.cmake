# sources of flixel.math
# numeric helpers and the random source
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxMath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxRandom.cpp)
# points and rectangles
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxPoint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxRect.cpp)
