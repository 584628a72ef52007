# Song data and timing: charts and sections, the song clock, ratings, stage records, the week list, the beat-aware screen and overlay
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Conductor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MusicBeatState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MusicBeatSubstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rating.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Section.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Song.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SongStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StageData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeekData.cpp)
