# A scripted play-through of the program in the run folder: the title, the main menu, free play,
# the tutorial to its end with an award, free play, the options, story mode into the first
# week's first song with its dialogue and out through the pause menu (tests/fixtures/playthrough).
# It passes when every screen of the way was reached and no image the screens asked for was
# missing from the built-in content.
add_test(NAME playthrough.noMissingImages
    COMMAND ${CMAKE_COMMAND}
        -DGAME=$<TARGET_FILE:veldor-engine>
        -DFIXTURE=${VELDOR_FIXTURES}/playthrough
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/playthrough
        -P ${CMAKE_CURRENT_LIST_DIR}/playthrough-check.cmake
    WORKING_DIRECTORY "${VELDOR_RUN_DIR}")
set_tests_properties(playthrough.noMissingImages PROPERTIES TIMEOUT 120)
