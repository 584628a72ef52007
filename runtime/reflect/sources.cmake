# sources of runtime/reflect
target_sources(runtime PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Builtins.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CallResult.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClassInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Convert.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnumInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Path.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Reflect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Registry.cpp)
