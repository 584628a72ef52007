# sources of runtime/reflect
target_sources(runtime PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ClassInfo.cpp)
