// PlayState: the gameplay screen, which plays one song from its set-up to its end. Its statics
// carry the set-up of a song between the menus, the overlays, the editors and the screen; its
// one live instance is PlayState.instance. Every field, static and method below is reachable by
// name (scripts, the event "Set Property", Rating's counters, the conductor's judgement).
//
// The class is split over several sources, one per concern:
//   PlayState.cpp          fields, statics (declared in PlayStateStatics.h), construction,
//                          destruction, the by-name block
//   PlayStateCreate.cpp    create and the character helpers
//   PlayStateStage.cpp     the built-in stage construction
//   PlayStateHud.cpp       the head-up display
//   PlayStateNotes.cpp     chart to notes and pending events
//   PlayStateCountdown.cpp countdown, song start, song clock and the two setters
//   PlayStateUpdate.cpp    the per-frame update
//   PlayStateInput.cpp     key presses, held lanes, hits and misses, the opponent's hits
//   PlayStateJudgement.cpp judgement, score, pop-ups, splashes, rating and score text
//   PlayStateEnd.cpp       end of the song, death, pause and chart-editor exits, overlays, focus
//   PlayStateCamera.cpp    camera aim and the step, beat and section reactions
// Game-loop thread.
#pragma once

#include <cstdint>
#include <memory>
#include <deque>
#include <string>
#include <vector>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxObject.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/math/FlxPoint.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/ui/FlxBar.h"
#include "platform/flixel/util/FlxTimer.h"
#include "source/widgets/AttachedSprite.h"
#include "source/objects/EventNote.h"
#include "source/gameplay/PlayStateStatics.h"
#include "source/song/MusicBeatState.h"
#include "source/song/Rating.h"

class Note;
class StrumNote;
class NoteSplash;
class Character;
class Boyfriend;
class HealthIcon;
class BGSprite;
class BackgroundDancer;
class BackgroundGirls;
class TankmenBG;
class PhillyGlowGradient;
class PhillyGlowParticle;
class WiggleEffect;
class TunekoLua;
namespace flixel::addons::display {
class FlxRuntimeShader;
}
namespace openfl {
class Stage;
}

class PlayState : public MusicBeatState, public PlayStateStatics {
    RT_CLASS(PlayState, "PlayState")
    PlayState();
    ~PlayState() override;

    // [SECTION] statics: in PlayStateStatics (PlayStateStatics.h)

    // [SECTION] characters and their placement
    rt::MapRef boyfriendMap;
    rt::MapRef dadMap;
    rt::MapRef gfMap;
    double BF_X = 770, BF_Y = 100;
    double DAD_X = 100, DAD_Y = 100;
    double GF_X = 400, GF_Y = 130;
    std::shared_ptr<flixel::FlxSpriteGroup> boyfriendGroup;
    std::shared_ptr<flixel::FlxSpriteGroup> dadGroup;
    std::shared_ptr<flixel::FlxSpriteGroup> gfGroup;
    std::shared_ptr<Boyfriend> boyfriend;
    std::shared_ptr<Character> dad;
    std::shared_ptr<Character> gf;
    // [x, y] camera offsets from the stage record; null before creation.
    std::vector<double> boyfriendCameraOffset;
    std::vector<double> opponentCameraOffset;
    std::vector<double> girlfriendCameraOffset;
    std::shared_ptr<HealthIcon> iconP1;
    std::shared_ptr<HealthIcon> iconP2;
    std::vector<std::string> singAnimations{"singLEFT", "singDOWN", "singUP", "singRIGHT"};
    // Seconds the player character has spent in an idle animation.
    double boyfriendIdleTime = 0;
    bool boyfriendIdled = false;

    // [SECTION] chart, notes and song clock
    std::string curSong;
    // Scroll speed; written through set_songSpeed.
    double songSpeed = 1;
    std::string songSpeedType = "multiplicative";
    std::shared_ptr<flixel::FlxTween> songSpeedTween;
    // Milliseconds after its time at which a passed note is removed.
    double noteKillOffset = 350;
    // Milliseconds before its time at which a note is spawned.
    double spawnTime = 2000;
    // Playback rate of the song; written through set_playbackRate.
    double playbackRate = 1;
    flixel::FlxSoundRef vocals;
    std::shared_ptr<flixel::FlxTypedGroup<Note>> notes;
    // Notes not yet spawned, earliest first (spawning takes them from the front).
    std::deque<std::shared_ptr<Note>> unspawnNotes;
    std::vector<std::shared_ptr<EventNote>> eventNotes;
    rt::MapRef noteTypeMap;
    rt::MapRef eventPushedMap;
    bool generatedMusic = false;
    bool startingSong = false;
    bool endingSong = false;
    bool updateTime = true;
    // Length of the song in milliseconds.
    double songLength = 0;
    // Song position kept by the frame update (milliseconds).
    double songTime = 0;
    // The engine's millisecond tick count at the previous frame.
    std::int32_t previousFrameTime = 0;
    std::int32_t lastReportedPlayheadPosition = 0;
    // Song position as a fraction of songLength; the time bar reads it by name.
    double songPercent = 0;
    std::shared_ptr<flixel::FlxTimer> startTimer;
    std::shared_ptr<flixel::FlxTimer> finishTimer;
    flixel::FlxSpriteRef countdownReady;
    flixel::FlxSpriteRef countdownSet;
    flixel::FlxSpriteRef countdownGo;
    std::string introSoundsSuffix;
    bool skipCountdown = false;
    bool skipArrowStartTween = false;
    bool startedCountdown = false;

    // [SECTION] strum lines
    flixel::FlxSpriteRef strumLine;
    std::shared_ptr<flixel::FlxTypedGroup<StrumNote>> strumLineNotes;
    std::shared_ptr<flixel::FlxTypedGroup<StrumNote>> opponentStrums;
    std::shared_ptr<flixel::FlxTypedGroup<StrumNote>> playerStrums;
    std::shared_ptr<flixel::FlxTypedGroup<NoteSplash>> grpNoteSplashes;
    std::vector<bool> strumsBlocked;

    // [SECTION] cameras and beat
    flixel::FlxCameraRef camGame;
    flixel::FlxCameraRef camHUD;
    flixel::FlxCameraRef camOther;
    flixel::FlxPointRef camFollow;
    flixel::FlxObjectRef camFollowPos;
    double cameraSpeed = 1;
    double defaultCamZoom = 1.05;
    bool camZooming = false;
    double camZoomingMult = 1;
    double camZoomingDecay = 1;
    std::shared_ptr<flixel::FlxTween> cameraTwn;
    bool isCameraOnForcedPos = false;
    // The background character dances every gfSpeed beats.
    std::int32_t gfSpeed = 1;
    // Seconds left of the stage crowd's reaction.
    double heyTimer = 0;
    std::int32_t lastStepHit = -1;
    std::int32_t lastBeatHit = -1;

    // [SECTION] HUD
    std::shared_ptr<AttachedSprite> healthBarBG;
    std::shared_ptr<flixel::FlxBar> healthBar;
    std::shared_ptr<AttachedSprite> timeBarBG;
    std::shared_ptr<flixel::FlxBar> timeBar;
    std::shared_ptr<flixel::FlxText> timeTxt;
    std::shared_ptr<flixel::FlxText> scoreTxt;
    std::shared_ptr<flixel::FlxTween> scoreTxtTween;
    std::shared_ptr<flixel::FlxText> botplayTxt;
    double botplaySine = 0;

    // [SECTION] health, score and judgement
    // The player's health, 0 to 2.
    double health = 1;
    std::int32_t combo = 0;
    std::vector<std::shared_ptr<Rating>> ratingsData;
    std::int32_t sicks = 0, goods = 0, bads = 0, shits = 0;
    std::int32_t songScore = 0;
    std::int32_t songHits = 0;
    std::int32_t songMisses = 0;
    std::int32_t totalPlayed = 0;
    double totalNotesHit = 0;
    std::string ratingName = "?";
    // Hit ratio, 0 to 1.
    double ratingPercent = 0;
    // The combo class of the run (a String); null before any judgement.
    rt::Value ratingFC;
    bool showCombo = false;
    bool showComboNum = true;
    bool showRating = true;
    double healthGain = 1;
    double healthLoss = 1;
    bool instakillOnMiss = false;
    bool cpuControlled = false;
    bool practiceMode = false;

    // [SECTION] input
    // Per lane, the key codes bound to it.
    std::vector<std::vector<std::int32_t>> keysArray;
    std::vector<std::string> controlArray;
    std::vector<bool> keysPressed;
    std::vector<std::int32_t> debugKeysChart;
    std::vector<std::int32_t> debugKeysCharacter;

    // [SECTION] flow of the song
    bool paused = false;
    bool canPause = true;
    bool canReset = true;
    bool isDead = false;
    bool transitioning = false;
    bool inCutscene = false;

    // [SECTION] dialogue, awards and presence
    std::vector<std::string> dialogue{"blah blah blah", "coolswag"};
    // The song's JSON dialogue record; null without one.
    rt::Value dialogueJson;
    // The JSON dialogue box on screen, the award pop-up on screen.
    rt::Value vexorDialogue;
    std::int32_t dialogueCount = 0;
    rt::Value achievementObj;
    // The text-list dialogue box made for every song (null until creation makes one).
    rt::Value doof;
    std::string storyDifficultyText;
    std::string detailsText;
    std::string detailsPausedText;
    // Assets to load before play: name to "image", "sound" or "music".
    rt::MapRef precacheList;

    // [SECTION] scripts
    rt::ArrayRef luaArray;
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxBasic>> luaDebugGroup;
    rt::MapRef variables;
    rt::MapRef modchartTweens;
    rt::MapRef modchartSprites;
    rt::MapRef modchartTimers;
    rt::MapRef modchartSounds;
    rt::MapRef modchartTexts;
    rt::MapRef modchartSaves;
    rt::MapRef runtimeShaders;

    // [SECTION] built-in stage props and their state
    std::shared_ptr<BGSprite> dadbattleBlack, dadbattleLight;
    std::shared_ptr<flixel::FlxSpriteGroup> dadbattleSmokes;
    std::shared_ptr<BGSprite> halloweenBG, halloweenWhite;
    std::vector<std::int32_t> phillyLightsColors;
    std::shared_ptr<BGSprite> phillyWindow, phillyStreet, phillyTrain;
    flixel::FlxSpriteRef blammedLightsBlack;
    std::shared_ptr<BGSprite> phillyWindowEvent;
    flixel::FlxSoundRef trainSound;
    std::shared_ptr<PhillyGlowGradient> phillyGlowGradient;
    std::shared_ptr<flixel::FlxTypedGroup<PhillyGlowParticle>> phillyGlowParticles;
    std::int32_t limoKillingState = 0;
    std::shared_ptr<BGSprite> limo, limoMetalPole, limoLight, limoCorpse, limoCorpseTwo, bgLimo;
    std::shared_ptr<flixel::FlxTypedGroup<BGSprite>> grpLimoParticles;
    std::shared_ptr<flixel::FlxTypedGroup<BackgroundDancer>> grpLimoDancers;
    std::shared_ptr<BGSprite> fastCar;
    std::shared_ptr<BGSprite> upperBoppers, bottomBoppers, santa;
    std::shared_ptr<BackgroundGirls> bgGirls;
    std::shared_ptr<BGSprite> bgGhouls;
    std::shared_ptr<BGSprite> tankWatchtower, tankGround;
    std::shared_ptr<flixel::FlxTypedGroup<TankmenBG>> tankmanRun;
    std::shared_ptr<flixel::FlxTypedGroup<BGSprite>> foregroundSprites;
    std::shared_ptr<WiggleEffect> wiggleShit;
    double limoSpeed = 0;
    bool fastCarCanDrive = true;
    std::shared_ptr<flixel::FlxTimer> carTimer;
    bool trainMoving = false, trainFinishing = false, startedMoving = false;
    double trainFrameTiming = 0;
    std::int32_t trainCars = 8;
    std::int32_t trainCooldown = 0;
    double tankX = 400;
    double tankSpeed = 0;
    double tankAngle = 0;
    std::int32_t lightningStrikeBeat = 0;
    std::int32_t lightningOffset = 8;
    std::int32_t curLight = -1;
    std::int32_t curLightEvent = -1;
    // Reachable by name only.
    std::int32_t debugNum = 0;

    // [SECTION] creation (PlayStateCreate.cpp)
    void create() override;
    void startCharacterPos(const std::shared_ptr<Character>& character, bool gfCheck = false);
    void startCharacterLua(const std::string& name);
    void addCharacterToList(const std::string& newCharacter, std::int32_t type);
    void addBehindGF(const flixel::FlxBasicRef& object);
    void addBehindBF(const flixel::FlxBasicRef& object);
    void addBehindDad(const flixel::FlxBasicRef& object);
    void cacheCountdown();
    void cachePopUpScore();
    // The default stage record used when the stage has no file.
    static rt::MapRef defaultStageFile();

    // [SECTION] built-in stage construction (PlayStateStage.cpp)
    // Builds the props of curStage; a stage without built-in props adds nothing.
    void buildStage();
    // The stage steps that need the characters (run after they exist).
    void stageAfterCharacters();
    // The running tankmen of the speaker character's stage.
    void prepareTankmenRun();

    // [SECTION] chart events (PlayStateEvents.cpp)
    // Runs the built-in action of [eventName], if any, then the scripts' "onEvent".
    void triggerEventNote(const std::string& eventName, const std::string& value1, const std::string& value2);
    // The early trigger and bookkeeping of chart events, and the firing of due events.
    double eventNoteEarlyTrigger(const std::shared_ptr<EventNote>& event);
    void eventPushed(const std::shared_ptr<EventNote>& event);
    void checkEventNote();

    // [SECTION] built-in stage behaviours (PlayStateStageBehaviours.cpp)
    void lightningStrikeShit();
    void trainStart();
    void updateTrainPos();
    void trainReset();
    void fastCarDrive();
    void resetFastCar();
    void killHenchmen();
    void resetLimoKill();
    void moveTank(double elapsed = 0);
    // The stage's own pieces on the beat (from beatHit) and on the frame (from update).
    void stageBeatHit();
    void stageUpdate(double elapsed);

    // [SECTION] intros and cut-scenes (PlayStateIntros.cpp, PlayStateTank.cpp)
    // The school's intro, opening [box] (a text-list dialogue box, or null) when it is done.
    void schoolIntro(const rt::Value& box);
    // Plays videos/<name>.mp4, then the countdown (or the end again once the song has ended).
    void startVideo(const std::string& name);
    // Opens the JSON dialogue box of [dialogueFile] with the music track [song] (null: none).
    void startDialogue(const rt::Value& dialogueFile, const rt::Value& song = rt::Value());
    // The JSON dialogue box's line callbacks: the scripts' "onNextDialogue" and "onSkipDialogue".
    void startNextDialogue();
    void skipDialogue();
    void tankIntro();

    // [SECTION] awards during play (PlayStateAwards.cpp)
    // The first of [names] earned just now (then unlocked), else "".
    std::string checkForAchievement(const std::vector<std::string>& names);
    void startAchievement(const std::string& name);
    void achievementEnd();

    // [SECTION] HUD (PlayStateHud.cpp)
    void createHudFirstPart();
    void createHudSecondPart();
    void reloadHealthBarColors();

    // [SECTION] chart to notes (PlayStateNotes.cpp)
    void generateSong(const std::string& dataPath);
    static std::int32_t sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b);
    static std::int32_t sortByTime(const std::shared_ptr<EventNote>& a, const std::shared_ptr<EventNote>& b);

    // [SECTION] countdown, song start and song clock (PlayStateCountdown.cpp)
    void startCountdown();
    void generateStaticArrows(std::int32_t player);
    void startSong();
    void startAndEnd();
    void setSongTime(double time);
    void clearNotesBefore(double time);
    void resyncVocals();
    double set_playbackRate(double value);
    double set_songSpeed(double value);

    // [SECTION] per-frame update (PlayStateUpdate.cpp)
    void update(double elapsed) override;
    void destroy() override;

    // [SECTION] input and note hits (PlayStateInput.cpp)
    // The first lane whose bindings hold [keyCode]; -1 for none.
    std::int32_t getKeyFromEvent(std::int32_t keyCode) const;
    // The player's control [name] ("NOTE_LEFT_P", ...) as a Bool; false when unknown.
    bool getControl(const std::string& name) const;
    // Per lane, the control of controlArray followed by [suffix] ("", "_P", "_R").
    std::vector<bool> parseKeys(const std::string& suffix = "") const;
    void keyShit();
    // The lane key listeners' bodies: a window key going down or up, by engine key code.
    void onKeyPress(std::int32_t keyCode);
    void onKeyRelease(std::int32_t keyCode);
    // Hit order: low priority last, then earlier strumTime first (-1, 0, 1).
    static std::int32_t sortHitNotes(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b);
    void goodNoteHit(const std::shared_ptr<Note>& note);
    void opponentNoteHit(const std::shared_ptr<Note>& note);
    void noteMiss(const std::shared_ptr<Note>& note);
    // A press that hit nothing in lane [direction].
    void noteMissPress(std::int32_t direction = 1);
    // Flashes a receptor "confirm" for [time] seconds.
    void StrumPlayAnim(bool isDad, std::int32_t id, double time);

    // [SECTION] judgement, score and rating (PlayStateJudgement.cpp)
    void popUpScore(const std::shared_ptr<Note>& note);
    void RecalculateRating(bool badHit = false);
    void updateScore(bool miss = false);
    void spawnNoteSplashOnNote(const std::shared_ptr<Note>& note);
    void spawnNoteSplash(double x, double y, std::int32_t data, const std::shared_ptr<Note>& note = nullptr);

    // [SECTION] end of song, death and exits (PlayStateEnd.cpp)
    bool doDeathCheck(bool skipHealthCheck = false);
    void finishSong(bool ignoreNoteOffset = false);
    void endSong();
    void openPauseMenu();
    void openChartEditor();
    void openSubState(const flixel::FlxSubStateRef& sub) override;
    void closeSubState() override;
    void onFocus() override;
    void onFocusLost() override;
    void KillNotes();

    // [SECTION] camera and beat reactions (PlayStateCamera.cpp)
    void stepHit() override;
    void beatHit() override;
    void sectionHit() override;
    void moveCameraSection();
    void moveCamera(bool isDad);
    void tweenCamIn();
    void snapCamFollowToPos(double x, double y);

    // [SECTION] script hosting (PlayStateScripts.cpp)
    // Script calls over luaArray (empty until scripts load), and the debug text.
    rt::Value callOnLuas(const std::string& event, const rt::Array& args = {}, bool ignoreStops = true,
                         const std::vector<std::string>& exclusions = {});
    void setOnLuas(const std::string& variable, const rt::Value& arg);
    void addTextToDebug(const std::string& text, std::int32_t color);
    // The script sprite of [tag], else (with [text]) the script text, else the variable, when
    // it is a sprite; else null.
    flixel::FlxSpriteRef getLuaObject(const std::string& tag, bool text = true);
    // Reads the sources of the shader [name] from the mods' shaders/ folders into
    // runtimeShaders; false with shaders off or without a file.
    bool initLuaShader(const std::string& name, std::int32_t glslVersion = 120);
    // A runtime shader from the sources of [name] (the default code without them).
    std::shared_ptr<flixel::addons::display::FlxRuntimeShader> createRuntimeShader(const std::string& name);
    // Cancels and clears the fade of the engine's music track.
    static void cancelMusicFadeTween();
    // Makes the script at [path] (it runs and receives onCreate) and appends it to luaArray.
    std::shared_ptr<TunekoLua> loadLuaScript(const std::string& path);
    // The creation's script steps: global and stage scripts; note-type and event scripts; the
    // song's scripts.
    void loadGlobalAndStageScripts();
    void loadNoteTypeAndEventScripts();
    void loadSongScripts();
    // Takes [script] out of luaArray: no more hooks; it is stopped with the screen.
    void takeOutLuaScript(const std::shared_ptr<TunekoLua>& script);
    // onDestroy then stop for every script, the shared snippet runner dropped.
    void destroyScripts();

private:
    // Every ".lua" file of [sub] under the script folders, a file name once.
    void loadScriptFolders(const std::string& sub);
    // Scripts taken out of luaArray during play, stopped when the screen goes.
    std::vector<std::shared_ptr<TunekoLua>> removedLuaScripts;
    // The song path name of the chart's song.
    std::string songPathName() const;
    // The last song name songPathName() formatted and what it gave (a hit asks it each time).
    mutable std::string songPathKey_, songPathValue_;
    mutable bool songPathKnown_ = false;
    void insertBefore(const flixel::FlxBasicRef& object, const flixel::FlxBasicRef& group);
    void countdownTick(std::int32_t tick);
    // The two story intros built into the creation.
    void lightningIntro();
    void lightsOnIntro();
    // The story intro of [songPath] from the cut-scene part of the game; false when it has none.
    bool startStoryIntro(const std::string& songPath);
    // Registers the lane key listeners on the display stage; the destructor removes them.
    void listenToKeys();
    void stopListeningToKeys();
    std::weak_ptr<openfl::Stage> keyStage_;
    int keyDownListener_ = 0;
    int keyUpListener_ = 0;
    void updateCameraFollow(double elapsed);
    void updateIcons(double elapsed);
    void updateSongClock();
    void spawnNotes();
    void notePass();
    // The note pass's copy of the live notes, kept between frames for its room (a pass started
    // while one runs makes its own).
    std::vector<std::shared_ptr<Note>> notePassList_;
    // Drops the statics that point into this screen (its instance, the last pop-up sprites).
    void releaseStatics();
    // The tutorial's zoom tween to [zoom] unless one runs or the zoom is there.
    void tutorialZoom(double zoom);
    // The props the two light events build when the chart is read, and their actions.
    void buildSpotlight();
    void buildPhillyGlow();
    void spotlightEvent(std::int32_t mode);
    void phillyGlowEvent(std::int32_t mode);
    void changeCharacterEvent(std::int32_t kind, const std::string& name);
    void updateLimo(double elapsed);
    static const std::vector<std::string>& endSongAwards();
    void endIntro();
    void senpaiSequence(const flixel::FlxBasicRef& box, const flixel::FlxSpriteRef& red, const flixel::FlxSpriteRef& senpai);
    // The objects openSubState held while paused.
    void setPausedActivity(bool active);
    bool laneBlocked(std::int32_t lane) const;
    // Rich presence: the song and difficulty, the opponent's icon, and the playing line (with
    // the time left when [withTime]).
    rt::Value presenceState() const;
    rt::Value presenceIcon() const;
    void presenceNow(bool withTime);
    // Kills [note], takes it out of notes and destroys it.
    void removeNote(const std::shared_ptr<Note>& note);
    // The note hooks' arguments: index in notes, [lane], type, sustain piece.
    rt::Array noteHookArgs(const std::shared_ptr<Note>& note, std::int32_t lane) const;
};
