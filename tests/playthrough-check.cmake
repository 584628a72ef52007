# Runs the play-through of tests/playthrough.cmake: GAME, FIXTURE (replay.txt and the settings
# slot tuneko.json: practice on, the low-detail settings of one award) and WORK (a scratch save
# folder) are given on the command line.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/Veldor Team/Veldor Engine")
file(COPY "${FIXTURE}/tuneko.json" DESTINATION "${WORK}/Veldor Team/Veldor Engine")
execute_process(
    COMMAND "${GAME}" --headless --frames 12400 --input "${FIXTURE}/replay.txt" --log-screens --save-dir "${WORK}"
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE rc TIMEOUT 100)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}:\n${log}")
endif()
# The way the replay takes, in order.
set(rest "${log}")
foreach(step "screen: MainMenuState" "screen: FreeplayState" "screen: PlayState" "Giving achievement toastie"
        "screen: FreeplayState" "screen: MainMenuState" "screen: options.OptionsState" "screen: StoryMenuState"
        "screen: PlayState" "intro-dialogue.lua" "overlay open: PauseSubState" "screen: StoryMenuState"
        "screen: MainMenuState")
    string(FIND "${rest}" "${step}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the play-through did not reach '${step}':\n${log}")
    endif()
    string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
string(REGEX MATCHALL "oh no its returning null" missing "${log}")
list(LENGTH missing count)
if(NOT count EQUAL 0)
    message(FATAL_ERROR "${count} images were missing on the way:\n${log}")
endif()
message(STATUS "the play-through reached every screen with no missing image")
