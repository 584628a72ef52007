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
    ${CMAKE_CURRENT_LIST_DIR}/CheckboxThingie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIDropDownHeader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlxUIDropDownMenuCustom.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Prompt.cpp)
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
# Start-up: process entry body, ApplicationMain, Main, DocumentClass, manifests and built-in
# fonts, rich presence, the first screen
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ProcessMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocumentClass.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ManifestResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameFonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DiscordClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TitleState.cpp)
# The game's four built-in fonts (fonts-dejavu-core, fonts-dejavu-extra, fonts-freefont-otf), the
# same files the content generator copies into assets/fonts/.
set(VELDOR_GAME_FONT_FILES
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
    "/usr/share/fonts/opentype/freefont/FreeSansBold.otf")
foreach(font_file ${VELDOR_GAME_FONT_FILES})
    if(NOT EXISTS "${font_file}")
        message(FATAL_ERROR "missing ${font_file}: run scripts/install-deps")
    endif()
endforeach()
list(GET VELDOR_GAME_FONT_FILES 0 _arcade)
list(GET VELDOR_GAME_FONT_FILES 1 _bold)
list(GET VELDOR_GAME_FONT_FILES 2 _joycon)
list(GET VELDOR_GAME_FONT_FILES 3 _pixel)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/GameFonts.cpp PROPERTIES
    COMPILE_DEFINITIONS "VELDOR_GAME_FONT_ARCADE=\"${_arcade}\";VELDOR_GAME_FONT_BOLD=\"${_bold}\";VELDOR_GAME_FONT_JOYCON=\"${_joycon}\";VELDOR_GAME_FONT_PIXEL=\"${_pixel}\""
    OBJECT_DEPENDS "${VELDOR_GAME_FONT_FILES}")
# Characters, stage props, dancers and runners, the glow gradient and particles
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CharacterFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Character.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Boyfriend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BGSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundDancer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundGirls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TankmenBG.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhillyGlow.cpp)
# The gameplay screen: state and by-name block, creation, stage props, HUD, chart to notes,
# countdown and song clock, the frame update, and what later parts fill in
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EventNote.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateCreate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateStage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateHud.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateNotes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateCountdown.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateUpdate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateSeams.cpp)
# Play-field sprites: notes and sustain pieces, receptors, hit splashes, the colour swap, health icons
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ColorSwap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Note.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrumNote.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteSplash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HealthIcon.cpp)
# The wave shader effect (WiggleEffect, WiggleShader, WiggleEffectType)
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WiggleEffect.cpp)
# Haxe-syntax snippet runner over platform/hscript
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HScript.cpp)
# Gameplay judgement: input and note hits, judgement and score, the ways out of a song, camera
# and beat reactions; the game-over overlay and the asset-folder step
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateJudgement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateEnd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateCamera.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameOverSubstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingState.cpp)
# The menus of the title road: main menu, story menu, free play, their overlays and sprites,
# the award registry and the award pop-up
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Achievements.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AchievementObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SongMetadata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MenuItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MenuCharacter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameplayOption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameplayChangersSubstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResetScoreSubState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingLink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainMenuState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoryMenuState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FreeplayState.cpp)
# Lua scripts on the gameplay screen: the script object, its globals and host functions, field
# resolution, the message lines, the script overlay, texts and sprites, and the screen's hosting
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLua.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaGlobals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaCallbacks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaCallbacksBasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaCallbacksScripts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldResolution.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebugLuaText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CustomSubstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModchartText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModchartSprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateScripts.cpp)
# The other menus: the mods manager with the mod metadata, the credits roll and the awards screen
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ModMetadata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModsMenuState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CreditsState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttachedAchievement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AchievementsMenuState.cpp)
# Dialogue, cut-scenes, pause and loading: the boxes and portraits, the cut-scene driver, the
# pause overlay and the multi-callback
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PauseSubState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CutsceneHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogueCharacter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogueBoxVexor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogueBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MultiCallback.cpp)
# Chart events, stage behaviours, awards and intros on the gameplay screen
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateStageBehaviours.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateAwards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateIntros.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStateTank.cpp)
# Lua host functions: script sprites, object display and the later areas
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaSprites.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaDisplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaTweens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaSounds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaGameplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaQueries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaDeprecated.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TunekoLuaShaders.cpp)

# Key listening, the lanes of key codes, stacked hits and the splash look, shared by gameplay and test play
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/StageKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteHits.cpp)

# What the gameplay and test-play Lua hosts share: running a script file, globals, the alert
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/LuaHost.cpp)
