/*
 * Runs the death sequence over the gameplay screen, from the first animation to a retry or a
 * return to a menu. The constructor places the body and resets the camera and conductor, create
 * registers the overlay and tells the scripts, and update then drives everything frame by frame.
 * Progress is held in flags: isFollowingAlready and updateCamera start the camera move,
 * playingDeathSound guards the spoken line of the "tank" stage, and isEnding lets the retry start
 * once. The character and sound names are static, so they outlast one overlay and must be set
 * before the step that reads them.
 */
#include "source/overlays/GameOverSubstate.h"

#include <algorithm>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxTimer.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/song/Conductor.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/StoryMenuState.h"
#include "source/song/WeekData.h"

// An owning pointer: it keeps the registered overlay alive until destroy clears it or a later
// create replaces it.
std::shared_ptr<GameOverSubstate> GameOverSubstate::instance;
// The constructor reads this name and the death sound's, while the loop and end names are read
// later, when their music starts. resetVariables repeats these four literals, so change both
// places together.
std::string GameOverSubstate::characterName = "bf-dead";
std::string GameOverSubstate::deathSoundName = "tkn_loss_sfx";
std::string GameOverSubstate::loopSoundName = "gameOver";
std::string GameOverSubstate::endSoundName = "gameOverEnd";

namespace {

// Wraps a sound as the generic value the sound front end takes; a null sound becomes a null value.
rt::Value asValue(const std::shared_ptr<openfl::Sound>& sound) {
    return sound ? rt::Value(std::static_pointer_cast<rt::Object>(sound)) : rt::Value();
}

double pairEntry(const rt::ArrayRef& pair, std::size_t i) { return pair && i < pair->size() ? (*pair)[i].toFloat() : 0; }

}  // namespace

void GameOverSubstate::resetVariables() {
    characterName = "bf-dead";
    deathSoundName = "tkn_loss_sfx";
    loopSoundName = "gameOver";
    endSoundName = "gameOverEnd";
}

void GameOverSubstate::hook(const std::string& name, const rt::Array& args) {
    if (PlayState::instance) PlayState::instance->callOnLuas(name, args);
}

// The script flag is set first, before the character is built or a sound is played. Both offsets
// are added before the midpoint is taken, so camFollow includes them.
GameOverSubstate::GameOverSubstate(double x, double y, double, double) {
    using flixel::FlxG;
    if (PlayState::instance) PlayState::instance->setOnLuas("inGameOver", true);
    Conductor::songPosition = 0;

    boyfriend = std::make_shared<Boyfriend>(x, y, characterName);
    boyfriend->x += pairEntry(boyfriend->positionArray, 0);
    boyfriend->y += pairEntry(boyfriend->positionArray, 1);
    add(boyfriend);

    camFollow = boyfriend->getGraphicMidpoint();
    FlxG::sound->play(asValue(Paths::sound(deathSoundName)));
    Conductor::changeBPM(100);

    auto cam = FlxG::camera();
    if (cam) {
        // Scroll is zeroed and the old follow target dropped before camFollowPos is placed at the
        // view's centre. For a 1280 by 720 camera that is (640, 360), so the view does not jump
        // when following begins.
        cam->scroll->set(0, 0);
        cam->follow(nullptr);
    }
    boyfriend->playAnim("firstDeath");

    camFollowPos = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    if (cam)
        camFollowPos->setPosition(cam->scroll->x + cam->width / 2.0, cam->scroll->y + cam->height / 2.0);
    add(camFollowPos);
}

GameOverSubstate::~GameOverSubstate() = default;

void GameOverSubstate::create() {
    // Done here because shared_from_this does not work inside a constructor, and before the hook
    // so that a script handling "onGameOverStart" can already reach the overlay.
    instance = std::static_pointer_cast<GameOverSubstate>(shared_from_this());
    hook("onGameOverStart", {});
    MusicBeatSubstate::create();
}

void GameOverSubstate::update(double elapsed) {
    using flixel::FlxG;
    MusicBeatSubstate::update(elapsed);
    hook("onUpdate", {rt::Value(elapsed)});

    if (updateCamera && camFollowPos && camFollow) {
        // Moves a share of the remaining distance each frame: at 1/60 s, t is 0.01, or 1 percent.
        // The upper clamp stops a frame longer than about 1.67 s from overshooting the target.
        const double t = std::clamp(elapsed * 0.6, 0.0, 1.0);
        camFollowPos->setPosition(camFollowPos->x + (camFollow->x - camFollowPos->x) * t,
                                  camFollowPos->y + (camFollow->y - camFollowPos->y) * t);
    }

    auto input = controls();
    if (input && input->ACCEPT()) endBullshit();
    if (input && input->BACK()) {
        if (FlxG::sound->music) FlxG::sound->music->stop();
        PlayState::deathCounter = 0;
        PlayState::seenCutscene = false;
        PlayState::chartingMode = false;
        WeekData::loadTheFirstEnabledMod();
        if (PlayState::isStoryMode) MusicBeatState::switchState(std::make_shared<StoryMenuState>());
        else MusicBeatState::switchState(std::make_shared<FreeplayState>());
        FlxG::sound->playMusic(asValue(Paths::music("freakyMenu")));
        // The argument tells scripts which way the player went: false for leaving, true for the
        // retry in endBullshit.
        hook("onGameOverConfirm", {rt::Value(false)});
    }

    auto anim = boyfriend && boyfriend->animation ? boyfriend->animation->curAnim() : nullptr;
    if (anim && anim->name == "firstDeath") {
        // Frames count from 0, so the camera starts moving on the thirteenth frame of
        // "firstDeath", or a later one if frames are skipped. The flag keeps follow from being
        // called again.
        if (anim->curFrame() >= 12 && !isFollowingAlready) {
            // A lerp of 1 adds no smoothing of the camera's own; the easing comes from moving
            // camFollowPos above.
            if (auto cam = FlxG::camera()) cam->follow(camFollowPos, flixel::FlxCameraFollowStyle::LOCKON, 1);
            updateCamera = true;
            isFollowingAlready = true;
        }
        if (anim->finished && !playingDeathSound) {
            // Without a song record, or with a "stage" that is not text, the ordinary music branch
            // is taken.
            const rt::Value stage = PlayState::SONG ? PlayState::SONG->get("stage") : rt::Value();
            if (stage.isString() && stage.asString() == "tank") {
                playingDeathSound = true;
                // The music starts quietly at 0.2 beneath the spoken line, and the completion
                // callback fades it up afterwards.
                coolStartDeath(0.2);
                const int line = FlxG::random->randInt(1, 25, {});
                // A weak reference, because the sound can finish after the overlay is gone, and an
                // owning capture would prolong its life. The isEnding test keeps the callback from
                // fading music once a retry has begun.
                std::weak_ptr<GameOverSubstate> self = std::static_pointer_cast<GameOverSubstate>(shared_from_this());
                FlxG::sound->play(asValue(Paths::sound("treskGameover/treskGameover-" + std::to_string(line))), 1, false,
                                  nullptr, true, [self] {
                                      auto s = self.lock();
                                      if (s && !s->isEnding && flixel::FlxG::sound->music)
                                          flixel::FlxG::sound->music->fadeIn(0.2, 1, 4);
                                  });
            } else {
                coolStartDeath();
            }
            boyfriend->startedDeath = true;
        }
    }

    // Runs after the music may have been started above and before "onUpdatePost", so scripts there
    // see this frame's position. While nothing plays, songPosition keeps its last value.
    if (FlxG::sound->music && FlxG::sound->music->getPlaying()) Conductor::songPosition = FlxG::sound->music->getTime();
    hook("onUpdatePost", {rt::Value(elapsed)});
}

void GameOverSubstate::beatHit() { MusicBeatSubstate::beatHit(); }

void GameOverSubstate::coolStartDeath(double volume) {
    flixel::FlxG::sound->playMusic(asValue(Paths::music(loopSoundName)), volume);
}

// The first call wins, so holding or repeating accept cannot stack timers. The reset comes 2.7 s
// after it: 0.7 s of waiting, then the 2 s fade.
void GameOverSubstate::endBullshit() {
    using flixel::FlxG;
    if (isEnding) return;
    isEnding = true;
    if (boyfriend) boyfriend->playAnim("deathConfirm", true);
    if (FlxG::sound->music) FlxG::sound->music->stop();
    // Played as a sound effect, not as the current music, so the stopped loop stays in
    // FlxG::sound->music and the conductor does not follow the jingle.
    FlxG::sound->play(asValue(Paths::music(endSoundName)));
    // Neither callback captures the overlay, so the fade and reset do not depend on it still
    // existing.
    std::make_shared<flixel::FlxTimer>()->start(0.7, [](flixel::FlxTimer&) {
        if (auto cam = flixel::FlxG::camera())
            cam->fade(static_cast<std::int32_t>(0xFF000000u), 2, false, [] { MusicBeatState::resetState(); });
    });
    // Sent at once, before the fade has begun, not when the new screen opens.
    hook("onGameOverConfirm", {rt::Value(true)});
}

void GameOverSubstate::destroy() {
    // A lost song leaves no reference to a destroyed overlay behind.
    if (instance.get() == this) instance = nullptr;
    MusicBeatSubstate::destroy();
}

#include "runtime/reflect/ClassBuilder.h"

// Scripts reach these members by the quoted names, so renaming one breaks its users. The default
// volume repeats the header's, since a member pointer carries no default arguments.
void GameOverSubstate::reflect(rt::ClassBuilder<GameOverSubstate>& c) {
    c.base<MusicBeatSubstate>()
        .constructor<double, double, double, double>({"x", "y", "camX", "camY"})
        .field("boyfriend", &GameOverSubstate::boyfriend)
        .field("camFollow", &GameOverSubstate::camFollow)
        .field("camFollowPos", &GameOverSubstate::camFollowPos)
        .field("updateCamera", &GameOverSubstate::updateCamera)
        .field("playingDeathSound", &GameOverSubstate::playingDeathSound)
        .field("stageSuffix", &GameOverSubstate::stageSuffix)
        .field("isFollowingAlready", &GameOverSubstate::isFollowingAlready)
        .field("isEnding", &GameOverSubstate::isEnding)
        .staticField("instance", &GameOverSubstate::instance)
        .staticField("characterName", &GameOverSubstate::characterName)
        .staticField("deathSoundName", &GameOverSubstate::deathSoundName)
        .staticField("loopSoundName", &GameOverSubstate::loopSoundName)
        .staticField("endSoundName", &GameOverSubstate::endSoundName)
        .staticMethod("resetVariables", &GameOverSubstate::resetVariables)
        .method("endBullshit", &GameOverSubstate::endBullshit)
        .method("coolStartDeath", &GameOverSubstate::coolStartDeath, rt::defaults(1.0));
}
