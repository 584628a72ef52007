# The menus: title, main menu, story mode, free play, credits, mods, awards, warnings, loading
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AchievementsMenuState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CreditsState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlashingState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FreeplayState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainMenuState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModsMenuState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutdatedState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SongMetadata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoryMenuState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TitleState.cpp)
