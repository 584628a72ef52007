target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxAssets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameHost.cpp)
