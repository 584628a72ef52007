# Smoke tests of the program itself, run in the run folder: 60 headless frames exit 0 through the
# normal exit path; an unknown option prints the options and exits non-zero.
add_test(NAME smoke.headless60 COMMAND veldor-engine --headless --frames 60 WORKING_DIRECTORY "${VELDOR_RUN_DIR}")
set_tests_properties(smoke.headless60 PROPERTIES TIMEOUT 60)
add_test(NAME smoke.unknownOption COMMAND veldor-engine --bogus WORKING_DIRECTORY "${VELDOR_RUN_DIR}")
set_tests_properties(smoke.unknownOption PROPERTIES WILL_FAIL TRUE TIMEOUT 30)
# A game folder whose assets/ is a link, and one that is a link itself, start like any other.
add_test(NAME smoke.linkedGameFolders
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/smoke-linked-folders.sh" $<TARGET_FILE:veldor-engine> "${VELDOR_RUN_DIR}")
set_tests_properties(smoke.linkedGameFolders PROPERTIES TIMEOUT 240)
# ENTER pauses a song and the next ENTER resumes it, through the whole program from a fresh save:
# warning screen, title, main menu, free play (which opens no dialogue, so story intros do not move
# the frames), the first song. At frame 1650 the pause overlay is open and has not closed (the
# press that opened it did not also choose Resume); by frame 1760 it has closed.
set(veldor_pause_replay "${CMAKE_CURRENT_SOURCE_DIR}/fixtures/engine/pause-with-enter.txt")
foreach(frames 1650 1760)
    set(save "${CMAKE_CURRENT_BINARY_DIR}/smoke-pause-save-${frames}")
    add_test(NAME smoke.pauseWithEnter${frames}
             COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --frames ${frames} --log-screens --input \"$2\" --save-dir \"$1\""
                     $<TARGET_FILE:veldor-engine> "${save}" "${veldor_pause_replay}"
             WORKING_DIRECTORY "${VELDOR_RUN_DIR}")
endforeach()
set_tests_properties(smoke.pauseWithEnter1650 PROPERTIES TIMEOUT 60
                     PASS_REGULAR_EXPRESSION "overlay open: PauseSubState" FAIL_REGULAR_EXPRESSION "overlay close: PauseSubState")
set_tests_properties(smoke.pauseWithEnter1760 PROPERTIES TIMEOUT 60 PASS_REGULAR_EXPRESSION "overlay close: PauseSubState")
# The editor key of a replay, SEVEN, opens the editor hub from the main menu (fresh save: the
# warning screen and the title come first).
set(save "${CMAKE_CURRENT_BINARY_DIR}/smoke-editor-key-save")
add_test(NAME smoke.editorKeyOpensTheHub
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --frames 900 --log-screens --input \"$2\" --save-dir \"$1\""
                 $<TARGET_FILE:veldor-engine> "${save}" "${CMAKE_CURRENT_SOURCE_DIR}/fixtures/engine/editor-key.txt"
         WORKING_DIRECTORY "${VELDOR_RUN_DIR}")
set_tests_properties(smoke.editorKeyOpensTheHub PROPERTIES TIMEOUT 60
                     PASS_REGULAR_EXPRESSION "screen: editors\\.MasterEditorMenu")
