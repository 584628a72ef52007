// The tank week's story cut-scenes on the cut-scene driver: the common set-up (the opponent
// hidden behind its talking sprite, the HUD away, the camera on the opponent), the song's timed
// actions, and the finish that hands over to the countdown. A stage without a background
// character skips that character's own actions; the sprites placed by it then stand where it
// would have stood.
#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "runtime/log/Log.h"
#include "source/objects/BGSprite.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/gameplay/CutsceneHandler.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/animateatlas/AtlasFrameMaker.h"

namespace {

using flixel::FlxG;
using SpriteRef = std::shared_ptr<flixel::FlxSprite>;

flixel::TweenOptions eased(flixel::TweenEase ease, double delay = 0) {
    flixel::TweenOptions o;
    o.ease = std::move(ease);
    o.startDelay = delay;
    return o;
}

// The target is an absolute zoom, not a factor, so callers that want a relative zoom multiply
// first.
void zoomTo(double zoom, double seconds, double delay = 0, flixel::TweenEase ease = flixel::FlxEase::quadInOut) {
    flixel::FlxTween::tween(rt::Value(FlxG::camera()), flixel::TweenTargets{{"zoom", zoom}}, seconds,
                            eased(std::move(ease), delay));
}

// Gives null when the sound is not found or there is no sound front end, so callers test the
// handle before they play it. Loading during the set-up leaves just the play call for the timed
// moment.
flixel::FlxSoundRef loadSound(const std::string& key) {
    auto sound = Paths::sound(key);
    if (!sound || !FlxG::sound) return nullptr;
    return FlxG::sound->load(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

// Looks the sound up and starts it in one go, without keeping a handle; a sound that is not found
// is passed over silently.
void playOnce(const std::string& key) {
    auto sound = Paths::sound(key);
    if (sound && FlxG::sound) FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

SpriteRef sprite(double x, double y) {
    auto s = std::make_shared<flixel::FlxSprite>(x, y);
    s->antialiasing = ClientPrefs::globalAntialiasing;
    return s;
}

// Plays "idle" from its start and stops it on its last frame at once.
void restOnIdle(flixel::FlxSprite& who) {
    who.animation->play("idle", true);
    who.animation->finish();
}

// The cut-scene's sprites, made for every song; only "stress" shows more than the talker.
struct TankSprites {
    // Copying the struct copies the shared pointers, not the sprites, so a timer that captures it
    // works on the same sprites as the driver.
    SpriteRef talker, talker2, gfGunpoint, gfTurn, picoEntrance, bfCopy;
};

// [SECTION] stress
void stressCutscene(PlayState& screen, CutsceneHandler& cutscene, const TankSprites& sp) {
    // The timers and hooks outlast this call. They hold the screen weakly, so they don't prolong
    // its life, and they do nothing once it has gone.
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(screen.shared_from_this());
    cutscene.endTime = 35.5;
    sp.talker->x -= 54;
    sp.talker->y -= 14;
    // Flixel skips the draw of a sprite whose alpha is exactly 0; this tiny value shows nothing
    // yet is still drawn. The finish callback in tankIntro restores dadGroup alone, so these two
    // groups come back through the turn chain below.
    if (screen.gfGroup) screen.gfGroup->alpha = 0.00001;
    if (screen.boyfriendGroup) screen.boyfriendGroup->alpha = 0.00001;
    if (screen.dad && screen.camFollow) screen.camFollow->set(screen.dad->x + 400, screen.dad->y + 170);
    zoomTo(1.08, 1);
    // Moves the foreground 100 pixels down, out of the close view. The second cameraReset
    // subtracts the same 100, so the two numbers must stay equal: a prop at y 700 goes to 800 and
    // back to 700.
    if (screen.foregroundSprites)
        for (const auto& prop : screen.foregroundSprites->members)
            if (prop) prop->y += 100;
    screen.precacheList->set("stressCutscene", "sound");

    sp.talker2->frames = Paths::getSparrowAtlas("cutscenes/stress2");
    screen.addBehindDad(sp.talker2);
    // In low quality the dancing loop gets no frames and isn't added to the screen; the paused
    // turn sprite stands in its place from the start.
    if (!ClientPrefs::lowQuality) {
        sp.gfGunpoint->frames = Paths::getSparrowAtlas("characters/gfTankmen");
        sp.gfGunpoint->animation->addByPrefix("dance", "GF Dancing at Gunpoint", 24, true);
        sp.gfGunpoint->animation->play("dance", true);
        screen.addBehindGF(sp.gfGunpoint);
    }
    sp.gfTurn->frames = Paths::getSparrowAtlas("cutscenes/stressGF");
    sp.gfTurn->animation->addByPrefix("dieBitch", "GF STARTS TO TURN PART 1", 24, false);
    sp.gfTurn->animation->addByPrefix("getRektLmao", "GF STARTS TO TURN PART 2", 24, false);
    // Play followed by pause leaves the sprite on its first frame until the timer at 15.2 restarts
    // it.
    sp.gfTurn->animation->play("dieBitch", true);
    sp.gfTurn->animation->pause();
    screen.addBehindGF(sp.gfTurn);
    // With the dancing loop on show, the turn sprite must stay unseen until the loop is hidden, or
    // both would appear together.
    if (!ClientPrefs::lowQuality) sp.gfTurn->alpha = 0.00001;
    sp.picoEntrance->frames = animateatlas::AtlasFrameMaker::construct("cutscenes/stressPico");
    sp.picoEntrance->animation->addByPrefix("anim", "Pico Badass", 24, false);
    sp.picoEntrance->alpha = 0.00001;
    screen.addBehindGF(sp.picoEntrance);
    sp.bfCopy->frames = Paths::getSparrowAtlas("characters/BOYFRIEND");
    sp.bfCopy->animation->addByPrefix("idle", "BF idle dance", 24, false);
    // This still copy stands in for the player while boyfriendGroup is transparent; the turn chain
    // hides it when the real one returns.
    restOnIdle(*sp.bfCopy);
    screen.addBehindBF(sp.bfCopy);

    auto talk = loadSound("stressCutscene");
    sp.talker->animation->addByPrefix("godEffingDamnIt", "TANK TALK 3", 24, false);
    sp.talker->animation->play("godEffingDamnIt", true);
    // cameraReset is copied into two timers. The shared counter lets both copies count together;
    // an int captured by value would start at 0 in each.
    auto resets = std::make_shared<int>(0);

    // The view jumps to the middle of the stage at the wide zoom; the second jump also brings
    // the foreground back up.
    const auto cameraReset = [self, resets] {
        auto s = self.lock();
        if (!s) return;
        if (s->camFollow) s->camFollow->set(630, 425);
        // Moving the position along with its target makes this a cut. With the target alone,
        // updateCameraFollow would glide there over several frames.
        if (s->camFollowPos) s->camFollowPos->setPosition(630, 425);
        FlxG::camera()->zoom = 0.8;
        // Undoes the speed of 12 that the timer at 31.2 sets.
        s->cameraSpeed = 1;
        // The call at 17.5 makes the count 1 and leaves the foreground down; the call at 32.2
        // makes it 2 and raises it.
        if (++*resets > 1 && s->foregroundSprites)
            for (const auto& prop : s->foregroundSprites->members)
                if (prop) prop->y -= 100;
    };

    cutscene.onStart = [talk] {
        if (talk) talk->play(true);
    };
    cutscene.timer(15.2, [self, sp] {
        auto s = self.lock();
        if (!s) return;
        if (s->camFollow)
            flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(s->camFollow)),
                                    flixel::TweenTargets{{"x", 650}, {"y", 300}}, 1, eased(flixel::FlxEase::sineOut));
        // 1.296 is the opening zoom of 1.08 times 1.2. The tween runs from 15.2 to 17.45, just
        // ahead of the reset at 17.5; a longer one would go on writing over the zoom set there.
        zoomTo(1.296, 2.25);
        sp.gfGunpoint->visible = false;
        sp.gfTurn->alpha = 1;
        sp.gfTurn->animation->play("dieBitch", true);
        // The turn chain: the second half of the turn, then the entrance that hands the scene
        // back to the characters. Each sprite is held weakly: the driver destroys them at its end.
        std::weak_ptr<flixel::FlxSprite> turn = sp.gfTurn, pico = sp.picoEntrance, copy = sp.bfCopy;
        // The hook runs twice. The end of "dieBitch" starts the second half and returns with the
        // hook still in place; the end of "getRektLmao" then reaches the hand-over below.
        sp.gfTurn->animation->finishCallback = [self, turn, pico, copy](const std::string& name) {
            auto gfTurn = turn.lock();
            if (!gfTurn) return;
            if (name == "dieBitch") {
                gfTurn->animation->play("getRektLmao", true);
                gfTurn->offset->set(224, 445);
                return;
            }
            gfTurn->visible = false;
            auto owner = self.lock();
            if (auto p = pico.lock()) {
                p->alpha = 1;
                p->animation->play("anim", true);
                // The girlfriend's group reappears when the entrance has played out, whereas the
                // player's group returns as soon as the entrance begins.
                p->animation->finishCallback = [self, pico](const std::string&) {
                    auto entrance = pico.lock();
                    if (!entrance) return;
                    entrance->visible = false;
                    if (auto game = self.lock(); game && game->gfGroup) game->gfGroup->alpha = 1;
                    entrance->animation->finishCallback = nullptr;  // last: this clears the running hook
                };
            }
            if (owner && owner->boyfriendGroup) owner->boyfriendGroup->alpha = 1;
            if (auto c = copy.lock()) c->visible = false;
            if (owner && owner->boyfriend) {
                owner->boyfriend->playAnim("bfCatch", true);
                // The hook is stored inside the player's own animation, so a strong pointer here
                // would make the player keep itself alive.
                std::weak_ptr<Boyfriend> player = owner->boyfriend;
                owner->boyfriend->animation->finishCallback = [player](const std::string& finished) {
                    // The name test lets the end of "idle" pass. Without it, the idle started here
                    // would set off this hook again when it finishes.
                    if (auto bf = player.lock(); bf && finished != "idle") {
                        bf->playAnim("idle", true);
                        bf->animation->finish();
                    }
                };
            }
            // Clearing the hook destroys its captures, so none of them may be read afterwards;
            // gfTurn is a local strong pointer and remains valid.
            gfTurn->animation->finishCallback = nullptr;  // last: this clears the running hook
        };
    });
    cutscene.timer(17.5, cameraReset);
    // The rest of the talk is in a second atlas, so the talkers are swapped: talker2 becomes
    // opaque as the first one is hidden.
    cutscene.timer(19.5, [sp] {
        sp.talker2->animation->addByPrefix("lookWhoItIs", "TANK TALK 3", 24, false);
        sp.talker2->animation->play("lookWhoItIs", true);
        sp.talker2->alpha = 1;
        sp.talker->visible = false;
    });
    cutscene.timer(20, [self] {
        if (auto s = self.lock(); s && s->dad && s->camFollow) s->camFollow->set(s->dad->x + 500, s->dad->y + 170);
    });
    cutscene.timer(31.2, [self] {
        auto s = self.lock();
        if (!s) return;
        if (s->boyfriend) {
            s->boyfriend->playAnim("singUPmiss", true);
            std::weak_ptr<Boyfriend> player = s->boyfriend;
            // Replaces the hook set for "bfCatch", and reacts to the end of the miss pose alone.
            s->boyfriend->animation->finishCallback = [player](const std::string& finished) {
                if (auto bf = player.lock(); bf && finished == "singUPmiss") {
                    bf->playAnim("idle", true);
                    bf->animation->finish();
                }
            };
            if (s->camFollow) s->camFollow->set(s->boyfriend->x + 280, s->boyfriend->y + 200);
        }
        // At 60 frames per second and normal playback rate, updateCameraFollow covers 2.4 * 12 /
        // 60 = 0.48 of the remaining distance per frame, against 0.04 at speed 1.
        s->cameraSpeed = 12;
        zoomTo(1.296, 0.25, 0, flixel::FlxEase::elasticOut);
    });
    cutscene.timer(32.2, cameraReset);
}

}  // namespace

// Does the set-up shared by the three songs, then adds the timed actions by song name. A missing
// chart or a name that isn't text becomes an empty string, and a song matching no branch gets the
// shared part alone. The screen must be owned by a shared_ptr, because shared_from_this is used.
void PlayState::tankIntro() {
    const rt::Value songName = SONG ? SONG->get("song") : rt::Value();
    const std::string song = Paths::formatToSongPath(songName.isString() ? songName.asString() : std::string());
    auto cutscene = CutsceneHandler::make();
    if (dadGroup) dadGroup->alpha = 0.00001;
    if (camHUD) camHUD->visible = false;

    // The background character's sprites stand where it stands, or would stand without it.
    const double gfX = gf ? gf->x : GF_X, gfY = gf ? gf->y : GF_Y;
    // The values fill the struct in field order and share one type, so swapping two rows would
    // compile and silently swap two sprites. With the girlfriend at x 400, gfGunpoint stands at
    // 293 and picoEntrance at -449.
    const TankSprites sp{sprite(-20, 320),
                         sprite(16, 312),
                         sprite(gfX - 107, gfY + 140),
                         sprite(gfX - 104, gfY + 122),
                         sprite(gfX - 849, gfY - 264),
                         sprite(boyfriend ? boyfriend->x + 5 : BF_X, boyfriend ? boyfriend->y + 20 : BF_Y)};
    sp.talker2->alpha = 0.000001;
    sp.talker->frames = Paths::getSparrowAtlas("cutscenes/" + song);
    addBehindDad(sp.talker);
    // The driver gets all six sprites, including those that a given song leaves without frames and
    // off the screen.
    for (const auto& s : {sp.talker, sp.talker2, sp.gfGunpoint, sp.gfTurn, sp.picoEntrance, sp.bfCopy})
        cutscene->push(s);

    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    cutscene->finishCallback = [self] {
        auto s = self.lock();
        if (!s) return;
        // Four and a half beats in seconds: at 120 beats per minute a beat is 500 ms, which gives
        // 2.25. The music fade and the zoom back share this length.
        const double t = Conductor::crochet / 1000 * 4.5;
        // An earlier fade has to go first, or two fades would work on the music volume at once.
        cancelMusicFadeTween();
        if (FlxG::sound && FlxG::sound->music) FlxG::sound->music->fadeOut(t, 0);
        zoomTo(s->defaultCamZoom, t);
        s->moveCamera(true);
        s->startCountdown();
        if (s->dadGroup) s->dadGroup->alpha = 1;
        if (s->camHUD) s->camHUD->visible = true;
        // Drops the hooks that the scene left on the characters. Otherwise they would go on
        // forcing "idle" or "sad" during the song; the girlfriend's is cleared before dance for
        // that reason.
        if (s->boyfriend) s->boyfriend->animation->finishCallback = nullptr;
        if (s->gf) {
            s->gf->animation->finishCallback = nullptr;
            s->gf->dance();
        }
    };
    if (dad && camFollow) camFollow->set(dad->x + 280, dad->y + 170);

    const auto& talker = sp.talker;
    if (song == "ugh") {
        cutscene->endTime = 12;
        cutscene->music = "DISTORTO";
        for (const char* key : {"wellWellWell", "killYou", "bfBeep"}) precacheList->set(key, "sound");
        auto talk = loadSound("wellWellWell");
        talker->animation->addByPrefix("wellWell", "TANK TALK 1 P1", 24, false);
        talker->animation->addByPrefix("killYou", "TANK TALK 1 P2", 24, false);
        talker->animation->play("wellWell", true);
        // A factor on the current zoom: 0.9 becomes 1.08. The finish callback eases it back to
        // defaultCamZoom.
        FlxG::camera()->zoom *= 1.2;
        cutscene->timer(0.1, [talk] {
            if (talk) talk->play(true);
        });
        cutscene->timer(3, [self] {
            if (auto s = self.lock(); s && s->camFollow) s->camFollow->add(750, 100);
        });
        cutscene->timer(4.5, [self] {
            auto s = self.lock();
            if (!s || !s->boyfriend) return;
            s->boyfriend->playAnim("singUP", true);
            s->boyfriend->specialAnim = true;
            playOnce("bfBeep");
        });
        // talker is a reference to a field of the local struct, but capturing it by value copies
        // the shared pointer, so the sprite is still reachable after tankIntro returns.
        cutscene->timer(6, [self, talker] {
            auto s = self.lock();
            if (!s) return;
            // Takes back exactly what the timer at 3 added, which returns the view to the
            // opponent.
            if (s->camFollow) s->camFollow->add(-750, -100);
            talker->animation->play("killYou", true);
            playOnce("killYou");
        });
    } else if (song == "guns") {
        cutscene->endTime = 11.5;
        cutscene->music = "DISTORTO";
        talker->x += 40;
        talker->y += 10;
        precacheList->set("tankSong2", "sound");
        auto talk = loadSound("tankSong2");
        talker->animation->addByPrefix("tightBars", "TANK TALK 2", 24, false);
        talker->animation->play("tightBars", true);
        if (boyfriend) boyfriend->animation->finish();
        cutscene->onStart = [self, talk] {
            auto s = self.lock();
            if (!s) return;
            if (talk) talk->play(true);
            // Each delay equals the end of the tween before, so no two write the zoom together.
            // With a default of 0.9 it reaches 1.08 at 4 seconds, 1.296 at 4.5 and 1.08 again at
            // 5.5. The jolt at 4 coincides with the girlfriend's "sad" timer.
            zoomTo(s->defaultCamZoom * 1.2, 4);
            zoomTo(s->defaultCamZoom * 1.2 * 1.2, 0.5, 4);
            zoomTo(s->defaultCamZoom * 1.2, 1, 4.5);
        };
        cutscene->timer(4, [self] {
            auto s = self.lock();
            if (!s || !s->gf) return;
            s->gf->playAnim("sad", true);
            std::weak_ptr<Character> girl = s->gf;
            // Restarts "sad" whenever it ends, which makes it loop until the finish callback
            // clears the hook.
            s->gf->animation->finishCallback = [girl](const std::string&) {
                if (auto g = girl.lock()) g->playAnim("sad", true);
            };
        });
    } else if (song == "stress") {
        stressCutscene(*this, *cutscene, sp);
    }
}
