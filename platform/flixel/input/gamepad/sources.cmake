target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxGamepad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxGamepadInputID.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxGamepadManager.cpp)
