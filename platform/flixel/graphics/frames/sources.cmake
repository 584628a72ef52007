target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxFrameCollectionType.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxFramesCollection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxAtlasFrames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxTileFrames.cpp)
