target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxEase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxTween.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxTweenManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxTweenType.cpp)
