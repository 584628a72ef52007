# The options screens: option rows and pages, the hub, the gameplay and graphics pages, key
# rebinding and the note-offset and combo calibration
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OptionsClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionsSound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Option.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseOptionsMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameplaySettingsSubState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicsSettingsSubState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlsSubState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionsState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteOffsetState.cpp)
