# sources of lime.app
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Future.cpp)
