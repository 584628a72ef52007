# sources of runtime/stdlib: the language's standard classes
target_sources(runtime PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Math.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Reflect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StandardClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Std.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringTools.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Type.cpp)
