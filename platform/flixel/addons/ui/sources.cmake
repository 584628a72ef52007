target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FlxUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUI9SliceSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIAssets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUICheckBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIInputText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUINumericStepper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUISlider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUISpriteButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUITabMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUITooltip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Slice9.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrNameLabel.cpp)
