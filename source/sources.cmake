target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GameClasses.cpp)
# Paths (asset paths, mod layers, caches) and CoolUtil
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Paths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathsMods.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathsCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoolUtil.cpp)
