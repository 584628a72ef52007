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
