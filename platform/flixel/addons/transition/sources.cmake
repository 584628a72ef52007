target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxTransitionableState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TransitionData.cpp)
