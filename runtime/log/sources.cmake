# sources of runtime/log
target_sources(runtime PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Log.cpp)
