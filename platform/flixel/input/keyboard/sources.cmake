target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxKey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxKeyboard.cpp)
