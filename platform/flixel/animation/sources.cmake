target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxAnimation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxAnimationController.cpp)
