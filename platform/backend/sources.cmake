target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/WindowBackend.cpp)
# renderer registry (current renderer for runtime shaders)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp)
# sound data and the Ogg Vorbis decoder shared by the sound devices
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OggDecoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundData.cpp)
