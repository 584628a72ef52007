/*
 * Defines the storage, start values and construction of the gameplay screen, and exposes its
 * members by name. The statics belong to PlayStateStatics and outlast any one screen; reset()
 * gives them their start values, once at start-up through kStaticsSet and again whenever it is
 * called. The constructor gives each screen its own empty maps and random tank values, while
 * songPathName() and the skin getters read the shared chart SONG on demand. reflect() ties names
 * to statics, fields and methods, with accessors where a plain member pointer would bypass a
 * setter or need a conversion.
 */
#include "source/gameplay/PlayState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSubState.h"
#include "platform/flixel/math/FlxRandom.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/Paths.h"
#include "source/objects/BGSprite.h"
#include "source/objects/BackgroundDancer.h"
#include "source/objects/BackgroundGirls.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/objects/HealthIcon.h"
#include "source/objects/Note.h"
#include "source/objects/NoteSplash.h"
#include "source/objects/PhillyGlow.h"
#include "source/objects/StrumNote.h"
#include "source/objects/TankmenBG.h"
#include "source/objects/WiggleEffect.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"

// [SECTION] statics (their start values are set by reset(), at start-up and by tests)
std::int32_t PlayStateStatics::STRUM_X;
// These definitions carry no initialisers: until kStaticsSet below is initialised, the numbers and
// flags are zero. A start-up initialiser in another source file may run before that and read 0
// here rather than kStrumXMiddleScroll.
std::int32_t PlayStateStatics::STRUM_X_MIDDLESCROLL;
// Shared by reference: code that copied this ArrayRef edits the same table, until reset() installs
// a newly built one and leaves the old table to its remaining holders.
rt::ArrayRef PlayStateStatics::ratingStuff;
std::string PlayStateStatics::curStage;
bool PlayStateStatics::isPixelStage;
// The current chart, read by member name. It is null until a chart is set and again after reset(),
// so the readers below check it first and return an empty text.
rt::MapRef PlayStateStatics::SONG;
bool PlayStateStatics::isStoryMode;
std::int32_t PlayStateStatics::storyWeek;
std::vector<std::string> PlayStateStatics::storyPlaylist;
std::int32_t PlayStateStatics::storyDifficulty;
// A shared pointer outside any screen: the point it holds lives on after the screen that stored
// it, until this is replaced or reset() nulls it. The same goes for prevCamFollowPos.
std::shared_ptr<flixel::FlxPoint> PlayStateStatics::prevCamFollow;
std::shared_ptr<flixel::FlxObject> PlayStateStatics::prevCamFollowPos;
bool PlayStateStatics::changedDifficulty;
bool PlayStateStatics::chartingMode;
std::int32_t PlayStateStatics::campaignScore;
std::int32_t PlayStateStatics::campaignMisses;
bool PlayStateStatics::seenCutscene;
std::int32_t PlayStateStatics::deathCounter;
double PlayStateStatics::daPixelZoom;
// The current gameplay screen, or null. This pointer shares ownership, so the object stays in
// memory while it is set here, even once destroyed. CutsceneHandler keeps only a weak pointer and
// compares it with this one to notice a replaced screen.
std::shared_ptr<PlayState> PlayStateStatics::instance;
flixel::FlxSpriteRef PlayStateStatics::lastRating;
flixel::FlxSpriteRef PlayStateStatics::lastCombo;
std::vector<flixel::FlxSpriteRef> PlayStateStatics::lastScore;
double PlayStateStatics::startOnTime;

namespace {

// The rating names by hit ratio; the last two bounds are the whole number 1.
rt::ArrayRef makeRatingStuff() {
    // Bounds rise from 0.2 to 1 down the table, with only 0.01 between "Meh" and "Nice". Each row
    // is turned into a two-element list with the name first, so the first one reads ["Terrible!",
    // 0.2] and readers depend on the positions.
    const std::pair<const char*, rt::Value> rows[] = {
        {"Terrible!", 0.2}, {"Shit", 0.4}, {"Bad", 0.5},     {"Wtf", 0.6},     {"Meh", 0.69},
        {"Nice", 0.7},      {"Good", 0.8}, {"Alright", 0.9}, {"Great!!", 1}, {"Epic!!", 1},
    };
    auto table = std::make_shared<rt::Array>();
    for (const auto& [name, bound] : rows) table->push_back(rt::Value::array({rt::Value(name), bound}));
    return table;
}

// Runs reset() while this source file's globals are being initialised. It has to stay below the
// static definitions: objects in one source file are initialised in order of definition, so placed
// higher it could fill a string or list whose own constructor had yet to run. The comma expression
// only turns the call into a value, and the constructor mentions the flag so that it counts as
// used.
const bool kStaticsSet = (PlayState::reset(), true);

// Each call makes a separate map. Members initialised from one shared map would show one another's
// entries.
rt::MapRef freshMap() { return std::make_shared<rt::ValueMap>(); }

}  // namespace

// Covers every static defined above. One added later needs a line here too, or it keeps its value
// from one test to the next. Shared references are released, but destroy() is not called on a
// screen or sprite, and a chart map that others still hold is not emptied.
void PlayStateStatics::reset() {
    STRUM_X = kStrumX;
    STRUM_X_MIDDLESCROLL = kStrumXMiddleScroll;
    ratingStuff = makeRatingStuff();
    curStage.clear();
    isPixelStage = false;
    SONG = nullptr;
    isStoryMode = false;
    storyWeek = 0;
    storyPlaylist.clear();
    // Starts at 1, not 0, so the zero that static storage begins with is not a substitute for this
    // call.
    storyDifficulty = 1;
    prevCamFollow = nullptr;
    prevCamFollowPos = nullptr;
    changedDifficulty = false;
    chartingMode = false;
    campaignScore = 0;
    campaignMisses = 0;
    seenCutscene = false;
    deathCounter = 0;
    daPixelZoom = kPixelZoom;
    // Dropping this reference frees the screen object at once if it was the last owner. If others
    // still hold it, a CutsceneHandler attached to it sees that instance no longer matches and
    // stops advancing.
    instance = nullptr;
    lastRating = nullptr;
    lastCombo = nullptr;
    lastScore.clear();
    startOnTime = 0;
}

// Tests both ways a screen can be gone: the pointer is null, or it is set but isDestroyed() is
// true. Either way the result is a null value, so a caller has a single check to make. Use this
// rather than instance wherever touching a destroyed screen would matter.
rt::Value PlayStateStatics::liveInstance() {
    // A screen that has been destroyed is no longer live.
    if (!instance || instance->isDestroyed()) return {};
    return rt::Value(instance);
}

namespace {

// The text of member [key] of the chart; "" without a chart or for an absent or null member.
std::string chartText(std::string_view key) {
    if (!PlayStateStatics::SONG) return "";
    const rt::Value member = PlayStateStatics::SONG->get(key);
    // Any non-null member is turned into text, so a number gives its text form. An empty string in
    // the chart and an absent member give the same result, and callers cannot tell them apart.
    return member.isNull() ? "" : rt::toText(member);
}

}  // namespace

// Looks the chart up each time and stores nothing, so a changed SONG or member shows on the next
// call. No default skin is filled in, so the caller has to handle an empty text.
std::string PlayStateStatics::arrowSkin() { return chartText("arrowSkin"); }

// Unlike notehits::chartSplashSkin(), this applies no fallback and accepts values that are not
// text. For a chart without the member, this gives an empty text and the other gives
// "noteSplashes".
std::string PlayStateStatics::splashSkin() { return chartText("splashSkin"); }

// Gives each listed map member a separate empty map, and luaArray an empty list, so entries can be
// added without a null check first and nothing stored by one screen shows up in the next. Nothing
// in this list or body sets instance, so constructing a screen does not by itself make it the
// current one.
PlayState::PlayState()
    : boyfriendMap(freshMap()),
      dadMap(freshMap()),
      gfMap(freshMap()),
      noteTypeMap(freshMap()),
      eventPushedMap(freshMap()),
      precacheList(freshMap()),
      luaArray(std::make_shared<rt::Array>()),
      variables(freshMap()),
      modchartTweens(freshMap()),
      modchartSprites(freshMap()),
      modchartTimers(freshMap()),
      modchartSounds(freshMap()),
      modchartTexts(freshMap()),
      modchartSaves(freshMap()),
      runtimeShaders(freshMap()),
      wiggleShit(std::make_shared<WiggleEffect>()) {
    (void)kStaticsSet;
    // Both draws come from the shared FlxG::random, so it must exist before a screen is
    // constructed, and each new screen advances its sequence. Swapping these lines or adding a
    // draw changes what a fixed seed yields afterwards. The speed lies between 5 and 7; the angle
    // is a whole number from -90 to 45.
    tankSpeed = flixel::FlxG::random->randFloat(5, 7);
    tankAngle = flixel::FlxG::random->randInt(-90, 45);
}

// Defaulted in this source file, where the member types included above are complete. The shared
// pointers release their own references, so nothing is freed by hand.
PlayState::~PlayState() = default;

// Passes the chart's song name through Paths and remembers the last result with the name it came
// from. It is const yet writes the songPath members, which act as a cache. That cache holds one
// name: going from one song to a second and back again formats three times, while repeated calls
// for the same song format once.
std::string PlayState::songPathName() const {
    // Returns before the cache is touched, so a stored result survives a spell without a chart and
    // is reused if the same song comes back.
    if (!SONG) return "";
    const rt::Value song = SONG->get("song");
    // A missing, null or non-text name counts as empty, and that empty name still goes through
    // Paths::formatToSongPath(), unlike the case without a chart.
    const std::string name = song.isString() ? song.asString() : "";
    // The formatting is a pure function of the name: it runs again only when the name changed.
    if (!songPathKnown_ || name != songPathKey_) {
        // The flag is tested as well as the name because an empty key could mean either that
        // nothing is cached yet or that an empty name is. On a first call with an empty name, the
        // comparison alone would skip this line.
        songPathValue_ = Paths::formatToSongPath(name);
        // Key and flag follow the value: if the formatter threw, the old name and its result would
        // still belong together.
        songPathKey_ = name;
        songPathKnown_ = true;
    }
    return songPathValue_;
}

#include "runtime/reflect/ClassBuilder.h"

// The names are strings, so renaming a C++ member leaves the name that by-name callers use
// unchanged until its string is edited too. Static entries refer to storage shared by all screens,
// the others to one screen. C++ default arguments are not part of a member pointer, so
// rt::defaults supplies them for the trailing parameters: noteMissPress called without its last
// argument gets 1. A default changed in the class declaration must be changed here as well.
void PlayState::reflect(rt::ClassBuilder<PlayState>& c) {
    // Further down, playbackRate and songSpeed are properties because a write by name has to run
    // set_playbackRate() or set_songSpeed(); as plain fields, the number would change without the
    // setter's work. The setters are also registered as methods, so both routes end in the same
    // code. Reads return the stored member directly.
    c.base<MusicBeatState>()
        .constructor<>()
        .staticField("STRUM_X", &PlayState::STRUM_X)
        .staticField("STRUM_X_MIDDLESCROLL", &PlayState::STRUM_X_MIDDLESCROLL)
        .staticField("ratingStuff", &PlayState::ratingStuff)
        .staticField("curStage", &PlayState::curStage)
        .staticField("isPixelStage", &PlayState::isPixelStage)
        .staticField("SONG", &PlayState::SONG)
        .staticField("isStoryMode", &PlayState::isStoryMode)
        .staticField("storyWeek", &PlayState::storyWeek)
        .staticField("storyPlaylist", &PlayState::storyPlaylist)
        .staticField("storyDifficulty", &PlayState::storyDifficulty)
        .staticField("prevCamFollow", &PlayState::prevCamFollow)
        .staticField("prevCamFollowPos", &PlayState::prevCamFollowPos)
        .staticField("changedDifficulty", &PlayState::changedDifficulty)
        .staticField("chartingMode", &PlayState::chartingMode)
        .staticField("campaignScore", &PlayState::campaignScore)
        .staticField("campaignMisses", &PlayState::campaignMisses)
        .staticField("seenCutscene", &PlayState::seenCutscene)
        .staticField("deathCounter", &PlayState::deathCounter)
        .staticField("daPixelZoom", &PlayState::daPixelZoom)
        .staticField("instance", &PlayState::instance)
        .staticField("lastRating", &PlayState::lastRating)
        .staticField("lastCombo", &PlayState::lastCombo)
        .staticField("lastScore", &PlayState::lastScore)
        .staticField("startOnTime", &PlayState::startOnTime)
        .staticMethod("sortByShit", &PlayState::sortByShit)
        .staticMethod("sortByTime", &PlayState::sortByTime)
        .property(
            "playbackRate", [](PlayState& s) { return s.playbackRate; },
            [](PlayState& s, double v) { s.set_playbackRate(v); })
        .property(
            "songSpeed", [](PlayState& s) { return s.songSpeed; }, [](PlayState& s, double v) { s.set_songSpeed(v); })
        .field("BF_X", &PlayState::BF_X)
        .field("BF_Y", &PlayState::BF_Y)
        .field("DAD_X", &PlayState::DAD_X)
        .field("DAD_Y", &PlayState::DAD_Y)
        .field("GF_X", &PlayState::GF_X)
        .field("GF_Y", &PlayState::GF_Y)
        .field("boyfriendMap", &PlayState::boyfriendMap)
        .field("dadMap", &PlayState::dadMap)
        .field("gfMap", &PlayState::gfMap)
        .field("boyfriendGroup", &PlayState::boyfriendGroup)
        .field("dadGroup", &PlayState::dadGroup)
        .field("gfGroup", &PlayState::gfGroup)
        .field("boyfriend", &PlayState::boyfriend)
        .field("dad", &PlayState::dad)
        .field("gf", &PlayState::gf)
        .field("boyfriendCameraOffset", &PlayState::boyfriendCameraOffset)
        .field("opponentCameraOffset", &PlayState::opponentCameraOffset)
        .field("girlfriendCameraOffset", &PlayState::girlfriendCameraOffset)
        .field("iconP1", &PlayState::iconP1)
        .field("iconP2", &PlayState::iconP2)
        .field("singAnimations", &PlayState::singAnimations)
        .field("boyfriendIdleTime", &PlayState::boyfriendIdleTime)
        .field("boyfriendIdled", &PlayState::boyfriendIdled)
        .field("curSong", &PlayState::curSong)
        .field("songSpeedType", &PlayState::songSpeedType)
        .field("songSpeedTween", &PlayState::songSpeedTween)
        .field("noteKillOffset", &PlayState::noteKillOffset)
        .field("spawnTime", &PlayState::spawnTime)
        .field("vocals", &PlayState::vocals)
        .field("notes", &PlayState::notes)
        // A copy by name, as a list field reads (index 0 is the next note to spawn); a write
        // replaces the whole queue.
        .property(
            "unspawnNotes",
            [](PlayState& s) {
                // The pointers are copied, not the notes: setting a field on an element changes
                // the queued note, but adding or removing an element affects only the copy until
                // the list is written back. Each read walks the whole queue, so read it once
                // before a loop rather than at every step.
                return std::vector<std::shared_ptr<Note>>(s.unspawnNotes.begin(), s.unspawnNotes.end());
            },
            [](PlayState& s, const std::vector<std::shared_ptr<Note>>& v) {
                // Takes the given order as it stands, without sorting, so the writer must put the
                // next note to spawn first. An empty list empties the queue. To drop the first of
                // three notes, read the list, remove index 0 and write the other two back.
                s.unspawnNotes.assign(v.begin(), v.end());
            })
        .field("eventNotes", &PlayState::eventNotes)
        .field("noteTypeMap", &PlayState::noteTypeMap)
        .field("eventPushedMap", &PlayState::eventPushedMap)
        .field("generatedMusic", &PlayState::generatedMusic)
        .field("startingSong", &PlayState::startingSong)
        .field("endingSong", &PlayState::endingSong)
        .field("updateTime", &PlayState::updateTime)
        .field("songLength", &PlayState::songLength)
        .field("songTime", &PlayState::songTime)
        .field("previousFrameTime", &PlayState::previousFrameTime)
        .field("lastReportedPlayheadPosition", &PlayState::lastReportedPlayheadPosition)
        .field("songPercent", &PlayState::songPercent)
        .field("startTimer", &PlayState::startTimer)
        .field("finishTimer", &PlayState::finishTimer)
        .field("countdownReady", &PlayState::countdownReady)
        .field("countdownSet", &PlayState::countdownSet)
        .field("countdownGo", &PlayState::countdownGo)
        .field("introSoundsSuffix", &PlayState::introSoundsSuffix)
        .field("skipCountdown", &PlayState::skipCountdown)
        .field("skipArrowStartTween", &PlayState::skipArrowStartTween)
        .field("startedCountdown", &PlayState::startedCountdown)
        .field("strumLine", &PlayState::strumLine)
        .field("strumLineNotes", &PlayState::strumLineNotes)
        .field("opponentStrums", &PlayState::opponentStrums)
        .field("playerStrums", &PlayState::playerStrums)
        .field("grpNoteSplashes", &PlayState::grpNoteSplashes)
        .field("strumsBlocked", &PlayState::strumsBlocked)
        .field("camGame", &PlayState::camGame)
        .field("camHUD", &PlayState::camHUD)
        .field("camOther", &PlayState::camOther)
        .field("camFollow", &PlayState::camFollow)
        .field("camFollowPos", &PlayState::camFollowPos)
        .field("cameraSpeed", &PlayState::cameraSpeed)
        .field("defaultCamZoom", &PlayState::defaultCamZoom)
        .field("camZooming", &PlayState::camZooming)
        .field("camZoomingMult", &PlayState::camZoomingMult)
        .field("camZoomingDecay", &PlayState::camZoomingDecay)
        .field("cameraTwn", &PlayState::cameraTwn)
        .field("isCameraOnForcedPos", &PlayState::isCameraOnForcedPos)
        .field("gfSpeed", &PlayState::gfSpeed)
        .field("heyTimer", &PlayState::heyTimer)
        .field("lastStepHit", &PlayState::lastStepHit)
        .field("lastBeatHit", &PlayState::lastBeatHit)
        .field("healthBarBG", &PlayState::healthBarBG)
        .field("healthBar", &PlayState::healthBar)
        .field("timeBarBG", &PlayState::timeBarBG)
        .field("timeBar", &PlayState::timeBar)
        .field("timeTxt", &PlayState::timeTxt)
        .field("scoreTxt", &PlayState::scoreTxt)
        .field("scoreTxtTween", &PlayState::scoreTxtTween)
        .field("botplayTxt", &PlayState::botplayTxt)
        .field("botplaySine", &PlayState::botplaySine)
        .field("health", &PlayState::health)
        .field("combo", &PlayState::combo)
        .field("ratingsData", &PlayState::ratingsData)
        .field("sicks", &PlayState::sicks)
        .field("goods", &PlayState::goods)
        .field("bads", &PlayState::bads)
        .field("shits", &PlayState::shits)
        .field("songScore", &PlayState::songScore)
        .field("songHits", &PlayState::songHits)
        .field("songMisses", &PlayState::songMisses)
        .field("totalPlayed", &PlayState::totalPlayed)
        .field("totalNotesHit", &PlayState::totalNotesHit)
        .field("ratingName", &PlayState::ratingName)
        .field("ratingPercent", &PlayState::ratingPercent)
        .field("ratingFC", &PlayState::ratingFC)
        .field("showCombo", &PlayState::showCombo)
        .field("showComboNum", &PlayState::showComboNum)
        .field("showRating", &PlayState::showRating)
        .field("healthGain", &PlayState::healthGain)
        .field("healthLoss", &PlayState::healthLoss)
        .field("instakillOnMiss", &PlayState::instakillOnMiss)
        .field("cpuControlled", &PlayState::cpuControlled)
        .field("practiceMode", &PlayState::practiceMode)
        .field("keysArray", &PlayState::keysArray)
        .field("controlArray", &PlayState::controlArray)
        .field("keysPressed", &PlayState::keysPressed)
        .field("debugKeysChart", &PlayState::debugKeysChart)
        .field("debugKeysCharacter", &PlayState::debugKeysCharacter)
        .field("paused", &PlayState::paused)
        .field("canPause", &PlayState::canPause)
        .field("canReset", &PlayState::canReset)
        .field("isDead", &PlayState::isDead)
        .field("transitioning", &PlayState::transitioning)
        .field("inCutscene", &PlayState::inCutscene)
        .field("dialogue", &PlayState::dialogue)
        .field("dialogueJson", &PlayState::dialogueJson)
        .field("vexorDialogue", &PlayState::vexorDialogue)
        .field("dialogueCount", &PlayState::dialogueCount)
        .field("achievementObj", &PlayState::achievementObj)
        .field("storyDifficultyText", &PlayState::storyDifficultyText)
        .field("detailsText", &PlayState::detailsText)
        .field("detailsPausedText", &PlayState::detailsPausedText)
        .field("precacheList", &PlayState::precacheList)
        .field("luaArray", &PlayState::luaArray)
        .field("luaDebugGroup", &PlayState::luaDebugGroup)
        .field("variables", &PlayState::variables)
        .field("modchartTweens", &PlayState::modchartTweens)
        .field("modchartSprites", &PlayState::modchartSprites)
        .field("modchartTimers", &PlayState::modchartTimers)
        .field("modchartSounds", &PlayState::modchartSounds)
        .field("modchartTexts", &PlayState::modchartTexts)
        .field("modchartSaves", &PlayState::modchartSaves)
        .field("runtimeShaders", &PlayState::runtimeShaders)
        .field("dadbattleBlack", &PlayState::dadbattleBlack)
        .field("dadbattleLight", &PlayState::dadbattleLight)
        .field("dadbattleSmokes", &PlayState::dadbattleSmokes)
        .field("halloweenBG", &PlayState::halloweenBG)
        .field("halloweenWhite", &PlayState::halloweenWhite)
        .field("phillyLightsColors", &PlayState::phillyLightsColors)
        .field("phillyWindow", &PlayState::phillyWindow)
        .field("phillyStreet", &PlayState::phillyStreet)
        .field("phillyTrain", &PlayState::phillyTrain)
        .field("blammedLightsBlack", &PlayState::blammedLightsBlack)
        .field("phillyWindowEvent", &PlayState::phillyWindowEvent)
        .field("trainSound", &PlayState::trainSound)
        .field("phillyGlowGradient", &PlayState::phillyGlowGradient)
        .field("phillyGlowParticles", &PlayState::phillyGlowParticles)
        .field("limoKillingState", &PlayState::limoKillingState)
        .field("limo", &PlayState::limo)
        .field("limoMetalPole", &PlayState::limoMetalPole)
        .field("limoLight", &PlayState::limoLight)
        .field("limoCorpse", &PlayState::limoCorpse)
        .field("limoCorpseTwo", &PlayState::limoCorpseTwo)
        .field("bgLimo", &PlayState::bgLimo)
        .field("grpLimoParticles", &PlayState::grpLimoParticles)
        .field("grpLimoDancers", &PlayState::grpLimoDancers)
        .field("fastCar", &PlayState::fastCar)
        .field("upperBoppers", &PlayState::upperBoppers)
        .field("bottomBoppers", &PlayState::bottomBoppers)
        .field("santa", &PlayState::santa)
        .field("bgGirls", &PlayState::bgGirls)
        .field("bgGhouls", &PlayState::bgGhouls)
        .field("tankWatchtower", &PlayState::tankWatchtower)
        .field("tankGround", &PlayState::tankGround)
        .field("tankmanRun", &PlayState::tankmanRun)
        .field("foregroundSprites", &PlayState::foregroundSprites)
        .field("wiggleShit", &PlayState::wiggleShit)
        .field("limoSpeed", &PlayState::limoSpeed)
        .field("fastCarCanDrive", &PlayState::fastCarCanDrive)
        .field("carTimer", &PlayState::carTimer)
        .field("trainMoving", &PlayState::trainMoving)
        .field("trainFinishing", &PlayState::trainFinishing)
        .field("startedMoving", &PlayState::startedMoving)
        .field("trainFrameTiming", &PlayState::trainFrameTiming)
        .field("trainCars", &PlayState::trainCars)
        .field("trainCooldown", &PlayState::trainCooldown)
        .field("tankX", &PlayState::tankX)
        .field("tankSpeed", &PlayState::tankSpeed)
        .field("tankAngle", &PlayState::tankAngle)
        .field("lightningStrikeBeat", &PlayState::lightningStrikeBeat)
        .field("lightningOffset", &PlayState::lightningOffset)
        .field("curLight", &PlayState::curLight)
        .field("curLightEvent", &PlayState::curLightEvent)
        .field("debugNum", &PlayState::debugNum)
        .method("create", &PlayState::create)
        .method("startCharacterPos", &PlayState::startCharacterPos, rt::defaults(false))
        .method("startCharacterLua", &PlayState::startCharacterLua)
        .method("addCharacterToList", &PlayState::addCharacterToList)
        .method("addBehindGF", &PlayState::addBehindGF)
        .method("addBehindBF", &PlayState::addBehindBF)
        .method("addBehindDad", &PlayState::addBehindDad)
        .method("cacheCountdown", &PlayState::cacheCountdown)
        .method("cachePopUpScore", &PlayState::cachePopUpScore)
        .method("generateSong", &PlayState::generateSong)
        .method("startCountdown", &PlayState::startCountdown)
        .method("generateStaticArrows", &PlayState::generateStaticArrows)
        .method("startSong", &PlayState::startSong)
        .method("startAndEnd", &PlayState::startAndEnd)
        .method("setSongTime", &PlayState::setSongTime)
        .method("clearNotesBefore", &PlayState::clearNotesBefore)
        .method("resyncVocals", &PlayState::resyncVocals)
        .method("set_playbackRate", &PlayState::set_playbackRate)
        .method("set_songSpeed", &PlayState::set_songSpeed)
        .method("reloadHealthBarColors", &PlayState::reloadHealthBarColors)
        .method(
            "callOnLuas",
            [](PlayState& s, const std::string& event, const rt::ArrayRef& args, bool ignoreStops,
               const std::vector<std::string>& exclusions) {
                // A null list becomes an empty one, so a by-name call may give just the event
                // name; the defaults below then supply null, true and null. The conditional mixes
                // an existing list with a temporary, so its result is a new list: one that was
                // passed in is copied, and elements added or removed inside callOnLuas() do not
                // show in the caller's list.
                return s.callOnLuas(event, args ? *args : rt::Array{}, ignoreStops, exclusions);
            },
            rt::defaults(rt::Value(), true, rt::Value()))
        .method("setOnLuas", &PlayState::setOnLuas)
        .method("eventNoteEarlyTrigger", &PlayState::eventNoteEarlyTrigger)
        .method("eventPushed", &PlayState::eventPushed)
        .method("checkEventNote", &PlayState::checkEventNote)
        .method("triggerEventNote", &PlayState::triggerEventNote)
        .method("lightningStrikeShit", &PlayState::lightningStrikeShit)
        .method("trainStart", &PlayState::trainStart)
        .method("updateTrainPos", &PlayState::updateTrainPos)
        .method("trainReset", &PlayState::trainReset)
        .method("fastCarDrive", &PlayState::fastCarDrive)
        .method("resetFastCar", &PlayState::resetFastCar)
        .method("killHenchmen", &PlayState::killHenchmen)
        .method("resetLimoKill", &PlayState::resetLimoKill)
        .method("moveTank", &PlayState::moveTank, rt::defaults(0.0))
        .method("checkForAchievement", &PlayState::checkForAchievement)
        .method("startAchievement", &PlayState::startAchievement)
        .method("achievementEnd", &PlayState::achievementEnd)
        .method("schoolIntro", &PlayState::schoolIntro)
        .method("startVideo", &PlayState::startVideo)
        .method("startDialogue", &PlayState::startDialogue, rt::defaults(rt::Value()))
        .method("tankIntro", &PlayState::tankIntro)
        .method("getKeyFromEvent", &PlayState::getKeyFromEvent)
        .method("getControl", &PlayState::getControl)
        .method("parseKeys", &PlayState::parseKeys, rt::defaults(std::string()))
        .method("onKeyPress", &PlayState::onKeyPress)
        .method("onKeyRelease", &PlayState::onKeyRelease)
        .method("keyShit", &PlayState::keyShit)
        .staticMethod("sortHitNotes", &PlayState::sortHitNotes)
        .method("goodNoteHit", &PlayState::goodNoteHit)
        .method("opponentNoteHit", &PlayState::opponentNoteHit)
        .method("noteMiss", &PlayState::noteMiss)
        .method("noteMissPress", &PlayState::noteMissPress, rt::defaults(1))
        .method("StrumPlayAnim", &PlayState::StrumPlayAnim)
        .method("popUpScore", &PlayState::popUpScore)
        .method("updateScore", &PlayState::updateScore, rt::defaults(false))
        .method("spawnNoteSplashOnNote", &PlayState::spawnNoteSplashOnNote)
        .method("spawnNoteSplash", &PlayState::spawnNoteSplash, rt::defaults(rt::Value()))
        .method("openSubState", &PlayState::openSubState)
        .method("closeSubState", &PlayState::closeSubState)
        .method("onFocus", &PlayState::onFocus)
        .method("onFocusLost", &PlayState::onFocusLost)
        .method("KillNotes", &PlayState::KillNotes)
        .method("stepHit", &PlayState::stepHit)
        .method("beatHit", &PlayState::beatHit)
        .method("sectionHit", &PlayState::sectionHit)
        .method("moveCamera", &PlayState::moveCamera)
        .method("tweenCamIn", &PlayState::tweenCamIn)
        .method("doDeathCheck", &PlayState::doDeathCheck, rt::defaults(false))
        .method("finishSong", &PlayState::finishSong, rt::defaults(false))
        .method("endSong", &PlayState::endSong)
        .method("openPauseMenu", &PlayState::openPauseMenu)
        .method("openChartEditor", &PlayState::openChartEditor)
        .method("startNextDialogue", &PlayState::startNextDialogue)
        .method("skipDialogue", &PlayState::skipDialogue)
        .method("addTextToDebug", &PlayState::addTextToDebug)
        .method("moveCameraSection", &PlayState::moveCameraSection)
        .method("snapCamFollowToPos", &PlayState::snapCamFollowToPos)
        .method("RecalculateRating", &PlayState::RecalculateRating, rt::defaults(false))
        .method("getLuaObject", &PlayState::getLuaObject, rt::defaults(true))
        .method("initLuaShader", &PlayState::initLuaShader, rt::defaults(120))
        .method("createRuntimeShader", &PlayState::createRuntimeShader)
        .staticMethod("cancelMusicFadeTween", &PlayState::cancelMusicFadeTween);
}
