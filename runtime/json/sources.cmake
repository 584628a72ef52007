# sources of runtime/json
target_sources(runtime PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/JsonParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonPrinter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParseError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Record.cpp)
