# Input: actions and their key and controller bindings, players, key names, the lanes of key codes
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Control.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlsGamepad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlsKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputEnums.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputFormatter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StageKeys.cpp)
