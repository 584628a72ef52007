# The editors: the chart editor, the editor hub with test play, and the file editors
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EditorsClasses.cpp)

# The chart editor and its attached label
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ChartEditorClasses.cpp)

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
    ${CMAKE_CURRENT_LIST_DIR}/CharacterWeekEditorClasses.cpp)
