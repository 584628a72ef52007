# sources of runtime/text
target_sources(runtime PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Strings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Regex.cpp)
