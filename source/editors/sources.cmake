# The editors: the chart editor, the editor hub with test play, and the file editors
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EditorsClasses.cpp)

# The chart editor and its attached label
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ChartEditorClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttachedFlxText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingStateGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingStateUpdate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingStateEditing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingStateNoteTab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingStateSectionTab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingStateChartTab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingStateSongTab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingStateFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChartingStateWaveform.cpp)

# The editor hub, the test-play script host and test play
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EditorHubClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MasterEditorMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorLua.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorPlayState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorPlayStateInput.cpp)

# The shared editor conventions, the dialogue, portrait and menu-character editors
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FileEditorClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MenuCharacterEditorState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogueEditorState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogueCharacterEditorState.cpp)

# The character and week editors
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CharacterWeekEditorClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CharacterEditorState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CharacterEditorStateFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CharacterEditorStateAnimations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CharacterEditorStatePreview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeekEditorState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeekEditorFreeplayState.cpp)
