# sources of lime.utils (the asset registry)
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AssetCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AssetLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AssetManifest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Assets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AssetType.cpp)
