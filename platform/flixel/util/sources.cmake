# sources of flixel.util
# colours, axes, sort, string helpers, save slots
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxAxes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxColor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxGradient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxSave.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxSort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxStringUtil.cpp)
# signals and timers
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxSignal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxTimer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxTimerManager.cpp)
