target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GameClasses.cpp)
# Paths (asset paths, mod layers, caches) and CoolUtil
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Paths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathsMods.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathsCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoolUtil.cpp)
# Settings, scores and input bindings (ClientPrefs, Highscore, Controls, PlayerSettings, InputFormatter)
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ClientPrefs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClientPrefsSave.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Highscore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Control.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputEnums.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlsKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlsGamepad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputFormatter.cpp)
# Sprite-font text and menu widgets (letters, Alphabet, typed text, followers, check box, prompt, drop-down)
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AlphaCharacter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Alphabet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypedAlphabet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttachedSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttachedText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CheckboxThingie.cpp)
# Charts, the song clock, ratings, stage records and the week list
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ContentPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateLink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Song.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Section.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StageData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Conductor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rating.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeekData.cpp)
# Beat-aware screen and overlay, the fade transition, the flashing-lights warning and update notice
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SongStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MusicBeatState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MusicBeatSubstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CustomFadeTransition.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenLink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlashingState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutdatedState.cpp)
