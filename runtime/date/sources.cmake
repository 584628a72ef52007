# sources of runtime/date
target_sources(runtime PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Date.cpp)
