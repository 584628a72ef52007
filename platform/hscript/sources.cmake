# platform/hscript: the Haxe-syntax lexer, parser and interpreter
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HscriptClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Interp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Lexer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Methods.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Parser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptError.cpp)
