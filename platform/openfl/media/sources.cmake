# sources of openfl.media
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Sound.cpp)
