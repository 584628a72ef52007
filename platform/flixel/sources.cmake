# sources of flixel: the game object, states, objects, sprites, cameras and FlxG
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxBasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlixelClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxCamera.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxG.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxState.cpp)
