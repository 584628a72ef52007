// What the built-in stages do by themselves once a song plays: the lightning, the window lights
// and the train, the limo's dancers, fast car and the henchmen's end, the mall's crowd, the
// school's girls, the ghouls and the rolling tank. Each piece runs on its own stage only, on the
// beat or on the frame, drawing its chances from the engine's one random source.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "source/shell/Achievements.h"
#include "source/objects/BGSprite.h"
#include "source/objects/BackgroundDancer.h"
#include "source/objects/BackgroundGirls.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"

namespace {

// A key without a sound file is skipped silently, so callers need no check of their own.
void playSound(const std::string& key, double volume) {
    auto sound = Paths::sound(key);
    if (sound && flixel::FlxG::sound) flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), volume);
}

// Reports false when there is no controller or no current animation. A sprite that never started
// an animation therefore never counts as finished, and updateLimo would leave it in the particle
// group.
bool animFinished(const flixel::FlxSprite& sprite) {
    auto anim = sprite.animation ? sprite.animation->curAnim() : nullptr;
    return anim && anim->finished;
}

// A nominal frame when the engine reports none, so a speed never divides by zero.
double frameTime() { return flixel::FlxG::elapsed > 0 ? flixel::FlxG::elapsed : 1.0 / 60; }

}  // namespace

// [SECTION] the beat and the frame
void PlayState::stageBeatHit() {
    auto& random = *flixel::FlxG::random;
    const bool lq = ClientPrefs::lowQuality;
    if (curStage == "spooky") {
        // The roll is made on each beat, even inside the gap. After a strike on beat 40 with an
        // offset of 12, beat 53 is the first that can strike again.
        if (random.randBool(10) && curBeat > lightningStrikeBeat + lightningOffset) lightningStrikeShit();
    } else if (curStage == "philly") {
        // Counts beats between trains and stands still while one is passing.
        if (!trainMoving) ++trainCooldown;
        if (curBeat % 4 == 0 && !phillyLightsColors.empty() && phillyWindow) {
            // Excluding the current index guarantees a visible change: five colours leave four to
            // choose from.
            curLight = random.randInt(0, static_cast<std::int32_t>(phillyLightsColors.size()) - 1, {curLight});
            phillyWindow->color = phillyLightsColors[static_cast<std::size_t>(curLight)];
            // Full brightness on the beat; stageUpdate fades it from there.
            phillyWindow->alpha = 1;
        }
        // Can start on beats 4, 12, 20 and so on, with a 30 percent chance. The new cooldown lies
        // between -4 and 0, so after the train has gone it takes 13 to 9 counted beats to get
        // above 8 again.
        if (curBeat % 8 == 4 && random.randBool(30) && !trainMoving && trainCooldown > 8) {
            trainCooldown = random.randInt(-4, 0);
            trainStart();
        }
    } else if (curStage == "limo") {
        if (!lq && grpLimoDancers)
            for (const auto& dancer : grpLimoDancers->members)
                if (dancer) dancer->dance();
        // fastCarCanDrive stays false from the start of a pass until resetFastCar, so passes
        // cannot overlap.
        if (random.randBool(10) && fastCarCanDrive) fastCarDrive();
    } else if (curStage == "mall") {
        if (!lq && upperBoppers) upperBoppers->dance(true);
        if (heyTimer <= 0 && bottomBoppers) bottomBoppers->dance(true);
        if (santa) santa->dance(true);
    } else if (curStage == "school") {
        if (!lq && bgGirls) bgGirls->dance();
    } else if (curStage == "tank") {
        if (!lq) {
            if (tankWatchtower) tankWatchtower->dance();
            if (foregroundSprites)
                for (const auto& sprite : foregroundSprites->members)
                    if (sprite) sprite->dance();
        }
    }
}

void PlayState::stageUpdate(double elapsed) {
    const bool lq = ClientPrefs::lowQuality;
    if (curStage == "philly") {
        if (trainMoving) {
            trainFrameTiming += elapsed;
            // At most one step per frame, and the surplus time is dropped. At 60 frames per second
            // the limit of about 0.0417 is reached on the third frame, giving 20 steps a second.
            if (trainFrameTiming >= 1.0 / 24) {
                updateTrainPos();
                trainFrameTiming = 0;
            }
        }
        // The fade rate grows with the beat length. With a crochet of 500 the alpha loses 0.75 per
        // second, so the window is dark after about 1.3 seconds, before the next change two
        // seconds on.
        if (phillyWindow) phillyWindow->alpha -= (Conductor::crochet / 1000) * flixel::FlxG::elapsed * 1.5;
    } else if (curStage == "limo") {
        if (!lq) updateLimo(elapsed);
    } else if (curStage == "mall") {
        if (heyTimer > 0) {
            heyTimer -= elapsed;
            // The crowd goes back to dancing the moment the timer runs out, without waiting for a
            // beat.
            if (heyTimer <= 0) {
                if (bottomBoppers) bottomBoppers->dance(true);
                heyTimer = 0;
            }
        }
    } else if (curStage == "schoolEvil") {
        // The animation plays once, so the ghouls vanish after its last frame and not on a frozen
        // picture.
        if (!lq && bgGhouls && animFinished(*bgGhouls)) bgGhouls->visible = false;
    } else if (curStage == "tank") {
        moveTank(elapsed);
    }
}

// [SECTION] spooky
void PlayState::lightningStrikeShit() {
    auto& random = *flixel::FlxG::random;
    playSound("thunder_" + std::to_string(random.randInt(1, 2)), 1);
    if (!ClientPrefs::lowQuality && halloweenBG) halloweenBG->animation->play("halloweem bg lightning strike");
    // Both values feed the check in stageBeatHit: the next strike must come more than 8 to 24
    // beats after this one.
    lightningStrikeBeat = curBeat;
    lightningOffset = random.randInt(8, 24);
    // Characters without a "scared" animation carry on with what they were playing.
    if (boyfriend && boyfriend->animation->exists("scared")) boyfriend->playAnim("scared", true);
    if (gf && gf->animation->exists("scared")) gf->playAnim("scared", true);
    if (ClientPrefs::camZooms) {
        auto cam = flixel::FlxG::camera();
        cam->zoom += 0.015;
        if (camHUD) camHUD->zoom += 0.03;
        // The zoom is eased back here only while camZooming is off, over half a second: the main
        // camera to defaultCamZoom, the HUD to 1.
        if (!camZooming) {
            flixel::FlxTween::tween(rt::Value(cam), flixel::TweenTargets{{"zoom", defaultCamZoom}}, 0.5);
            if (camHUD) flixel::FlxTween::tween(rt::Value(camHUD), flixel::TweenTargets{{"zoom", 1}}, 0.5);
        }
    }
    if (ClientPrefs::flashing && halloweenWhite) {
        // The flash jumps to 0.4 and climbs to 0.5 within 0.075 seconds. The fade starts at 0.15,
        // after that climb has ended, so the two tweens never pull at the alpha together; at 0.4
        // seconds it is gone.
        halloweenWhite->alpha = 0.4;
        flixel::FlxTween::tween(rt::Value(halloweenWhite), flixel::TweenTargets{{"alpha", 0.5}}, 0.075);
        flixel::TweenOptions later;
        later.startDelay = 0.15;
        flixel::FlxTween::tween(rt::Value(halloweenWhite), flixel::TweenTargets{{"alpha", 0}}, 0.25, later);
    }
}

// [SECTION] philly
void PlayState::trainStart() {
    // Lets stageUpdate call updateTrainPos. The train itself stays put until the sound is far
    // enough along.
    trainMoving = true;
    if (trainSound && !trainSound->getPlaying()) trainSound->play(true);
}

// Moves the train by one step. Its cars are faked by sending the same image back to the right each
// time it has gone far enough left.
void PlayState::updateTrainPos() {
    // The position is in milliseconds, so the train shows up 4.7 seconds into its sound.
    if (trainSound && trainSound->getTime() >= 4700) {
        startedMoving = true;
        if (gf) {
            gf->playAnim("hairBlow");
            gf->specialAnim = true;
        }
    }
    if (!phillyTrain) return;
    if (startedMoving) {
        phillyTrain->x -= 400;
        // From 1480 the ninth step reaches -2120, so x goes back to -1150 and one car is counted
        // off. After that, three steps bring each further car.
        if (phillyTrain->x < -2000 && !trainFinishing) {
            phillyTrain->x = -1150;
            --trainCars;
            if (trainCars <= 0) trainFinishing = true;
        }
        // With the last car counted the train is no longer sent back. Eight more steps take it
        // from -1150 to -4350, where trainReset ends the pass.
        if (phillyTrain->x < -4000 && trainFinishing) trainReset();
    }
}

void PlayState::trainReset() {
    if (gf) {
        gf->danced = false;
        gf->playAnim("hairFall");
        gf->specialAnim = true;
    }
    if (phillyTrain) phillyTrain->x = flixel::FlxG::width + 200;
    // Lets trainCooldown count again in stageBeatHit, and the fields below ready the next pass.
    trainMoving = false;
    trainCars = 8;
    trainFinishing = false;
    startedMoving = false;
}

// [SECTION] limo
void PlayState::fastCarDrive() {
    if (!fastCar) return;
    auto& random = *flixel::FlxG::random;
    playSound("carPass" + std::to_string(random.randInt(0, 1)), 0.7);
    // Dividing by the frame time makes the car cover 510 to 660 pixels per frame at any steady
    // frame rate. At 60 frames per second a draw of 200 means 36000 pixels per second.
    fastCar->velocity->x = (random.randInt(170, 220) / frameTime()) * 3;
    fastCarCanDrive = false;
    // The timer may fire after the state is gone; a weak reference avoids keeping the state alive
    // and lets the callback do nothing then.
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    carTimer = std::make_shared<flixel::FlxTimer>();
    carTimer->start(2, [self](flixel::FlxTimer&) {
        if (auto s = self.lock()) {
            s->resetFastCar();
            s->carTimer = nullptr;
        }
    });
}

void PlayState::resetFastCar() {
    if (!fastCar) return;
    // Far enough left to be out of sight, with a new random height for the next pass.
    fastCar->x = -12600;
    fastCar->y = flixel::FlxG::random->randInt(140, 250);
    fastCar->velocity->x = 0;
    fastCarCanDrive = true;
}

void PlayState::killHenchmen() {
    // A run in progress blocks a second one until updateLimo returns the state to 0.
    if (ClientPrefs::lowQuality || !ClientPrefs::violence || curStage != "limo" || limoKillingState >= 1) return;
    if (!limoMetalPole || !limoLight || !limoCorpse || !limoCorpseTwo) return;
    limoMetalPole->x = -400;
    limoMetalPole->visible = true;
    limoLight->visible = true;
    limoCorpse->visible = false;
    limoCorpseTwo->visible = false;
    // From here updateLimo carries the scene through states 1 to 4 and back to 0.
    limoKillingState = 1;

    ++Achievements::henchmenDeath;
    auto save = flixel::FlxG::save;
    // The count goes into the save data at once, but is flushed here only when no award starts.
    if (save && save->data) save->data->set("henchmenDeath", Achievements::henchmenDeath);
    const std::string award = checkForAchievement({"roadkill_enthusiast"});
    if (!award.empty()) startAchievement(award);
    else if (save) save->flush();
}

// Used when the stage is built and again when the pole has left the screen. Props that were not
// made are passed over.
void PlayState::resetLimoKill() {
    if (curStage != "limo") return;
    for (const auto& prop : {limoMetalPole, limoLight, limoCorpse, limoCorpseTwo})
        if (prop) {
            prop->x = -500;
            prop->visible = false;
        }
}

void PlayState::updateLimo(double elapsed) {
    if (grpLimoParticles) {
        // The index advances only if nothing was removed, because removal closes the gap and the
        // next particle slides into place i. The local copy keeps the particle alive until destroy
        // has run.
        for (std::size_t i = 0; i < grpLimoParticles->members.size();) {
            auto particle = grpLimoParticles->members[i];
            if (particle && animFinished(*particle)) {
                particle->kill();
                grpLimoParticles->remove(particle, true);
                particle->destroy();
            } else {
                ++i;
            }
        }
    }
    if (!bgLimo) return;
    const double width = flixel::FlxG::width;
    switch (limoKillingState) {
        case 1: {
            if (!limoMetalPole || !limoLight || !limoCorpse || !limoCorpseTwo) break;
            // The pole leads and the rest hang behind it: the light by 180 pixels, the first
            // corpse by 230, the second by 145.
            limoMetalPole->x += 5000 * elapsed;
            limoLight->x = limoMetalPole->x - 180;
            limoCorpse->x = limoLight->x - 50;
            limoCorpseTwo->x = limoLight->x + 35;
            if (grpLimoDancers) {
                auto& dancers = grpLimoDancers->members;
                for (std::size_t i = 0; i < dancers.size(); ++i) {
                    auto dancer = dancers[i];
                    // Dancer i is hit once the light passes its built position, for example 910
                    // for i 2. The width test skips those already hit, since they are moved two
                    // screen widths to the right below.
                    if (!dancer || !(dancer->x < width * 1.5) || !(limoLight->x > 370.0 * i + 170)) continue;
                    switch (i) {
                        case 0:
                        case 3: {
                            if (i == 0) playSound("dancerdeath", 0.5);
                            // Selects the animation set by name: dancer 0 gets "hench leg spin
                            // PINK", dancer 3 "hench leg spin 2 PINK".
                            const std::string s = i == 3 ? " 2 " : " ";
                            const double x = dancer->x, y = dancer->y;
                            const auto piece = [this](const std::string& image, double px, double py,
                                                      const std::string& anim) {
                                auto list = std::make_shared<rt::Array>();
                                list->push_back(rt::Value(anim));
                                auto sprite = std::make_shared<BGSprite>(image, px, py, 0.4, 0.4, list, false);
                                grpLimoParticles->add(sprite);
                                return sprite;
                            };
                            if (grpLimoParticles) {
                                piece("gore/noooooo", x + 200, y, "hench leg spin" + s + "PINK");
                                piece("gore/noooooo", x + 160, y + 200, "hench arm spin" + s + "PINK");
                                piece("gore/noooooo", x, y + 50, "hench head spin" + s + "PINK");
                                auto blood = piece("gore/stupidBlood", x - 110, y + 20, "blood");
                                blood->flipX = true;
                                blood->angle = -57.5;
                            }
                            break;
                        }
                        // Dancers 1 and 2 leave no loose pieces; a corpse already travelling with
                        // the pole is shown instead.
                        case 1: limoCorpse->visible = true; break;
                        case 2: limoCorpseTwo->visible = true; break;
                        default: break;
                    }
                    dancer->x += width * 2;
                }
            }
            if (limoMetalPole->x > width * 2) {
                resetLimoKill();
                limoSpeed = 800;
                limoKillingState = 2;
            }
            break;
        }
        case 2:
            // A positive speed moves the limo left. Starting at 800, it slides about 80 pixels
            // left for 0.2 seconds, then turns and races off to the right.
            limoSpeed -= 4000 * elapsed;
            bgLimo->x -= limoSpeed * elapsed;
            if (bgLimo->x > width * 1.5) {
                limoSpeed = 3000;
                limoKillingState = 3;
            }
            break;
        case 3:
            // The limo comes back from the right, slowing from 3000 but never below 1000, until it
            // overshoots its resting place at -150.
            limoSpeed = std::max(1000.0, limoSpeed - 2000 * elapsed);
            bgLimo->x -= limoSpeed * elapsed;
            if (bgLimo->x < -275) {
                limoKillingState = 4;
                limoSpeed = 800;
            }
            break;
        case 4:
            // Closes a share of the remaining gap each frame: at 60 frames per second 15 percent,
            // so -275 becomes -256.25. The clamp stops a long frame from overshooting.
            bgLimo->x = bgLimo->x + (-150 - bgLimo->x) * std::clamp(elapsed * 9, 0.0, 1.0);
            // Easing never quite arrives, so the limo snaps into place once x rounds to -150, and
            // killHenchmen may run again.
            if (std::floor(bgLimo->x + 0.5) == -150) {
                bgLimo->x = -150;
                limoKillingState = 0;
            }
            break;
        default: break;
    }
    // From state 3 on the dancers ride with the limo, which also brings back those moved away in
    // state 1. With the limo at 500, dancer 2 stands at 1520.
    if (limoKillingState >= 3 && grpLimoDancers) {
        auto& dancers = grpLimoDancers->members;
        for (std::size_t i = 0; i < dancers.size(); ++i)
            if (dancers[i]) dancers[i]->x = 370.0 * i + bgLimo->x + 280;
    }
}

// [SECTION] tank
void PlayState::moveTank(double elapsed) {
    if (inCutscene || !tankGround) return;
    // The angle is in degrees and keeps growing; the sine and cosine below make it repeat.
    tankAngle += elapsed * tankSpeed;
    // The tank follows an ellipse centred on tankX and 1300. At tankAngle 90 this is 270 degrees,
    // the highest point: x equals tankX, y is 200 and the tank leans by 15.
    const double a = (tankAngle + 180) * std::numbers::pi / 180;
    tankGround->angle = tankAngle - 90 + 15;
    tankGround->x = tankX + 1500 * std::cos(a);
    tankGround->y = 1300 + 1100 * std::sin(a);
}
