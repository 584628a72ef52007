# The texture-atlas player: the export's library, timeline symbols, movie clip and frame maker
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AnimateAtlasClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AtlasFrameMaker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelperEnums.cpp
    ${CMAKE_CURRENT_LIST_DIR}/displayobject/SpriteAnimationLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/displayobject/SpriteMovieClip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/displayobject/SpriteSymbol.cpp)
