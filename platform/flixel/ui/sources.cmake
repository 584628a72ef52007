target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxButtonEvent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxTypedButton.cpp)
