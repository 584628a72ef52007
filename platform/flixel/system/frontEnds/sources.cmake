target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CameraFrontEnd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputFrontEnd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginFrontEnd.cpp)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BitmapFrontEnd.cpp)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SoundFrontEnd.cpp)
