# The gameplay screen (PlayState in its parts), note hits and cut-scenes
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ChartNote.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CutsceneHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteHits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateAwards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateCamera.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateCountdown.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateCreate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateEnd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateHud.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateIntros.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateJudgement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateNotes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateScripts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateStage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateStageBehaviours.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateTank.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateUpdate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptSnapshot.cpp)
