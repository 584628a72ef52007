# sources of flixel.sound
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxSound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxSoundGroup.cpp)
