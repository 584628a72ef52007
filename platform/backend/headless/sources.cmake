target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/InputReplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NullRenderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadlessWindow.cpp)
# headless sound devices
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HeadlessVoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SteppedAudioDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SilentAudioDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SteppedClockAudioDevice.cpp)
