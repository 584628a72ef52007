# Text and menu widgets: sprite-font letters and lines, typed text, followers, check box, prompt, drop-down
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AlphaCharacter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Alphabet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttachedAchievement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttachedSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttachedText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CheckboxThingie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIDropDownHeader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIDropDownMenuCustom.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListSelection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MenuItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Prompt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypedAlphabet.cpp)
