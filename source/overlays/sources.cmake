# Dialogue and overlays: dialogue boxes and portraits, pause, game over, reset score, gameplay modifiers, the fade, the award pop-up
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AchievementObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CustomFadeTransition.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogueBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogueBoxVexor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogueCharacter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameOverSubstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameplayChangersSubstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameplayOption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PauseSubState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResetScoreSubState.cpp)
