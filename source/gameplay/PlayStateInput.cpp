// Input and note hits on the gameplay screen: window key events become lane presses and
// releases, held lanes hit sustain pieces each frame, a press hits the earliest hittable note of
// its lane (and any stacked within 1 ms), and hits and misses move health, combo, counters,
// character and receptor animations, the vocals and the hooks. The opponent hits its own notes.
#include "source/gameplay/PlayState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/Note.h"
#include "source/gameplay/NoteHits.h"
#include "source/shell/Paths.h"
#include "source/input/StageKeys.h"
#include "source/objects/StrumNote.h"

namespace {

// Notes can be killed while a loop is still walking a copied list, so loops test this for each
// note as they reach it.
bool isLive(const std::shared_ptr<Note>& n) { return n && n->exists && n->alive; }

bool hasAnim(const Character& c, const std::string& name) { return c.animOffsets && c.animOffsets->has(name); }

// Empty when no animation is playing, which lets callers compare names without a null check.
std::string currentAnim(const flixel::FlxSprite& s) {
    auto anim = s.animation ? s.animation->curAnim() : nullptr;
    return anim ? anim->name : std::string();
}

void playSound(std::string_view key, double volume) {
    if (auto sound = Paths::sound(key))
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), volume);
}

// The receptor of [lane] in [group]; null when there is none.
std::shared_ptr<StrumNote> receptor(const std::shared_ptr<flixel::FlxTypedGroup<StrumNote>>& group, std::int32_t lane) {
    if (!group || lane < 0 || lane >= group->length()) return nullptr;
    return group->members[static_cast<std::size_t>(lane)];
}

}  // namespace

std::int32_t PlayState::getKeyFromEvent(std::int32_t keyCode) const { return stagekeys::laneOfKey(keysArray, keyCode); }

// Looks the control up by field name at run time, so a name in controlArray must match a field of
// the controls object.
bool PlayState::getControl(const std::string& name) const {
    auto input = controls();
    if (!input) return false;
    return rt::toBool(rt::getField(rt::Value(std::static_pointer_cast<rt::Object>(input)), name));
}

// One flag per entry of controlArray, in lane order. The suffix selects the state: "_P" for
// pressed this frame, "_R" for released.
std::vector<bool> PlayState::parseKeys(const std::string& suffix) const {
    std::vector<bool> out;
    out.reserve(controlArray.size());
    for (const std::string& control : controlArray) out.push_back(getControl(control + suffix));
    return out;
}

// Lanes outside strumsBlocked, negative ones included, count as not blocked.
bool PlayState::laneBlocked(std::int32_t lane) const {
    return lane >= 0 && static_cast<std::size_t>(lane) < strumsBlocked.size() && strumsBlocked[static_cast<std::size_t>(lane)];
}

// Reached from key events and, in controller mode, from keyShit. The JUST_PRESSED test drops
// repeats of a held key; controller mode bypasses it because the keyboard never saw that press.
void PlayState::onKeyPress(std::int32_t keyCode) {
    using flixel::FlxG;
    const std::int32_t lane = getKeyFromEvent(keyCode);
    const bool justPressed = FlxG::keys && FlxG::keys->checkStatus(keyCode, flixel::FlxInputState::JUST_PRESSED);
    if (cpuControlled || !startedCountdown || paused || lane < 0 || !(justPressed || ClientPrefs::controllerMode)) return;

    if (boyfriend && !boyfriend->stunned && generatedMusic && !endingSong) {
        // The press is judged against the music's own time, not the frame-advanced clock.
        const double lastTime = Conductor::songPosition;
        // Swapped only for the judging below and restored at the end of this block. An early
        // return in between would leave the shared clock on the music's time.
        if (FlxG::sound->music) Conductor::songPosition = FlxG::sound->music->getTime();

        bool canMiss = !ClientPrefs::ghostTapping;
        // Candidates are collected first and hit afterwards, because a hit removes notes from the
        // group and would disturb this loop. The shared pointers also keep each note alive while
        // it is being hit.
        std::vector<std::shared_ptr<Note>> candidates;
        if (notes) {
            for (const auto& n : notes->members) {
                if (!isLive(n) || !n->mustPress || !n->canBeHit || n->tooLate || n->wasGoodHit || n->isSustainNote ||
                    n->blockHit || laneBlocked(n->noteData))
                    continue;
                if (n->noteData == lane) candidates.push_back(n);
                canMiss = true;
            }
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const auto& a, const auto& b) { return sortHitNotes(a, b) < 0; });

        if (!candidates.empty()) {
            notehits::hitStacked(candidates, [this](const std::shared_ptr<Note>& n) { goodNoteHit(n); });
        } else {
            callOnLuas("onGhostTap", {rt::Value(lane)});
            if (canMiss) noteMissPress(lane);
        }
        // Recorded whether the press hit a note or not.
        if (static_cast<std::size_t>(lane) < keysPressed.size()) keysPressed[static_cast<std::size_t>(lane)] = true;
        Conductor::songPosition = lastTime;
    }

    // Runs after the hits: goodNoteHit may already have set "confirm" on this receptor, and the
    // name check keeps "pressed" from replacing it.
    auto spr = receptor(playerStrums, lane);
    if (!laneBlocked(lane) && spr && currentAnim(*spr) != "confirm") {
        spr->playAnim("pressed");
        spr->resetAnim = 0;
    }
    callOnLuas("onKeyPress", {rt::Value(lane)});
}

// Sends the receptor back to "static", which also ends a "confirm" left by a player's hit. Bot
// hits end by their timer instead, so this returns early for them.
void PlayState::onKeyRelease(std::int32_t keyCode) {
    const std::int32_t lane = getKeyFromEvent(keyCode);
    if (cpuControlled || !startedCountdown || paused || lane < 0) return;
    if (auto spr = receptor(playerStrums, lane)) {
        spr->playAnim("static");
        spr->resetAnim = 0;
    }
    callOnLuas("onKeyRelease", {rt::Value(lane)});
}

// Per-frame polling, in order: controller presses, sustain pieces under held lanes, the return to
// idle, then releases. Ordinary keyboard presses come through onKeyPress instead.
void PlayState::keyShit() {
    using flixel::FlxG;
    const std::vector<bool> held = parseKeys();
    const auto firstKey = [&](std::size_t lane) {
        return lane < keysArray.size() && !keysArray[lane].empty() ? keysArray[lane][0] : -1;
    };

    if (ClientPrefs::controllerMode) {
        // Controller presses replay through the lane's first bound key; a lane without one
        // maps to no lane and so cannot be pressed this way.
        const std::vector<bool> pressed = parseKeys("_P");
        for (std::size_t lane = 0; lane < pressed.size(); ++lane)
            if (pressed[lane] && !laneBlocked(static_cast<std::int32_t>(lane))) onKeyPress(firstKey(lane));
    }

    if (startedCountdown && boyfriend && !boyfriend->stunned && generatedMusic) {
        if (notes) {
            // A copy, because goodNoteHit can remove other notes from the group through noteMiss.
            const std::vector<std::shared_ptr<Note>> live = notes->members;
            for (const auto& n : live) {
                if (!isLive(n) || !n->isSustainNote || !n->mustPress || n->tooLate || n->wasGoodHit || n->blockHit ||
                    !n->canBeHit)
                    continue;
                // A negative noteData becomes a huge unsigned value here and fails the size check
                // below.
                const auto lane = static_cast<std::size_t>(n->noteData);
                if (lane < held.size() && held[lane] && !laneBlocked(n->noteData)) goodNoteHit(n);
            }
        }
        const bool anyHeld = std::find(held.begin(), held.end(), true) != held.end();
        if (anyHeld && !endingSong) {
            const std::string award = checkForAchievement({"oversinging"});
            if (!award.empty()) startAchievement(award);
        }
        // Returns the player from a finished singing pose to idle once no lane is held, or at once
        // when the song is ending. Miss poses are left alone.
        if (!anyHeld || endingSong) {
            const std::string anim = currentAnim(*boyfriend);
            const double pitch = FlxG::sound->music ? FlxG::sound->music->getPitch() : 1;
            // The wait scales with step length and shrinks as playback speeds up. With stepCrochet
            // 150, singDuration 4 and pitch 1 it is 0.0011 * 150 * 4 = 0.66; at pitch 2 it is
            // 0.33. Testing pitch first avoids dividing by zero.
            if (!anim.empty() && pitch > 0 &&
                boyfriend->holdTimer > (0.0011 / pitch) * Conductor::stepCrochet * boyfriend->singDuration &&
                rt::str::startsWith(anim, "sing") && !rt::str::endsWith(anim, "miss"))
                boyfriend->dance();
        }
    }

    const bool anyBlocked = std::find(strumsBlocked.begin(), strumsBlocked.end(), true) != strumsBlocked.end();
    if (ClientPrefs::controllerMode || anyBlocked) {
        const std::vector<bool> released = parseKeys("_R");
        // In a frame with at least one release, blocked lanes are released along with the lanes
        // let go, so their receptors return to "static".
        if (std::find(released.begin(), released.end(), true) != released.end())
            for (std::size_t lane = 0; lane < released.size(); ++lane)
                if (released[lane] || laneBlocked(static_cast<std::int32_t>(lane))) onKeyRelease(firstKey(lane));
    }
}

// Orders by priority first, then by time: a normal note at 1200 ms comes before a lowPriority one
// at 1100 ms. Equal notes give 0, which the caller's "< 0" test needs for a valid std::sort
// ordering.
std::int32_t PlayState::sortHitNotes(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
    if (a->lowPriority && !b->lowPriority) return 1;
    if (!a->lowPriority && b->lowPriority) return -1;
    if (a->strumTime < b->strumTime) return -1;
    if (b->strumTime < a->strumTime) return 1;
    return 0;
}

// Splices the note out, so later indices shift; don't call it while iterating notes->members
// directly. The argument must not refer to an element of that vector either, since the splice
// would change what it points to before destroy runs. Callers pass pointers from their own copies.
void PlayState::removeNote(const std::shared_ptr<Note>& n) {
    n->kill();
    if (notes) notes->remove(n, true);
    n->destroy();
}

// Has to be built before removeNote, while the note still has its index in the group. The index is
// -1 when there is no group.
rt::Array PlayState::noteHookArgs(const std::shared_ptr<Note>& n, std::int32_t lane) const {
    return {rt::Value(notes ? notes->indexOfBasic(n) : -1), rt::Value(lane), n->noteType.get(),
            rt::Value(n->isSustainNote)};
}

// Shared by player and bot hits. The wasGoodHit check makes a second call for the same note
// harmless, and the bot leaves alone notes marked to be ignored or to cause a miss.
void PlayState::goodNoteHit(const std::shared_ptr<Note>& n) {
    if (!n || n->wasGoodHit) return;
    if (cpuControlled && (n->ignoreNote || n->hitCausesMiss)) return;

    if (ClientPrefs::hitsoundVolume > 0 && !n->hitsoundDisabled) playSound("hitsound", ClientPrefs::hitsoundVolume);

    const std::string type = n->noteType.get().isString() ? n->noteType.get().asString() : std::string();
    // Such a note is scored entirely by noteMiss and returns before the combo, health gain and
    // goodNoteHit hook below. "hurt" is played after noteMiss so that it replaces the miss pose.
    if (n->hitCausesMiss) {
        noteMiss(n);
        if (!n->noteSplashDisabled && !n->isSustainNote) spawnNoteSplashOnNote(n);
        if (!n->noMissAnimation && type == "Hurt Note" && boyfriend && hasAnim(*boyfriend, "hurt")) {
            boyfriend->playAnim("hurt", true);
            boyfriend->specialAnim = true;
        }
        n->wasGoodHit = true;
        if (!n->isSustainNote) removeNote(n);
        return;
    }

    // Only note heads count for combo and rating; sustain pieces add health alone. The combo stops
    // at 9999.
    if (!n->isSustainNote) {
        combo = std::min(combo + 1, 9999);
        popUpScore(n);
    }
    health += n->hitHealth * healthGain;

    const auto lane = static_cast<std::int32_t>(std::lround(std::abs(static_cast<double>(n->noteData))));
    if (!n->noAnimation && lane >= 0 && static_cast<std::size_t>(lane) < singAnimations.size()) {
        const std::string anim = singAnimations[static_cast<std::size_t>(lane)] + n->animSuffix;
        // A gfNote falls back to boyfriend when there is no gf, unlike in opponentNoteHit, where
        // nobody sings.
        Character* singer = n->gfNote && gf ? gf.get() : boyfriend.get();
        if (singer) {
            singer->playAnim(anim, true);
            singer->holdTimer = 0;
        }
        // Played after the singing pose so that it overrides it. Each character takes part only if
        // it has the animation.
        if (type == "Hey!") {
            if (boyfriend && hasAnim(*boyfriend, "hey")) {
                boyfriend->playAnim("hey", true);
                boyfriend->specialAnim = true;
                boyfriend->heyTimer = 0.6;
            }
            if (gf && hasAnim(*gf, "cheer")) {
                gf->playAnim("cheer", true);
                gf->specialAnim = true;
                gf->heyTimer = 0.6;
            }
        }
    }

    // The bot has no key release to reset the receptor, so it passes a time: 0.15 for a head or
    // the end of a sustain, 0.3 for the pieces between, which bridges the gap to the next piece. A
    // player's receptor stays on "confirm" until onKeyRelease.
    if (cpuControlled) {
        double time = 0.15;
        if (n->isSustainNote && !rt::str::endsWith(currentAnim(*n), "end")) time += 0.15;
        StrumPlayAnim(false, lane, time);
    } else if (auto spr = receptor(playerStrums, n->noteData)) {
        spr->playAnim("confirm", true);
    }
    // Sustain pieces stay in the group after a hit, so this flag is what stops keyShit from
    // hitting them again next frame.
    n->wasGoodHit = true;
    // Undoes the mute left by an earlier miss.
    if (vocals) vocals->setVolume(1);

    // The hook comes before the removal, so scripts receive an index that still refers to this
    // note.
    callOnLuas("goodNoteHit", noteHookArgs(n, lane));
    if (!n->isSustainNote) removeNote(n);
}

void PlayState::opponentNoteHit(const std::shared_ptr<Note>& n) {
    if (!n) return;
    if (songPathName() != "tutorial") camZooming = true;

    const std::string type = n->noteType.get().isString() ? n->noteType.get().asString() : std::string();
    const auto lane = static_cast<std::int32_t>(std::abs(n->noteData));
    // The gesture replaces singing here. If dad lacks the animation, the note is sung like any
    // other.
    if (type == "Hey!" && dad && hasAnim(*dad, "hey")) {
        dad->playAnim("hey", true);
        dad->specialAnim = true;
        dad->heyTimer = 0.6;
    } else if (!n->noAnimation && static_cast<std::size_t>(lane) < singAnimations.size()) {
        // The section's altAnim replaces the note's own suffix rather than adding to it, except in
        // a gfSection. For a base name "singLEFT" the result is "singLEFT-alt".
        std::string suffix = n->animSuffix;
        const rt::Value sections = SONG ? SONG->get("notes") : rt::Value();
        if (sections.isArray() && curSection >= 0 && static_cast<std::size_t>(curSection) < sections.asArray()->size()) {
            const rt::Value section = (*sections.asArray())[static_cast<std::size_t>(curSection)];
            if (section.isMap() && rt::toBool(section.asMap()->get("altAnim")) && !rt::toBool(section.asMap()->get("gfSection")))
                suffix = "-alt";
        }
        Character* singer = n->gfNote ? gf.get() : dad.get();
        if (singer) {
            singer->playAnim(singAnimations[static_cast<std::size_t>(lane)] + suffix, true);
            singer->holdTimer = 0;
        }
    }

    if (SONG && rt::toBool(SONG->get("needsVoices")) && vocals) vocals->setVolume(1);

    double time = 0.15;
    if (n->isSustainNote && !rt::str::endsWith(currentAnim(*n), "end")) time += 0.15;
    StrumPlayAnim(true, lane, time);
    // Marks sustain pieces as handled, since only heads are removed below.
    n->hitByOpponent = true;

    callOnLuas("opponentNoteHit", noteHookArgs(n, lane));
    if (!n->isSustainNote) removeNote(n);
}

// Handles a note that went by unhit as well as one whose hit causes a miss. The note itself is not
// removed here; that is left to the caller.
void PlayState::noteMiss(const std::shared_ptr<Note>& n) {
    if (!n) return;
    // Removes duplicates of the same kind stacked in the lane, so that they don't each cost a
    // miss: with heads at 1000.0 and 1000.4 ms, missing one takes the other away. The copy is
    // needed because removeNote splices the group.
    if (n->mustPress && notes) {
        const std::vector<std::shared_ptr<Note>> live = notes->members;
        for (const auto& other : live)
            if (isLive(other) && other != n && other->mustPress && other->noteData == n->noteData &&
                other->isSustainNote == n->isSustainNote && std::abs(n->strumTime - other->strumTime) < 1)
                removeNote(other);
    }
    combo = 0;
    health -= n->missHealth * healthLoss;
    if (instakillOnMiss) {
        if (vocals) vocals->setVolume(0);
        doDeathCheck(true);
    }

    ++songMisses;
    if (vocals) vocals->setVolume(0);
    // Practice mode spares the score only; the miss and the total still count. RecalculateRating
    // comes last so that it sees the updated counters.
    if (!practiceMode) songScore -= 10;
    ++totalPlayed;
    RecalculateRating(true);

    Character* singer = n->gfNote && gf ? gf.get() : boyfriend.get();
    // Without gf, the line above picks boyfriend; clearing it keeps him from acting out a miss
    // that wasn't his.
    if (n->gfNote && !gf) singer = nullptr;
    const auto lane = static_cast<std::size_t>(std::abs(n->noteData));
    if (singer && !n->noMissAnimation && singer->hasMissAnimations && lane < singAnimations.size())
        singer->playAnim(singAnimations[lane] + "miss" + n->animSuffix, true);

    callOnLuas("noteMiss", noteHookArgs(n, n->noteData));
}

// The penalty for a press that hit nothing. With ghostTapping on it returns before any cost or
// hook. A stunned player pays nothing, but the hook still runs.
void PlayState::noteMissPress(std::int32_t direction) {
    using flixel::FlxG;
    if (ClientPrefs::ghostTapping) return;
    if (boyfriend && !boyfriend->stunned) {
        health -= 0.05 * healthLoss;
        if (instakillOnMiss) {
            if (vocals) vocals->setVolume(0);
            doDeathCheck(true);
        }
        // Has to read the combo before it is reset; gf reacts only to losing a combo of 6 or more.
        if (combo > 5 && gf && hasAnim(*gf, "sad")) gf->playAnim("sad");
        combo = 0;
        if (!practiceMode) songScore -= 10;
        if (!endingSong) ++songMisses;
        ++totalPlayed;
        RecalculateRating(true);

        // Picks one of missnote1 to missnote3 at a low random volume, so repeated misses don't
        // sound identical.
        playSound("missnote" + std::to_string(FlxG::random->randInt(1, 3)), FlxG::random->randFloat(0.1, 0.2));
        const auto lane = static_cast<std::size_t>(direction);
        if (boyfriend->hasMissAnimations && direction >= 0 && lane < singAnimations.size())
            boyfriend->playAnim(singAnimations[lane] + "miss", true);
        if (vocals) vocals->setVolume(0);
    }
    callOnLuas("noteMissPress", {rt::Value(direction)});
}

// The opponent's receptor is looked up in the combined strumLineNotes by lane, so the opponent's
// receptors must be the first ones added there. The player's come from playerStrums, where the
// index is the lane itself.
void PlayState::StrumPlayAnim(bool isDad, std::int32_t id, double time) {
    auto spr = isDad ? receptor(strumLineNotes, id) : receptor(playerStrums, id);
    if (!spr) return;
    spr->playAnim("confirm", true);
    spr->resetAnim = time;
}
