# sources of runtime/value
target_sources(runtime PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Value.cpp)
