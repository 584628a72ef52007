target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxBackdrop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxGridOverlay.cpp)
