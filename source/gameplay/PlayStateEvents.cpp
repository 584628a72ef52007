// The built-in chart events of the gameplay screen: how far ahead an event fires, what it
// prepares when the chart is read, the firing of due events in list order, and each event's
// action, every one followed by the scripts' "onEvent".
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/util/FlxColor.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/objects/BGSprite.h"
#include "source/objects/BackgroundGirls.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/HealthIcon.h"
#include "source/shell/Paths.h"
#include "source/objects/PhillyGlow.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/TunekoLua.h"

namespace {

// A value that is not text reads as an empty string, so the event code below can work on strings
// throughout.
std::string textOf(const rt::Value& v) { return v.isString() ? v.asString() : std::string(); }

// The number a value's text starts with; [fallback] when it has none.
double numberOr(const std::string& text, double fallback) {
    const double n = rt::str::parseFloat(text);
    return std::isnan(n) ? fallback : n;
}

// Like numberOr, but for whole numbers: text that does not parse gives the fallback.
std::int32_t intOr(const std::string& text, std::int32_t fallback) {
    return rt::str::parseInt(text).value_or(fallback);
}

std::string trimLower(const std::string& text) { return rt::str::toLower(rt::str::trim(text)); }

// The kind of character a "Change Character" value names: 0 player, 1 opponent, 2 background,
// anything else none.
std::int32_t changeKind(const std::string& value) {
    // Case and outer spaces do not matter, so " Dad " gives 1. Names not listed here, "bf" among
    // them, do not parse as numbers and fall to 0, the player, while "5" stays 5 and matches no
    // kind.
    const std::string v = trimLower(value);
    if (v == "gf" || v == "girlfriend") return 2;
    if (v == "dad" || v == "opponent") return 1;
    return intOr(v, 0);
}

std::int32_t colorAt(const std::vector<std::int32_t>& colors, std::int32_t index) {
    // An index outside the list gives 0 instead of reading past the end. That covers the -1
    // phillyGlowEvent stores when the lights go off.
    return index >= 0 && index < static_cast<std::int32_t>(colors.size()) ? colors[static_cast<std::size_t>(index)] : 0;
}

// Too faint to see, yet not zero: 0.00001 of 255 is about 0.003. Characters that have been swapped
// out are parked at this alpha.
constexpr double kHiddenAlpha = 0.00001;

}  // namespace

// [SECTION] queueing
double PlayState::eventNoteEarlyTrigger(const std::shared_ptr<EventNote>& event) {
    const std::string name = event ? textOf(event->event) : std::string();
    const rt::Value answer = callOnLuas("eventEarlyTrigger", {rt::Value(name)});
    // Scripts are asked first. An answer of 0 counts as no answer, so a script cannot use it to
    // cancel the built-in lead of 280, which would make an event at 10000 due at 9720.
    if (answer.isNumber() && answer.toFloat() != 0) return answer.toFloat();
    return name == "Kill Henchmen" ? 280 : 0;
}

// Does the slow work while the chart is read, so that firing the event later only has to switch
// things on. The action code copes with props that were never built.
void PlayState::eventPushed(const std::shared_ptr<EventNote>& event) {
    if (!event) return;
    const std::string name = textOf(event->event);
    if (name == "Change Character") {
        const std::int32_t kind = changeKind(textOf(event->value1));
        // Loading the character now spares a load in the middle of the song. A kind outside 0 to 2
        // has no character list, so it is skipped.
        if (kind >= 0 && kind <= 2) addCharacterToList(textOf(event->value2), kind);
    } else if (name == "Dadbattle Spotlight") {
        buildSpotlight();
    } else if (name == "Philly Glow") {
        buildPhillyGlow();
    }
    // Records which event names the chart uses. A name that comes up again just sets the same
    // entry.
    if (eventPushedMap && event->event.isString()) eventPushedMap->set(name, true);
}

void PlayState::buildSpotlight() {
    // The smoke only exists on the stage that makes its group; elsewhere the event has no props.
    if (!dadbattleSmokes) return;
    using flixel::FlxG;
    // The props are created hidden and added in drawing order: the dark sheet first, the light
    // over it and the smoke on top. spotlightEvent shows them later.
    dadbattleBlack = std::make_shared<BGSprite>("", -800, -400, 0, 0);
    dadbattleBlack->makeGraphic(static_cast<int>(FlxG::width * 2), static_cast<int>(FlxG::height * 2),
                                static_cast<std::int32_t>(0xFF000000u));
    dadbattleBlack->alpha = 0.25;
    dadbattleBlack->visible = false;
    add(dadbattleBlack);

    dadbattleLight = std::make_shared<BGSprite>("spotlight", 400, -400);
    dadbattleLight->alpha = 0.375;
    dadbattleLight->blend = backend::BlendMode::Add;
    dadbattleLight->visible = false;

    dadbattleSmokes->alpha = 0.7;
    dadbattleSmokes->blend = backend::BlendMode::Add;
    dadbattleSmokes->visible = false;
    add(dadbattleLight);
    add(dadbattleSmokes);

    auto& random = *FlxG::random;
    // One cloud starts at each side and drifts inwards: the left one from -1350 at a speed of 15
    // to 22, the right one from 1750 at a negative speed and mirrored.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? -1350 : 1750;
        auto smoke = std::make_shared<BGSprite>("smoke", x, 660 + random.randFloat(-20, 20), 1.2, 1.05);
        smoke->setGraphicSize(static_cast<int>(smoke->width * random.randFloat(1.1, 1.22)));
        // The hitbox has to be refreshed after the resize, or it would keep the size of the
        // unscaled image.
        smoke->updateHitbox();
        // Velocity is applied during update, which a group runs only for active members, so the
        // cloud would stand still without this.
        smoke->active = true;
        const double speed = random.randFloat(15, 22);
        smoke->velocity->x = side == 0 ? speed : -speed;
        smoke->flipX = side == 1;
        dadbattleSmokes->add(smoke);
    }
}

void PlayState::buildPhillyGlow() {
    // The glow sits beneath the street and copies the window: without them it has no place.
    if (!phillyStreet || !phillyWindow) return;
    using flixel::FlxG;
    blammedLightsBlack = std::make_shared<flixel::FlxSprite>(FlxG::width * -0.5, FlxG::height * -0.5);
    blammedLightsBlack->makeGraphic(static_cast<int>(FlxG::width * 2), static_cast<int>(FlxG::height * 2),
                                    static_cast<std::int32_t>(0xFF000000u));
    blammedLightsBlack->visible = false;
    // The layers depend on the order of these inserts. With the street at index 5, black takes 5,
    // the window goes in at 6, the gradient takes 6 and pushes it to 7, and the particles take 7.
    // The result is black 5, gradient 6, particles 7, window 8, street 9.
    insert(indexOfBasic(phillyStreet), blammedLightsBlack);

    // A second window laid over the stage's own at the same position, so it can be lit and
    // coloured without touching the original.
    phillyWindowEvent = std::make_shared<BGSprite>("philly/window", phillyWindow->x, phillyWindow->y, 0.3, 0.3);
    phillyWindowEvent->setGraphicSize(static_cast<int>(phillyWindowEvent->width * 0.85));
    phillyWindowEvent->updateHitbox();
    phillyWindowEvent->visible = false;
    insert(indexOfBasic(blammedLightsBlack) + 1, phillyWindowEvent);

    phillyGlowGradient = std::make_shared<PhillyGlowGradient>(-400, 225);
    phillyGlowGradient->visible = false;
    insert(indexOfBasic(blammedLightsBlack) + 1, phillyGlowGradient);
    // With flashing lights turned off in the options, the gradient aims for a weaker glow.
    if (!ClientPrefs::flashing) phillyGlowGradient->intendedAlpha = 0.7;

    if (precacheList) precacheList->set("philly/particle", "image");
    phillyGlowParticles = std::make_shared<flixel::FlxTypedGroup<PhillyGlowParticle>>();
    phillyGlowParticles->visible = false;
    insert(indexOfBasic(phillyGlowGradient) + 1, phillyGlowParticles);
}

// [SECTION] firing
void PlayState::checkEventNote() {
    while (!eventNotes.empty()) {
        // Copied, not referenced: the erase below would otherwise destroy the event before its
        // values are read.
        const auto event = eventNotes.front();
        if (event && Conductor::songPosition < event->strumTime) break;
        // The list can change under an event's scripts; take this one out before running it.
        eventNotes.erase(eventNotes.begin());
        if (event) triggerEventNote(textOf(event->event), textOf(event->value1), textOf(event->value2));
    }
}

// Chooses the action by exact event name and then tells the scripts. A name without a branch here
// still reaches "onEvent", which is how chart events handled purely by scripts work.
void PlayState::triggerEventNote(const std::string& eventName, const std::string& value1, const std::string& value2) {
    using flixel::FlxG;
    if (eventName == "Hey!") {
        const std::string who = trimLower(value1);
        // Text that names neither side leaves both flags false, so an empty value makes both
        // characters cheer.
        const bool gfOnly = who == "1" || who == "gf" || who == "girlfriend";
        const bool bfOnly = who == "0" || who == "bf" || who == "boyfriend";
        double time = numberOr(value2, 0.6);
        // Zero and negative times fall back as well, so "0" holds the pose for 0.6 just as an
        // empty value does.
        if (!(time > 0)) time = 0.6;
        const auto cheer = [time](Character& c, const char* anim) {
            c.playAnim(anim, true);
            c.specialAnim = true;
            c.heyTimer = time;
        };
        if (!bfOnly) {
            // When the opponent is itself a "gf" character, it cheers in place of the background
            // one.
            if (dad && rt::str::startsWith(dad->curCharacter, "gf")) cheer(*dad, "cheer");
            else if (gf) cheer(*gf, "cheer");
            if (curStage == "mall" && bottomBoppers) {
                bottomBoppers->animation->play("hey", true);
                heyTimer = time;
            }
        }
        if (!gfOnly && boyfriend) cheer(*boyfriend, "hey");
    } else if (eventName == "Set GF Speed") {
        const std::int32_t speed = intOr(value1, 1);
        // Kept at 1 or more, so "0" and "-3" both give 1.
        gfSpeed = speed < 1 ? 1 : speed;
    } else if (eventName == "Philly Glow") {
        phillyGlowEvent(intOr(value1, 0));
    } else if (eventName == "Kill Henchmen") {
        killHenchmen();
    } else if (eventName == "Add Camera Zoom") {
        // The limit is tested before the step is added, so a zoom of 1.34 still grows to 1.355 and
        // only the next event is ignored. The HUD step hangs on the main camera's zoom too, not on
        // its own.
        if (ClientPrefs::camZooms && FlxG::camera()->zoom < 1.35) {
            FlxG::camera()->zoom += numberOr(value1, 0.015);
            if (camHUD) camHUD->zoom += numberOr(value2, 0.03);
        }
    } else if (eventName == "BG Freaks Expression") {
        if (bgGirls) bgGirls->swapDanceType();
    } else if (eventName == "Trigger BG Ghouls") {
        if (curStage == "schoolEvil" && !ClientPrefs::lowQuality && bgGhouls) {
            bgGhouls->dance(true);
            bgGhouls->visible = true;
        }
    } else if (eventName == "Play Animation" || eventName == "Alt Idle Animation") {
        const bool play = eventName == "Play Animation";
        // The two events carry their values the other way round: "Play Animation" has the
        // animation first and the target second, while "Alt Idle Animation" has the target first
        // and the suffix second.
        const std::string who = trimLower(play ? value2 : value1);
        std::shared_ptr<Character> target;
        if (who == "bf" || who == "boyfriend") target = boyfriend;
        else if (who == "gf" || who == "girlfriend") target = gf;
        else {
            const std::int32_t n = intOr(who, 0);
            // Numbers work as well as names, with 1 for the player and 2 for the background
            // character. Whatever else is given, including empty text, means the opponent.
            target = n == 1 ? std::shared_ptr<Character>(boyfriend) : n == 2 ? gf : dad;
        }
        if (target && play) {
            target->playAnim(value1, true);
            target->specialAnim = true;
        } else if (target) {
            target->idleSuffix = value2;
            // The idle setup is worked out again right after the suffix changes, so it matches the
            // new set of animations.
            target->recalculateDanceIdle();
        }
    } else if (eventName == "Camera Follow Pos") {
        if (camFollow) {
            const double x = rt::str::parseFloat(value1);
            const double y = rt::str::parseFloat(value2);
            // Two values without numbers release the camera. One number is enough to hold it, the
            // other axis then being 0: "300" with an empty second value pins it to 300, 0.
            isCameraOnForcedPos = false;
            if (!std::isnan(x) || !std::isnan(y)) {
                camFollow->x = std::isnan(x) ? 0 : x;
                camFollow->y = std::isnan(y) ? 0 : y;
                isCameraOnForcedPos = true;
            }
        }
    } else if (eventName == "Screen Shake") {
        // The first value shakes the game camera and the second the HUD, each written as duration,
        // then intensity. "0.5, 0.01" shakes for half a second at 0.01, and a missing or
        // unreadable part counts as 0, which means no shake.
        const std::string values[2] = {value1, value2};
        const flixel::FlxCameraRef cams[2] = {camGame, camHUD};
        for (int i = 0; i < 2; ++i) {
            const auto parts = rt::str::split(values[i], ",");
            const double duration = parts.empty() ? 0 : numberOr(rt::str::trim(parts[0]), 0);
            const double intensity = parts.size() < 2 ? 0 : numberOr(rt::str::trim(parts[1]), 0);
            if (duration > 0 && intensity != 0 && cams[i]) cams[i]->shake(intensity, duration);
        }
    } else if (eventName == "Change Character") {
        changeCharacterEvent(changeKind(value1), value2);
    } else if (eventName == "Change Scroll Speed") {
        // A constant scroll speed ignores the event entirely, scripts included.
        if (songSpeedType == "constant") return;
        const double factor = numberOr(value1, 1);
        const double duration = numberOr(value2, 0);
        const double modifier = ClientPrefs::getGameplaySetting("scrollspeed", rt::Value(1)).toFloat();
        // The factor applies to the chart's own speed, not to the current one, so repeated events
        // do not pile up. A chart speed of 2.4 with a setting of 1 and a factor of 1.5 gives 3.6
        // each time.
        const double target = SONG->get("speed").toFloat() * modifier * factor;
        if (duration <= 0) {
            set_songSpeed(target);
        } else {
            std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
            flixel::TweenOptions options;
            options.onComplete = [self](flixel::FlxTween&) {
                if (auto s = self.lock()) s->songSpeedTween = nullptr;
            };
            // Dividing by the playback rate keeps the change in step with the music: 2 seconds at
            // double rate take 1. The tween is kept in a field so that an overlay can freeze it,
            // and the weak reference lets the screen go while it runs.
            songSpeedTween = flixel::FlxTween::num(songSpeed, target, duration / playbackRate, options, [self](double v) {
                if (auto s = self.lock()) s->set_songSpeed(v);
            });
        }
    } else if (eventName == "Set Property") {
        // A dotted path such as "boyfriend.alpha" is followed to the object that owns the last
        // part, and that part is then set. A plain name is set on this screen itself. The new
        // value is handed over as text in both cases.
        const auto parts = rt::str::split(value1, ".");
        if (parts.size() > 1) {
            const rt::Value object = TunekoLua::getPropertyLoopThingWhatever(parts, true, true);
            TunekoLua::setVarInArray(object, parts.back(), rt::Value(value2));
        } else {
            TunekoLua::setVarInArray(rt::Value(shared_from_this()), value1, rt::Value(value2));
        }
    } else if (eventName == "Dadbattle Spotlight") {
        spotlightEvent(intOr(value1, 0));
    }
    callOnLuas("onEvent", {rt::Value(eventName), rt::Value(value1), rt::Value(value2)});
}

// [SECTION] the larger actions
void PlayState::changeCharacterEvent(std::int32_t kind, const std::string& name) {
    switch (kind) {
        case 0:
            if (boyfriend && boyfriend->curCharacter != name) {
                // Covers names that eventPushed did not prepare, such as those from an event fired
                // by a script. If the map still has no fitting character afterwards, the current
                // one stays.
                if (!boyfriendMap->has(name)) addCharacterToList(name, 0);
                auto next = boyfriendMap->get(name).asObjectOf<Boyfriend>();
                if (next) {
                    // The alpha must be read before the old character is hidden, so that the
                    // newcomer takes over a half-faded look instead of the hidden value.
                    const double alpha = boyfriend->alpha;
                    boyfriend->alpha = kHiddenAlpha;
                    boyfriend = next;
                    boyfriend->alpha = alpha;
                    if (iconP1) iconP1->changeIcon(boyfriend->healthIcon);
                }
            }
            // Sent even when nothing was swapped, so scripts hold the name of the character really
            // on stage.
            if (boyfriend) setOnLuas("boyfriendName", rt::Value(boyfriend->curCharacter));
            break;
        case 1:
            if (dad && dad->curCharacter != name) {
                if (!dadMap->has(name)) addCharacterToList(name, 1);
                auto next = dadMap->get(name).asObjectOf<Character>();
                if (next) {
                    // Must be taken before dad is replaced. An opponent that is a "gf" character
                    // hides the background one so she is not seen twice; changing from such an
                    // opponent to another brings her back.
                    const bool wasGf = rt::str::startsWith(dad->curCharacter, "gf");
                    const double alpha = dad->alpha;
                    dad->alpha = kHiddenAlpha;
                    dad = next;
                    if (!rt::str::startsWith(dad->curCharacter, "gf")) {
                        if (wasGf && gf) gf->visible = true;
                    } else if (gf) {
                        gf->visible = false;
                    }
                    dad->alpha = alpha;
                    if (iconP2) iconP2->changeIcon(dad->healthIcon);
                }
            }
            if (dad) setOnLuas("dadName", rt::Value(dad->curCharacter));
            break;
        case 2:
            // A stage without a background character stays that way: the event replaces one but
            // does not create one.
            if (gf) {
                if (gf->curCharacter != name) {
                    if (!gfMap->has(name)) addCharacterToList(name, 2);
                    auto next = gfMap->get(name).asObjectOf<Character>();
                    if (next) {
                        const double alpha = gf->alpha;
                        gf->alpha = kHiddenAlpha;
                        gf = next;
                        gf->alpha = alpha;
                    }
                }
                setOnLuas("gfName", rt::Value(gf->curCharacter));
            }
            break;
        default:
            break;
    }
    if (healthBar) {
        // Done after the switch whatever the kind, even one that matched no case. The colours are
        // a fixed red and green and do not depend on the new character.
        healthBar->createFilledBar(static_cast<std::int32_t>(0xFFFF0000u), static_cast<std::int32_t>(0xFF66FF33u));
        healthBar->updateBar();
    }
}

// Mode 1 switches the scene on, 2 and 3 only move the light, and other values switch it off. The
// zoom is raised by 0.12 in mode 1 alone and lowered by the same step when switching off, so on
// and off balance when they come in pairs.
void PlayState::spotlightEvent(std::int32_t mode) {
    // A script can fire the event on a stage where the chart never built the props.
    if (!dadbattleBlack || !dadbattleLight || !dadbattleSmokes) return;
    if (mode >= 1 && mode <= 3) {
        if (mode == 1) {
            dadbattleBlack->visible = dadbattleLight->visible = dadbattleSmokes->visible = true;
            defaultCamZoom += 0.12;
        }
        // Mode 3 lights the player, while 1 and 2 light the opponent.
        std::shared_ptr<Character> who = mode > 2 ? std::shared_ptr<Character>(boyfriend) : dad;
        // The light goes dark for 0.12 seconds as it jumps to its new place, then returns to the
        // 0.375 it was built with.
        dadbattleLight->alpha = 0;
        std::weak_ptr<BGSprite> light = dadbattleLight;
        std::make_shared<flixel::FlxTimer>()->start(0.12, [light](flixel::FlxTimer&) {
            if (auto l = light.lock()) l->alpha = 0.375;
        });
        if (who) {
            // Centres the light on the character and puts its lower edge 50 below the feet. With a
            // midpoint of 500 and a light 300 wide, x is 350. A character at y 100 and 400 tall
            // with a light 600 tall gives y -50, so the edge is at 550.
            dadbattleLight->setPosition(who->getGraphicMidpoint()->x - dadbattleLight->width / 2,
                                        who->y + who->height - dadbattleLight->height + 50);
        }
    } else {
        dadbattleBlack->visible = dadbattleLight->visible = false;
        defaultCamZoom -= 0.12;
        std::weak_ptr<flixel::FlxSpriteGroup> smokes = dadbattleSmokes;
        flixel::TweenOptions options;
        // The smoke fades for a second before it is hidden, whereas the dark sheet and the light
        // vanish at once.
        options.onComplete = [smokes](flixel::FlxTween&) {
            if (auto s = smokes.lock()) s->visible = false;
        };
        flixel::FlxTween::tween(rt::Value(dadbattleSmokes), flixel::TweenTargets{{"alpha", 0}}, 1, options);
    }
}

// Mode 0 puts the lights out, 1 picks a new colour and switches them on if needed, and 2 throws
// particles and makes the gradient bop. Other values do nothing.
void PlayState::phillyGlowEvent(std::int32_t mode) {
    using flixel::FlxG;
    // Without the props the chart builds, the lights have nothing to switch.
    if (!phillyGlowGradient || !blammedLightsBlack || !phillyWindowEvent || !phillyGlowParticles) return;
    const auto flash = [] {
        // With flashing turned off the flash is still shown, but at about half strength, since an
        // alpha of 0x80 is 128 of 255.
        FlxG::camera()->flash(ClientPrefs::flashing ? static_cast<std::int32_t>(0xFFFFFFFFu)
                                                    : static_cast<std::int32_t>(0x80FFFFFFu),
                              0.15, nullptr, true);
    };
    const auto zoomStep = [this] {
        if (!ClientPrefs::camZooms) return;
        FlxG::camera()->zoom += 0.5;
        if (camHUD) camHUD->zoom += 0.1;
    };
    std::vector<std::shared_ptr<Character>> chars{boyfriend, gf, dad};
    const auto tintAll = [&chars](std::int32_t color) {
        for (const auto& c : chars)
            if (c) c->color = color;
    };
    if (mode == 0) {
        // Switching off when already off must change nothing, or it would flash, zoom and reset
        // the characters' tint for no reason.
        if (!phillyGlowGradient->visible) return;
        flash();
        zoomStep();
        blammedLightsBlack->visible = phillyWindowEvent->visible = false;
        phillyGlowGradient->visible = phillyGlowParticles->visible = false;
        curLightEvent = -1;
        tintAll(static_cast<std::int32_t>(0xFFFFFFFFu));
        if (phillyStreet) phillyStreet->color = static_cast<std::int32_t>(0xFFFFFFFFu);
    } else if (mode == 1) {
        const std::int32_t count = static_cast<std::int32_t>(phillyLightsColors.size());
        // The current index is excluded, so the colour really changes: with five colours and index
        // 2 active, the pick is 0, 1, 3 or 4. After switching off the index is -1, which excludes
        // none of them.
        curLightEvent = FlxG::random->randInt(0, count - 1, {curLightEvent});
        const std::int32_t color = colorAt(phillyLightsColors, curLightEvent);
        // The first colour brings the full flash and zoom along with the props. Later ones give
        // only a tinted flash at an alpha of 64, about a quarter, and none at all with flashing
        // turned off.
        if (!phillyGlowGradient->visible) {
            flash();
            zoomStep();
            blammedLightsBlack->visible = true;
            blammedLightsBlack->alpha = 1;
            phillyWindowEvent->visible = phillyGlowGradient->visible = phillyGlowParticles->visible = true;
        } else if (ClientPrefs::flashing) {
            auto faint = flixel::FlxColor::fromInt(color);
            faint.setAlpha(64);
            FlxG::camera()->flash(faint.toInt(), 0.5, nullptr, true);
        }
        auto charColor = flixel::FlxColor::fromInt(color);
        // The characters get a paler shade than the scenery: a saturation of 0.8 becomes 0.6, or
        // 0.4 with flashing turned off.
        charColor.setSaturation(charColor.getSaturation() * (ClientPrefs::flashing ? 0.75 : 0.5));
        tintAll(charColor.toInt());
        // Particles already in flight are recoloured too, so the old colour does not linger beside
        // the new one.
        for (const auto& particle : phillyGlowParticles->members)
            if (particle && particle->alive) particle->color = color;
        phillyGlowGradient->color = color;
        phillyWindowEvent->color = color;
        auto street = flixel::FlxColor::fromInt(color);
        // Halving the brightness keeps the street darker than the glow behind it.
        street.setBrightness(street.getBrightness() * 0.5);
        if (phillyStreet) phillyStreet->color = street.toInt();
    } else if (mode == 2) {
        if (!ClientPrefs::lowQuality) {
            auto& random = *FlxG::random;
            const std::int32_t n = random.randInt(8, 12);
            // Spreads each of three rows over a width of 2000. With 10 per row the step is 200, so
            // x runs from -400 to 1400, each shifted by up to 40 either way, and every row starts
            // 40 lower than the last. That makes 24 to 36 particles per event.
            const double w = 2000.0 / n;
            const std::int32_t color = colorAt(phillyLightsColors, curLightEvent);
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < n; ++i) {
                    const double x = w * i - 400 + random.randFloat(-w / 5, w / 5);
                    const double y = phillyGlowGradient->originalY + 200 + random.randFloat(0, 125) + j * 40;
                    phillyGlowParticles->add(std::make_shared<PhillyGlowParticle>(x, y, color));
                }
        }
        // Outside the quality check, so the gradient still pulses when low quality leaves the
        // particles out.
        phillyGlowGradient->bop();
    }
}
