/*
 * Fills the class registry through which the program finds and builds objects by name. One
 * function runs straight through: a run-once guard, a long list of registrations, then the
 * reservation of the game's own save slots. Classes go in through rt::registerClass, enums through
 * functions of their own, and some packages through one call that covers their list. Code such as
 * LoadingLink looks classes up by text, so this has to run before the first such lookup.
 */
#include "source/shell/GameClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "source/widgets/AlphaCharacter.h"
#include "source/widgets/Alphabet.h"
#include "source/shell/ApplicationMain.h"
#include "source/widgets/AttachedSprite.h"
#include "source/widgets/AttachedText.h"
#include "source/objects/BGSprite.h"
#include "source/objects/BackgroundDancer.h"
#include "source/objects/BackgroundGirls.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/widgets/CheckboxThingie.h"
#include "source/shell/ClientPrefs.h"
#include "source/objects/ColorSwap.h"
#include "source/song/Conductor.h"
#include "source/input/Control.h"
#include "source/input/Controls.h"
#include "source/shell/CoolUtil.h"
#include "source/gameplay/CutsceneHandler.h"
#include "source/overlays/DialogueBox.h"
#include "source/overlays/DialogueBoxVexor.h"
#include "source/overlays/DialogueCharacter.h"
#include "source/overlays/CustomFadeTransition.h"
#include "source/input/Device.h"
#include "source/shell/DiscordClient.h"
#include "source/shell/DocumentClass.h"
#include "source/objects/EventNote.h"
#include "source/menus/FlashingState.h"
#include "source/widgets/FlxUIDropDownHeader.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/objects/HealthIcon.h"
#include "source/shell/Highscore.h"
#include "source/input/InputFormatter.h"
#include "source/input/KeyboardScheme.h"
#include "source/shell/Main.h"
#include "source/shell/ManifestResources.h"
#include "source/song/MusicBeatState.h"
#include "source/song/MusicBeatSubstate.h"
#include "source/shell/MultiCallback.h"
#include "source/objects/Note.h"
#include "source/objects/NoteSplash.h"
#include "source/menus/OutdatedState.h"
#include "source/overlays/PauseSubState.h"
#include "source/shell/Paths.h"
#include "source/objects/PhillyGlow.h"
#include "source/gameplay/PlayState.h"
#include "source/input/PlayerSettings.h"
#include "source/widgets/Prompt.h"
#include "source/song/Rating.h"
#include "source/song/Section.h"
#include "source/song/Song.h"
#include "source/song/StageData.h"
#include "source/objects/StrumNote.h"
#include "source/objects/TankmenBG.h"
#include "source/menus/TitleState.h"
#include "source/widgets/TypedAlphabet.h"
#include "source/song/WeekData.h"
#include "source/objects/WiggleEffect.h"
#include "source/animateatlas/AnimateAtlasClasses.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"
#include "source/overlays/GameOverSubstate.h"
#include "source/scripting/HScript.h"
#include "source/menus/LoadingState.h"
#include "source/overlays/AchievementObject.h"
#include "source/shell/Achievements.h"
#include "source/menus/FreeplayState.h"
#include "source/overlays/GameplayChangersSubstate.h"
#include "source/overlays/GameplayOption.h"
#include "source/menus/MainMenuState.h"
#include "source/objects/MenuCharacter.h"
#include "source/widgets/MenuItem.h"
#include "source/overlays/ResetScoreSubState.h"
#include "source/menus/SongMetadata.h"
#include "source/menus/StoryMenuState.h"
#include "source/scripting/CustomSubstate.h"
#include "source/scripting/DebugLuaText.h"
#include "source/scripting/ModchartSprite.h"
#include "source/scripting/ModchartText.h"
#include "source/scripting/TunekoLua.h"
#include "source/options/OptionsClasses.h"
#include "source/editors/EditorsClasses.h"
#include "source/shell/ModMetadata.h"
#include "source/menus/ModsMenuState.h"
#include "source/menus/CreditsState.h"
#include "source/widgets/AttachedAchievement.h"
#include "source/menus/AchievementsMenuState.h"
#include "platform/flixel/util/FlxSave.h"
#include "source/shell/GameSaveSlots.h"

// A new class needs its header among the includes above and a line in this list. The name it is
// found under is not written here: it is the text beside the type in the class's own declaration,
// as in RT_CLASS(Main, "Main").
void registerGameClasses() {
    // A plain flag without a lock: the first call must have finished before another thread calls.
    static bool done = false;
    if (done) return;
    // Set before the list, not after it, so a call made from inside one of the registrations would
    // return at once instead of starting over. If a registration throws, a later call does not
    // pick up the rest.
    done = true;
    // The game's own classes; each game package (a folder under source/) adds one line calling
    // its own list.
    rt::registerClass<Paths>();
    rt::registerClass<CoolUtil>();
    registerControlEnum();
    registerDeviceEnum();
    registerKeyboardSchemeEnum();
    rt::registerClass<ClientPrefs>();
    // Registration opens what the class's reflect() lists. Highscore::reset() is not listed there,
    // so it cannot be called by name, while load() and the score methods can.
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
    rt::registerClass<MusicBeatState>();
    rt::registerClass<MusicBeatSubstate>();
    rt::registerClass<CustomFadeTransition>();
    rt::registerClass<FlashingState>();
    rt::registerClass<OutdatedState>();
    rt::registerClass<ApplicationMain>();
    rt::registerClass<Main>();
    // Derives from Main yet needs its own line, since registering a base class does not register
    // the classes derived from it.
    rt::registerClass<DocumentClass>();
    rt::registerClass<ManifestResources>();
    rt::registerClass<DiscordClient>();
    // Main's constructor takes this class as the first screen, and makeState() builds it through
    // the registry; if that fails, the game starts with an empty screen.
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
    rt::registerClass<PlayState>();
    rt::registerClass<ColorSwapShader>();
    rt::registerClass<ColorSwap>();
    rt::registerClass<Note>();
    rt::registerClass<StrumNote>();
    rt::registerClass<NoteSplash>();
    rt::registerClass<HealthIcon>();
    // The classes this adds are named in the package's own function, so look there before adding
    // one of them here.
    registerAnimateAtlasClasses();
    rt::registerClass<flixel::addons::display::FlxRuntimeShader>();
    registerWiggleEffectTypeEnum();
    rt::registerClass<WiggleShader>();
    rt::registerClass<WiggleEffect>();
    rt::registerClass<HScript>();
    rt::registerClass<GameOverSubstate>();
    // LoadingLink looks this one up by the text "LoadingState" and calls its loadAndSwitchState.
    // Without it the menus would still change screen, but through LoadingLink's direct switch,
    // with a log line each time.
    rt::registerClass<LoadingState>();
    rt::registerClass<Achievements>();
    rt::registerClass<AchievementObject>();
    rt::registerClass<SongMetadata>();
    rt::registerClass<MenuItem>();
    rt::registerClass<MenuCharacter>();
    rt::registerClass<GameplayOption>();
    rt::registerClass<GameplayChangersSubstate>();
    rt::registerClass<ResetScoreSubState>();
    // A screen asked for through LoadingLink::screen() is found by its registered name; one that
    // is not registered gives a null screen and a log line.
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
    // The loop after this last class passes on both the name and the folder of each entry in
    // gamesaveslots::kAll, so a slot added to that array is reserved with no change here.
    rt::registerClass<MultiCallback>();
    // Scripts reach the save class by name too; the game's own slots are closed to them.
    for (const GameSaveSlot& slot : gamesaveslots::kAll) flixel::FlxSave::reserveSlot(slot.name, slot.path);
}
