# Play-field and stage objects: notes, receptors, splashes, characters, health icons, stage props and effects
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BGSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundDancer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundGirls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Boyfriend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Character.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CharacterFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorSwap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EventNote.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HealthIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MenuCharacter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Note.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteSplash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhillyGlow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrumNote.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TankmenBG.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WiggleEffect.cpp)
