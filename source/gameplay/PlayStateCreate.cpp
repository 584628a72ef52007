// PlayState::create and the character helpers: the screen is built in a fixed order (chart,
// tempo map, modifiers, cameras, stage record and props, characters, dialogue files, HUD, notes,
// camera start), each script step running where its scripts may see a partly built screen.
#include "source/gameplay/PlayState.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "platform/flixel/math/FlxRect.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/log/Log.h"
#include "source/objects/BGSprite.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/CoolUtil.h"
#include "source/overlays/DialogueBox.h"
#include "source/overlays/DialogueBoxVexor.h"
#include "source/overlays/CustomFadeTransition.h"
#include "source/shell/DiscordClient.h"
#include "source/objects/HealthIcon.h"
#include "source/overlays/GameOverSubstate.h"
#include "source/overlays/PauseSubState.h"
#include "source/objects/NoteSplash.h"
#include "source/shell/Paths.h"
#include "source/song/Song.h"
#include "source/song/StageData.h"
#include "source/song/WeekData.h"

namespace {

// Gives an empty list for an action with no binding, so the caller still gets an entry for that
// lane.
std::vector<std::int32_t> boundKeys(std::string_view action) {
    auto keys = ClientPrefs::keyBindOf(action);
    std::vector<std::int32_t> out;
    for (int k : ClientPrefs::copyKey(keys ? *keys : std::vector<int>{})) out.push_back(k);
    return out;
}

// The result has exactly two entries whatever the input: a value that is not an array gives {0,
// 0}, {5} gives {5, 0}, and a third entry is ignored. Callers rely on this when they index it
// directly.
std::vector<double> pairOf(const rt::Value& value) {
    std::vector<double> out{0, 0};
    if (!value.isArray()) return out;
    const rt::Array& items = *value.asArray();
    for (std::size_t i = 0; i < 2 && i < items.size(); ++i) out[i] = items[i].toFloat();
    return out;
}

// Treats a missing record, a missing key and a null value alike, as empty text. Other kinds, such
// as numbers, are converted.
std::string textOf(const rt::MapRef& record, std::string_view key) {
    const rt::Value v = record ? record->get(key) : rt::Value();
    return v.isString() ? v.asString() : (v.isNull() ? std::string() : rt::toText(v));
}

}  // namespace

// The fallback for a stage without a record of its own. It fills in the keys that create reads, so
// the code there needs no second path.
rt::MapRef PlayState::defaultStageFile() {
    auto stage = std::make_shared<rt::ValueMap>();
    stage->set("directory", "");
    stage->set("defaultZoom", 0.9);
    stage->set("isPixelStage", false);
    stage->set("boyfriend", rt::Value::array({770, 100}));
    stage->set("girlfriend", rt::Value::array({400, 130}));
    stage->set("opponent", rt::Value::array({100, 100}));
    stage->set("hide_girlfriend", false);
    stage->set("camera_boyfriend", rt::Value::array({0, 0}));
    stage->set("camera_opponent", rt::Value::array({0, 0}));
    stage->set("camera_girlfriend", rt::Value::array({0, 0}));
    stage->set("camera_speed", 1);
    return stage;
}

void PlayState::create() {
    using flixel::FlxG;
    Paths::clearStoredMemory();
    // Set this early because code running during the build may look the screen up, and because the
    // dialogue callbacks made below compare against it.
    instance = std::static_pointer_cast<PlayState>(shared_from_this());

    debugKeysChart = boundKeys("debug_1");
    debugKeysCharacter = boundKeys("debug_2");
    PauseSubState::songName.reset();
    // Goes through the setter, so the animation speed and timing window are set along with the
    // rate.
    set_playbackRate(ClientPrefs::getGameplaySetting("songspeed", 1).toFloat());

    // The position in this list is the lane number, so controlArray must keep the same order:
    // left, down, up, right.
    keysArray = {boundKeys("note_left"), boundKeys("note_down"), boundKeys("note_up"), boundKeys("note_right")};
    controlArray = {"NOTE_LEFT", "NOTE_DOWN", "NOTE_UP", "NOTE_RIGHT"};

    // Ratings are listed from best to worst. The first keeps the defaults of Rating, while the
    // others get their own share and score and show no splash.
    ratingsData.push_back(std::make_shared<Rating>("sick"));
    const std::tuple<const char*, double, std::int32_t> lower[] = {{"good", 0.7, 200}, {"bad", 0.4, 100}, {"shit", 0, 50}};
    for (const auto& [name, mod, score] : lower) {
        auto rating = std::make_shared<Rating>(name);
        rating->ratingMod = mod;
        rating->score = score;
        rating->noteSplash = false;
        ratingsData.push_back(rating);
    }
    // One flag per lane, all cleared for the new run. The two_keys award counts how many have been
    // set by the end.
    keysPressed.assign(keysArray.size(), false);

    if (FlxG::sound->music) FlxG::sound->music->stop();

    healthGain = ClientPrefs::getGameplaySetting("healthgain", 1).toFloat();
    healthLoss = ClientPrefs::getGameplaySetting("healthloss", 1).toFloat();
    instakillOnMiss = rt::toBool(ClientPrefs::getGameplaySetting("instakill", false));
    practiceMode = rt::toBool(ClientPrefs::getGameplaySetting("practice", false));
    cpuControlled = rt::toBool(ClientPrefs::getGameplaySetting("botplay", false));

    // Cameras: game, HUD and other, drawn in that order; only the game camera is a default target.
    camGame = std::make_shared<flixel::FlxCamera>();
    camHUD = std::make_shared<flixel::FlxCamera>();
    camOther = std::make_shared<flixel::FlxCamera>();
    // Clears the alpha byte and keeps the colour, so 0xFF000000 becomes 0. With an opaque
    // background this camera would hide the ones drawn before it.
    camHUD->bgColor = static_cast<std::int32_t>(static_cast<std::uint32_t>(camHUD->bgColor) & 0x00FFFFFFu);
    camOther->bgColor = static_cast<std::int32_t>(static_cast<std::uint32_t>(camOther->bgColor) & 0x00FFFFFFu);
    FlxG::cameras->reset(camGame);
    // The false keeps the HUD and the top camera out of the default targets, so a sprite given no
    // camera is drawn by the game camera alone.
    FlxG::cameras->add(camHUD, false);
    FlxG::cameras->add(camOther, false);
    grpNoteSplashes = std::make_shared<flixel::FlxTypedGroup<NoteSplash>>();
    FlxG::cameras->setDefaultDrawTarget(camGame, true);
    CustomFadeTransition::nextCamera = camOther;

    persistentUpdate = true;
    persistentDraw = true;

    // Falls back to the tutorial chart when none has been chosen, since the steps below read SONG
    // without a null check.
    if (!SONG) SONG = Song::loadFromJson("tutorial", "");
    Conductor::mapBPMChanges(SONG);
    Conductor::changeBPM(SONG->get("bpm").toFloat());

    // The difficulty index is checked against the list at both ends. Without a list, or with an
    // index outside it, the text is the word "null".
    if (CoolUtil::difficulties && storyDifficulty >= 0 &&
        static_cast<std::size_t>(storyDifficulty) < CoolUtil::difficulties->size())
        storyDifficultyText = rt::toText((*CoolUtil::difficulties)[static_cast<std::size_t>(storyDifficulty)]);
    else
        storyDifficultyText = "null";
    if (isStoryMode) {
        auto week = WeekData::getCurrentWeek();
        detailsText = "Story Mode: " + (week ? week->weekName : std::string());
    } else {
        detailsText = "Freeplay";
    }
    detailsPausedText = "Game Is Paused - " + detailsText;

    // Comes before the "stress" case further down, so the character name chosen there is set after
    // the reset.
    GameOverSubstate::resetVariables();

    // Stage: the chart's own, else the built-in table by song path name; written back.
    const std::string songPath = songPathName();
    curStage = textOf(SONG, "stage");
    if (curStage.empty()) curStage = StageData::stageForSong(songPath);
    SONG->set("stage", curStage);

    rt::MapRef stageData = StageData::getStageFile(curStage);
    if (!stageData) stageData = defaultStageFile();
    defaultCamZoom = stageData->get("defaultZoom").toFloat();
    isPixelStage = rt::toBool(stageData->get("isPixelStage"));
    const auto bf = pairOf(stageData->get("boyfriend"));
    const auto girl = pairOf(stageData->get("girlfriend"));
    const auto opponent = pairOf(stageData->get("opponent"));
    BF_X = bf[0], BF_Y = bf[1];
    GF_X = girl[0], GF_Y = girl[1];
    DAD_X = opponent[0], DAD_Y = opponent[1];
    // A record without this key leaves cameraSpeed at its present value.
    if (stageData->has("camera_speed")) cameraSpeed = stageData->get("camera_speed").toFloat();
    boyfriendCameraOffset = pairOf(stageData->get("camera_boyfriend"));
    opponentCameraOffset = pairOf(stageData->get("camera_opponent"));
    girlfriendCameraOffset = pairOf(stageData->get("camera_girlfriend"));

    // The groups carry the stage positions, and FlxSpriteGroup adds its own position to whatever
    // is put in it. This is why the characters below are created at 0, 0.
    boyfriendGroup = std::make_shared<flixel::FlxSpriteGroup>(BF_X, BF_Y);
    dadGroup = std::make_shared<flixel::FlxSpriteGroup>(DAD_X, DAD_Y);
    gfGroup = std::make_shared<flixel::FlxSpriteGroup>(GF_X, GF_Y);

    // Runs once the positions and groups exist but before the groups join the screen, so props
    // added during this call lie behind the characters.
    buildStage();

    if (songPath == "stress") GameOverSubstate::characterName = "bf-holding-gf-dead";
    if (isPixelStage) introSoundsSuffix = "-pixel";

    // The order of these calls is the drawing order. On the limo stage the car covers gf but stays
    // behind dad and boyfriend, while the white flash and the tank foreground lie over all three.
    add(gfGroup);
    if (curStage == "limo" && limo) add(limo);
    add(dadGroup);
    add(boyfriendGroup);
    if (curStage == "spooky" && halloweenWhite) add(halloweenWhite);
    if (curStage == "tank" && foregroundSprites) add(foregroundSprites);

    luaDebugGroup = std::make_shared<flixel::FlxTypedGroup<flixel::FlxBasic>>();
    luaDebugGroup->setCameras({camOther});
    add(luaDebugGroup);

    // Global and stage scripts load here once the script object exists; luaArray stays empty.
    loadGlobalAndStageScripts();

    std::string gfVersion = textOf(SONG, "gfVersion");
    // The stage picks a version only when the chart names none. The song test comes last, so
    // "stress" on the tank stage ends with "pico-speaker" and not "gf-tankmen". The choice is
    // written back into the chart for later readers.
    if (gfVersion.empty()) {
        if (curStage == "limo") gfVersion = "gf-car";
        else if (curStage == "mall" || curStage == "mallEvil") gfVersion = "gf-christmas";
        else if (curStage == "school" || curStage == "schoolEvil") gfVersion = "gf-pixel";
        else if (curStage == "tank") gfVersion = "gf-tankmen";
        else gfVersion = "gf";
        if (songPath == "stress") gfVersion = "pico-speaker";
        SONG->set("gfVersion", gfVersion);
    }

    // When the stage hides her, no gf is created here, which is why later code tests gf before
    // using it.
    if (!rt::toBool(stageData->get("hide_girlfriend"))) {
        gf = std::make_shared<Character>(0, 0, gfVersion, false);
        startCharacterPos(gf);
        gf->scrollFactor->set(0.95, 0.95);
        gfGroup->add(gf);
        startCharacterLua(gf->curCharacter);
        if (gfVersion == "pico-speaker" && !ClientPrefs::lowQuality) prepareTankmenRun();
    }

    // Added after gf and before boyfriend. The position offset is applied before the group adds
    // its own, and the two simply sum.
    dad = std::make_shared<Character>(0, 0, textOf(SONG, "player2"), false);
    startCharacterPos(dad, true);
    dadGroup->add(dad);
    startCharacterLua(dad->curCharacter);

    boyfriend = std::make_shared<Boyfriend>(0, 0, textOf(SONG, "player1"));
    startCharacterPos(boyfriend);
    boyfriendGroup->add(boyfriend);
    startCharacterLua(boyfriend->curCharacter);

    // Starts from the stage's offset alone, so the camera still has a starting point when there is
    // no gf.
    double camX = girlfriendCameraOffset[0], camY = girlfriendCameraOffset[1];
    if (gf) {
        auto mid = gf->getGraphicMidpoint();
        const auto offset = pairOf(rt::toValue(gf->cameraPosition));
        camX += mid->x + offset[0];
        camY += mid->y + offset[1];
    }

    // A dad whose name starts with "gf" stands in her place. The position is set again here
    // because joining dadGroup has added that group's offset, and the real gf is hidden so that
    // the two do not overlap.
    if (dad->curCharacter.rfind("gf", 0) == 0) {
        dad->setPosition(GF_X, GF_Y);
        if (gf) gf->visible = false;
    }

    stageAfterCharacters();

    // Dialogue files: the JSON one (from the asset libraries only) and the text list.
    const std::string dialogueJsonPath = Paths::json(songPath + "/dialogue");
    // Looks on disk first and then in the asset libraries. If neither has the file, dialogueJson
    // keeps its present value.
    if (rt::fs::isFile(dialogueJsonPath) || openfl::Assets::exists(dialogueJsonPath))
        dialogueJson = rt::Value(DialogueBoxVexor::parseDialogue(dialogueJsonPath));
    const std::string dialogueText = Paths::txt(songPath + "/" + songPath + "Dialogue");
    if (rt::fs::isFile(dialogueText)) dialogue = CoolUtil::coolTextFile(dialogueText);
    // The text-list box is made for every song and shown only by the school intro. Its callbacks
    // hold the screen weakly: a box that outlives its screen does nothing.
    {
        auto box = std::make_shared<DialogueBox>(false, dialogue);
        box->scrollFactor->set(0, 0);
        std::weak_ptr<PlayState> self = instance;
        box->finishThing = [self] {
            if (auto s = self.lock(); s && s == instance) s->startCountdown();
        };
        box->nextDialogueThing = [self] {
            if (auto s = self.lock(); s && s == instance) s->startNextDialogue();
        };
        box->skipDialogueThing = [self] {
            if (auto s = self.lock(); s && s == instance) s->skipDialogue();
        };
        doof = rt::Value(std::static_pointer_cast<rt::Object>(box));
    }

    // A division by the previous song position, as the screen has always done; a position of 0
    // (a fresh run) or NaN would leave the clock infinite or NaN, so those take -5000 itself.
    const double previous = Conductor::songPosition;
    // A previous position of 2500 gives -2. The value only matters until startCountdown puts the
    // clock five beats before zero.
    Conductor::songPosition = previous == 0 || std::isnan(previous) ? -5000 : -5000 / previous;

    createHudFirstPart();
    generateSong(textOf(SONG, "song"));

    camFollow = flixel::FlxPoint::get(0, 0);
    camFollowPos = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    // Places both points before the saved ones are considered, so either may be replaced below
    // without leaving the other unset.
    snapCamFollowToPos(camX, camY);
    // Points saved by an earlier screen let the camera carry on from where it was. They are
    // cleared once taken, so they serve a single start.
    if (prevCamFollow) {
        camFollow = prevCamFollow;
        prevCamFollow = nullptr;
    }
    if (prevCamFollowPos) {
        camFollowPos = prevCamFollowPos;
        prevCamFollowPos = nullptr;
    }
    add(camFollowPos);
    // The camera is locked to camFollowPos, not to camFollow. Setting camFollow alone therefore
    // moves the target but not the view.
    FlxG::camera()->follow(camFollowPos, flixel::FlxCameraFollowStyle::LOCKON, 1);
    FlxG::camera()->zoom = defaultCamZoom;
    // Jumps to the starting point at once, so the first frame does not show the camera on its way
    // there.
    FlxG::camera()->focusOn(*camFollow);
    FlxG::worldBounds->set(0, 0, FlxG::width, FlxG::height);

    // Needs camFollow and the characters, so it cannot move further up. It aims at the singer of
    // the current section if the chart has one.
    moveCameraSection();
    createHudSecondPart();

    startingSong = true;

    // Note-type and event scripts load here once the script object exists; the maps then go.
    loadNoteTypeAndEventScripts();
    // The maps have served their purpose once the scripts named in them are loaded, so this must
    // not come before the call above.
    noteTypeMap = nullptr;
    eventPushedMap = nullptr;
    loadSongScripts();

    // Intros play in story mode only, and once. Each path has to reach startCountdown in the end:
    // the two named intros do so from their callbacks, and startStoryIntro returns false when it
    // has nothing to show.
    if (isStoryMode && !seenCutscene) {
        const std::string introSong = Paths::formatToSongPath(curSong);
        if (introSong == "monster") lightningIntro();
        else if (introSong == "winter-horrorland") lightsOnIntro();
        else if (!startStoryIntro(introSong)) startCountdown();
        seenCutscene = true;
    } else {
        startCountdown();
    }
    RecalculateRating();

    // From here the list of assets to load early is completed. It is worked through near the end
    // of this method, so entries added after that loop would have no effect.
    if (ClientPrefs::hitsoundVolume > 0) precacheList->set("hitsound", "sound");
    for (const char* miss : {"missnote1", "missnote2", "missnote3"}) precacheList->set(miss, "sound");
    // The name was reset at the top of this method, so a value found here was set while the screen
    // was being built, and it takes precedence over the player's setting.
    if (PauseSubState::songName && !PauseSubState::songName->empty())
        precacheList->set(*PauseSubState::songName, "music");
    else if (ClientPrefs::pauseMusic != "None")
        precacheList->set(Paths::formatToSongPath(ClientPrefs::pauseMusic), "music");
    precacheList->set("alphabet", "image");

    DiscordClient::changePresence(detailsText, textOf(SONG, "song") + " (" + storyDifficultyText + ")",
                                  iconP2 ? rt::Value(iconP2->getCharacter()) : rt::Value());

    if (!ClientPrefs::controllerMode) listenToKeys();

    // Scripts get this call when the characters, HUD and notes exist, and before the base class
    // finishes its own creation.
    callOnLuas("onCreatePost", {});

    MusicBeatState::create();

    // Loads pictures and sounds up front, so that the first countdown tick or rating does not
    // stall on reading them.
    cacheCountdown();
    cachePopUpScore();
    // The stored value names the kind of asset. An entry of an unknown kind is passed over.
    for (const auto& [name, kind] : *precacheList) {
        const std::string what = rt::toText(kind);
        if (what == "image") Paths::image(name);
        else if (what == "sound") Paths::sound(name);
        else if (what == "music") Paths::music(name);
    }
    Paths::clearUnusedMemory();
    CustomFadeTransition::nextCamera = camOther;
}

// Adds the character's own offset to its position, so calling it twice for one character would
// shift it twice. With gfCheck, a name starting with "gf" first takes the place, scroll factor and
// dance interval of gf.
void PlayState::startCharacterPos(const std::shared_ptr<Character>& character, bool gfCheck) {
    if (!character) return;
    if (gfCheck && character->curCharacter.rfind("gf", 0) == 0) {
        character->setPosition(GF_X, GF_Y);
        character->scrollFactor->set(0.95, 0.95);
        character->danceEveryNumBeats = 2;
    }
    const auto position = pairOf(rt::toValue(character->positionArray));
    character->x += position[0];
    character->y += position[1];
}

// Loads a character ahead of a change during the song: type 0 is boyfriend, 1 is dad and 2 is gf.
// A name already in its map is skipped, so asking twice costs nothing, and other types are
// ignored.
void PlayState::addCharacterToList(const std::string& newCharacter, std::int32_t type) {
    switch (type) {
        case 0:
            if (!boyfriendMap->has(newCharacter)) {
                auto character = std::make_shared<Boyfriend>(0, 0, newCharacter);
                boyfriendMap->set(newCharacter, rt::Value(character));
                boyfriendGroup->add(character);
                startCharacterPos(character);
                // Nearly invisible but not 0: Flixel skips drawing a sprite with alpha 0, and
                // drawing it now gets its graphic ready before it is needed.
                character->alpha = 0.00001;
                startCharacterLua(character->curCharacter);
            }
            break;
        case 1:
            if (!dadMap->has(newCharacter)) {
                auto character = std::make_shared<Character>(0, 0, newCharacter, false);
                dadMap->set(newCharacter, rt::Value(character));
                dadGroup->add(character);
                startCharacterPos(character, true);
                character->alpha = 0.00001;
                startCharacterLua(character->curCharacter);
            }
            break;
        case 2:
            // Without a gf on this stage there is nobody to replace, so nothing is loaded.
            if (gf && !gfMap->has(newCharacter)) {
                auto character = std::make_shared<Character>(0, 0, newCharacter, false);
                character->scrollFactor->set(0.95, 0.95);
                gfMap->set(newCharacter, rt::Value(character));
                gfGroup->add(character);
                startCharacterPos(character);
                character->alpha = 0.00001;
                startCharacterLua(character->curCharacter);
            }
            break;
        default:
            break;
    }
}

// Inserting at the group's index pushes the group one place up, so the object is drawn directly
// behind it.
void PlayState::insertBefore(const flixel::FlxBasicRef& object, const flixel::FlxBasicRef& group) {
    if (!object) return;
    const int index = group ? indexOfBasic(group) : -1;
    // Without the group in the list the object goes to the end, as an insert past the end does.
    insert(index, object);
}

void PlayState::addBehindGF(const flixel::FlxBasicRef& object) { insertBefore(object, gfGroup); }
void PlayState::addBehindBF(const flixel::FlxBasicRef& object) { insertBefore(object, boyfriendGroup); }
void PlayState::addBehindDad(const flixel::FlxBasicRef& object) { insertBefore(object, dadGroup); }

// These names must match those used by countdownTick, or the assets would be read during the
// countdown after all. It relies on introSoundsSuffix, which create sets after reading the stage
// record.
void PlayState::cacheCountdown() {
    if (isPixelStage) {
        for (const char* key : {"pixelUI/ready-pixel", "pixelUI/set-pixel", "pixelUI/date-pixel"}) Paths::image(key);
    } else {
        for (const char* key : {"ready", "set", "go"}) Paths::image(key);
    }
    for (const char* key : {"intro3", "intro2", "intro1", "introGo"}) Paths::sound(key + introSoundsSuffix);
}

// Builds names such as "sick" and "num0", or "pixelUI/sick-pixel" and "pixelUI/num0-pixel" on a
// pixel stage.
void PlayState::cachePopUpScore() {
    const std::string prefix = isPixelStage ? "pixelUI/" : "";
    const std::string suffix = isPixelStage ? "-pixel" : "";
    for (const char* key : {"sick", "good", "bad", "shit", "combo"}) Paths::image(prefix + key + suffix);
    for (int digit = 0; digit <= 9; ++digit) Paths::image(prefix + "num" + std::to_string(digit) + suffix);
}

namespace {

void playSoundOnce(const std::shared_ptr<openfl::Sound>& sound) {
    // A sound that could not be found is skipped without stopping the intro.
    if (sound) flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

flixel::FlxSpriteRef screenCover(std::uint32_t color) {
    auto cover = std::make_shared<flixel::FlxSprite>();
    cover->makeGraphic(flixel::FlxG::width * 2, flixel::FlxG::height * 2, static_cast<std::int32_t>(color));
    // Pins the cover to the camera, so moving the view during an intro does not slide it away.
    cover->scrollFactor->set(0, 0);
    return cover;
}

}  // namespace

// Flashes white while looking at dad. The flash holds for 0.1 s and fades over 1 s, so the
// countdown begins about 1.1 s after the call.
void PlayState::lightningIntro() {
    auto white = screenCover(0xFFFFFFFFu);
    // Additive blending brightens the scene beneath the cover instead of painting over it.
    white->blend = backend::BlendMode::Add;
    add(white);
    camHUD->visible = false;
    auto mid = dad->getGraphicMidpoint();
    snapCamFollowToPos(mid->x + 150, mid->y - 100);
    // Stays set until startCountdown clears it.
    inCutscene = true;

    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    flixel::TweenOptions options;
    options.startDelay = 0.1;
    // The callback keeps the cover alive for the length of the fade but holds the screen weakly.
    // If the screen has gone, no countdown is started.
    options.onComplete = [self, white](flixel::FlxTween&) {
        auto screen = self.lock();
        if (!screen) return;
        screen->camHUD->visible = true;
        screen->remove(white);
        screen->startCountdown();
    };
    flixel::FlxTween::tween(rt::Value(white), flixel::TweenTargets{{"alpha", 0}}, 1, options);
    playSoundOnce(Paths::soundRandom("thunder_", 1, 2));
    // gf may be absent on this stage, while create has made boyfriend before any intro runs.
    if (gf) gf->playAnim("scared", true);
    boyfriend->playAnim("scared", true);
}

// Runs in three stages: the black cover fades for 0.7 s, the HUD returns at 0.8 s, and the camera
// then zooms for 2.5 s. The countdown therefore begins about 3.3 s after the call.
void PlayState::lightsOnIntro() {
    auto black = screenCover(0xFF000000u);
    add(black);
    camHUD->visible = false;
    inCutscene = true;

    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    flixel::TweenOptions fade;
    fade.onComplete = [self, black](flixel::FlxTween&) {
        if (auto screen = self.lock()) screen->remove(black);
    };
    flixel::FlxTween::tween(rt::Value(black), flixel::TweenTargets{{"alpha", 0}}, 0.7, fade);
    playSoundOnce(Paths::sound("Lights_Turn_On"));
    snapCamFollowToPos(400, -2050);
    // Moves the view at once, while the cover is still opaque, so the jump is not seen.
    flixel::FlxG::camera()->focusOn(*camFollow);
    flixel::FlxG::camera()->zoom = 1.5;

    // Set a little later than the 0.7 s fade, so the cover has faded by the time the HUD comes
    // back.
    std::make_shared<flixel::FlxTimer>()->start(0.8, [self, black](flixel::FlxTimer&) {
        auto screen = self.lock();
        if (!screen) return;
        screen->camHUD->visible = true;
        screen->remove(black);
        flixel::TweenOptions zoom;
        zoom.ease = &flixel::FlxEase::quadInOut;
        // The countdown waits for the zoom to end, so play starts at the stage's normal zoom.
        zoom.onComplete = [self](flixel::FlxTween&) {
            if (auto s = self.lock()) s->startCountdown();
        };
        flixel::FlxTween::tween(rt::Value(flixel::FlxG::camera()), flixel::TweenTargets{{"zoom", screen->defaultCamZoom}},
                                2.5, zoom);
    });
}
