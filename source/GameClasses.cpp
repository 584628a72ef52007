/*
 * Fills the class registry with the game's classes, one call per class or per group, behind a
 * guard that lets the list run once. main calls it after platform::registerClasses and before it
 * reads the command line, so the registry is filled before the application or a screen exists.
 * Lookups by name, such as PlayStateLink's, depend on it. A new class needs its header included
 * here and its own line, or a line in its package's list.
 */
#include "source/GameClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/AlphaCharacter.h"
#include "source/Alphabet.h"
#include "source/ApplicationMain.h"
#include "source/AttachedSprite.h"
#include "source/AttachedText.h"
#include "source/BGSprite.h"
#include "source/BackgroundDancer.h"
#include "source/BackgroundGirls.h"
#include "source/Boyfriend.h"
#include "source/Character.h"
#include "source/CheckboxThingie.h"
#include "source/ClientPrefs.h"
#include "source/ColorSwap.h"
#include "source/Conductor.h"
#include "source/Control.h"
#include "source/Controls.h"
#include "source/CoolUtil.h"
#include "source/CutsceneHandler.h"
#include "source/DialogueBox.h"
#include "source/DialogueBoxVexor.h"
#include "source/DialogueCharacter.h"
#include "source/CustomFadeTransition.h"
#include "source/Device.h"
#include "source/DiscordClient.h"
#include "source/DocumentClass.h"
#include "source/EventNote.h"
#include "source/FlashingState.h"
#include "source/FlxUIDropDownHeader.h"
#include "source/FlxUIDropDownMenuCustom.h"
#include "source/HealthIcon.h"
#include "source/Highscore.h"
#include "source/InputFormatter.h"
#include "source/KeyboardScheme.h"
#include "source/Main.h"
#include "source/ManifestResources.h"
#include "source/MusicBeatState.h"
#include "source/MusicBeatSubstate.h"
#include "source/MultiCallback.h"
#include "source/Note.h"
#include "source/NoteSplash.h"
#include "source/OutdatedState.h"
#include "source/PauseSubState.h"
#include "source/Paths.h"
#include "source/PhillyGlow.h"
#include "source/PlayState.h"
#include "source/PlayerSettings.h"
#include "source/Prompt.h"
#include "source/Rating.h"
#include "source/Section.h"
#include "source/Song.h"
#include "source/StageData.h"
#include "source/StrumNote.h"
#include "source/TankmenBG.h"
#include "source/TitleState.h"
#include "source/TypedAlphabet.h"
#include "source/WeekData.h"
#include "source/WiggleEffect.h"
#include "source/animateatlas/AnimateAtlasClasses.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"
#include "source/GameOverSubstate.h"
#include "source/HScript.h"
#include "source/LoadingState.h"
#include "source/AchievementObject.h"
#include "source/Achievements.h"
#include "source/FreeplayState.h"
#include "source/GameplayChangersSubstate.h"
#include "source/GameplayOption.h"
#include "source/MainMenuState.h"
#include "source/MenuCharacter.h"
#include "source/MenuItem.h"
#include "source/ResetScoreSubState.h"
#include "source/SongMetadata.h"
#include "source/StoryMenuState.h"
#include "source/CustomSubstate.h"
#include "source/DebugLuaText.h"
#include "source/ModchartSprite.h"
#include "source/ModchartText.h"
#include "source/TunekoLua.h"
#include "source/options/OptionsClasses.h"
#include "source/editors/EditorsClasses.h"
#include "source/ModMetadata.h"
#include "source/ModsMenuState.h"
#include "source/CreditsState.h"
#include "source/AttachedAchievement.h"
#include "source/AchievementsMenuState.h"

void registerGameClasses() {
    static bool done = false;
    if (done) return;
    // Set before the first registration rather than after the last, so a call made while the list
    // is still running returns at once. The flag is a plain bool without a lock, so calls must
    // come from one thread at a time.
    done = true;
    // The game's own classes; each game package (a folder under source/) adds one line calling
    // its own list.
    rt::registerClass<Paths>();
    rt::registerClass<CoolUtil>();
    // Enums go in through functions of their own instead of registerClass, here and for the drop
    // direction and wiggle effect types below.
    registerControlEnum();
    registerDeviceEnum();
    registerKeyboardSchemeEnum();
    rt::registerClass<ClientPrefs>();
    rt::registerClass<Highscore>();
    rt::registerClass<Controls>();
    rt::registerClass<PlayerSettings>();
    rt::registerClass<InputFormatter>();
    rt::registerClass<Song>();
    rt::registerClass<Section>();
    rt::registerClass<Conductor>();
    rt::registerClass<Rating>();
    rt::registerClass<StageData>();
    rt::registerClass<WeekData>();
    rt::registerClass<AlphaCharacter>();
    rt::registerClass<Alphabet>();
    rt::registerClass<TypedAlphabet>();
    rt::registerClass<AttachedSprite>();
    rt::registerClass<AttachedText>();
    rt::registerClass<CheckboxThingie>();
    registerDropDirectionEnum();
    rt::registerClass<FlxUIDropDownHeader>();
    rt::registerClass<FlxUIDropDownMenuCustom>();
    rt::registerClass<Prompt>();
    // MusicBeatState stands ahead of the screens that name it as their base in reflect, such as
    // TitleState and LoadingState, so the base is already registered when they are. Keep that
    // order when adding a screen.
    rt::registerClass<MusicBeatState>();
    rt::registerClass<MusicBeatSubstate>();
    rt::registerClass<CustomFadeTransition>();
    rt::registerClass<FlashingState>();
    rt::registerClass<OutdatedState>();
    rt::registerClass<ApplicationMain>();
    rt::registerClass<Main>();
    rt::registerClass<DocumentClass>();
    rt::registerClass<ManifestResources>();
    rt::registerClass<DiscordClient>();
    // Registering a screen does not open it: its reflect describes the base, constructor, fields
    // and statics, and create runs later, when the screen is switched to.
    rt::registerClass<TitleState>();
    rt::registerClass<Character>();
    rt::registerClass<Boyfriend>();
    rt::registerClass<BGSprite>();
    rt::registerClass<BackgroundDancer>();
    rt::registerClass<BackgroundGirls>();
    rt::registerClass<TankmenBG>();
    rt::registerClass<PhillyGlowGradient>();
    rt::registerClass<PhillyGlowParticle>();
    rt::registerClass<EventNote>();
    // PlayStateLink finds this class by the name "PlayState". Without this line its readers would
    // fall back: no live screen, no chart, week 0 and a playback rate of 1.
    rt::registerClass<PlayState>();
    rt::registerClass<ColorSwapShader>();
    rt::registerClass<ColorSwap>();
    rt::registerClass<Note>();
    rt::registerClass<StrumNote>();
    rt::registerClass<NoteSplash>();
    rt::registerClass<HealthIcon>();
    // One package call stands for a whole list kept with the package, so a class added to that
    // list needs no change here. The options and editors calls below work the same way.
    registerAnimateAtlasClasses();
    // Written with its full namespace, unlike the other classes in this list, which are named from
    // the global one.
    rt::registerClass<flixel::addons::display::FlxRuntimeShader>();
    registerWiggleEffectTypeEnum();
    rt::registerClass<WiggleShader>();
    rt::registerClass<WiggleEffect>();
    rt::registerClass<HScript>();
    rt::registerClass<GameOverSubstate>();
    // LoadingState's statics become reachable by name through this line, among them
    // loadAndSwitchState and initSongsManifest.
    rt::registerClass<LoadingState>();
    rt::registerClass<Achievements>();
    rt::registerClass<AchievementObject>();
    rt::registerClass<SongMetadata>();
    rt::registerClass<MenuItem>();
    rt::registerClass<MenuCharacter>();
    rt::registerClass<GameplayOption>();
    rt::registerClass<GameplayChangersSubstate>();
    rt::registerClass<ResetScoreSubState>();
    rt::registerClass<MainMenuState>();
    rt::registerClass<StoryMenuState>();
    rt::registerClass<FreeplayState>();
    rt::registerClass<TunekoLua>();
    rt::registerClass<DebugLuaText>();
    rt::registerClass<CustomSubstate>();
    rt::registerClass<ModchartText>();
    rt::registerClass<ModchartSprite>();
    registerOptionsClasses();
    registerEditorsClasses();
    rt::registerClass<ModMetadata>();
    rt::registerClass<ModsMenuState>();
    rt::registerClass<CreditsState>();
    rt::registerClass<AttachedAchievement>();
    rt::registerClass<AchievementsMenuState>();
    rt::registerClass<PauseSubState>();
    rt::registerClass<CutsceneHandler>();
    rt::registerClass<DialogueCharacter>();
    rt::registerClass<DialogueBoxVexor>();
    rt::registerClass<DialogueBox>();
    // Later additions can follow here, since the bases and enums above are already registered by
    // then.
    rt::registerClass<MultiCallback>();
}
