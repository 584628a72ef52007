# Lua scripts and Haxe-syntax snippets: the script object, its host functions, field resolution, script-made objects
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CustomSubstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebugLuaText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldResolution.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HScript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LuaHost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModchartSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModchartText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLua.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaCallbacks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaCallbacksBasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaCallbacksScripts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaDeprecated.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaDisplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaGameplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaGlobals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaQueries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaShaders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaSounds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaSprites.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaTweens.cpp)
