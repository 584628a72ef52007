target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxGroupBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxSpriteGroupBase.cpp)
