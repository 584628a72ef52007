# sources of openfl.utils
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AssetCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Assets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AssetType.cpp)
