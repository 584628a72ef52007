# The game's runtime shader (flixel.addons.display.FlxRuntimeShader)
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FlxRuntimeShader.cpp)
