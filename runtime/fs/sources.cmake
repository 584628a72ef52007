# sources of runtime/fs
target_sources(runtime PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FileSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Confine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Resolve.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptAccess.cpp)
