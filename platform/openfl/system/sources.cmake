# sources of openfl.system
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/System.cpp)
