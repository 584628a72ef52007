// Test play's input and judgement: the stage's key events become lane presses and releases, a
// press hits the earliest hittable note of its lane (and those stacked within 1 ms of it, low
// priority last), held lanes hit sustain pieces, controller mode replays the control actions
// as key events, and hits and misses move the counters, the combo, the receptors, the vocals,
// the rating and digit pop-up and the splashes.
#include "source/editors/EditorPlayState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/input/Controls.h"
#include "source/objects/Note.h"
#include "source/gameplay/NoteHits.h"
#include "source/objects/NoteSplash.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/input/StageKeys.h"
#include "source/objects/StrumNote.h"

namespace editors {

namespace {

using notehits::comboOffsetAt;

// Null comes first in the chain, so callers may pass raw group members, whose slots can be empty.
bool isLive(const std::shared_ptr<Note>& n) { return n && !n->isDestroyed() && n->exists && n->alive; }

// With no animation playing this gives "", so onKeyPress's comparison with "confirm" is simply
// false.
std::string currentAnim(const flixel::FlxSprite& s) {
    auto anim = s.animation ? s.animation->curAnim() : nullptr;
    return anim ? anim->name : std::string();
}

// Looks the receptor up by its position in the group. A lane out of range, such as -1, gives null,
// and so can an empty slot, so callers test the result.
std::shared_ptr<StrumNote> receptor(const std::shared_ptr<flixel::FlxTypedGroup<StrumNote>>& group, std::int32_t lane) {
    if (!group || lane < 0 || lane >= group->length()) return nullptr;
    return group->members[static_cast<std::size_t>(lane)];
}

// noteType holds a dynamic value, so its type is tested before it is read as text; a note without
// a text type counts as an ordinary one.
bool isHurtNote(const Note& n) {
    const rt::Value type = n.noteType.get();
    return type.isString() && type.asString() == NoteTypeName::HURT;
}

// Fades [sprite] to alpha 0 over [duration] seconds after [delay] seconds, then destroys it and
// takes it out of [group], so a finished pop-up is neither kept nor drawn.
void fadeAndDrop(const flixel::FlxSpriteRef& sprite, double duration, double delay,
                 const std::shared_ptr<flixel::FlxGroupBase>& group) {
    flixel::TweenOptions options;
    options.startDelay = delay;
    // The callback owns neither object, so a pending fade does not keep the group alive through
    // it. A sprite already gone ends the callback early; a group already gone still lets the
    // sprite be destroyed.
    std::weak_ptr<flixel::FlxSprite> weakSprite = sprite;
    std::weak_ptr<flixel::FlxGroupBase> weakGroup = group;
    options.onComplete = [weakSprite, weakGroup](flixel::FlxTween&) {
        auto s = weakSprite.lock();
        if (!s) return;
        if (auto g = weakGroup.lock()) g->removeBasic(s, true);
        s->destroy();
    };
    flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(sprite)), flixel::TweenTargets{{"alpha", 0}},
                            duration, options);
}

}  // namespace

// [SECTION] keys and lanes

std::int32_t EditorPlayState::getKeyFromEvent(std::int32_t key) const { return stagekeys::laneOfKey(keysArray, key); }

void EditorPlayState::onKeyPress(std::int32_t keyCode) {
    using flixel::FlxG;
    const std::int32_t lane = getKeyFromEvent(keyCode);
    if (lane < 0) return;
    // The system's key repeats are not presses.
    const bool justPressed = FlxG::keys && FlxG::keys->checkStatus(keyCode, flixel::FlxInputState::JUST_PRESSED);
    // Controller mode skips the keyboard test because keyShit() passes in a bound key that nobody
    // is holding down on the keyboard.
    if (!justPressed && !ClientPrefs::controllerMode) return;

    if (generatedMusic && notes) {
        // The press is judged against the instrumental's own time.
        const double lastTime = Conductor::songPosition;
        // popUpScore() reads songPosition when it rates the hit, so the music's time must be in
        // place before goodNoteHit() runs. With the position at 1000, the music at 1012, a note at
        // 1010 and no rating offset, the hit is 2 ms off instead of 10.
        if (FlxG::sound && FlxG::sound->music) Conductor::songPosition = FlxG::sound->music->getTime();

        // With ghost tapping on, a press costs nothing unless some note is hittable in any lane.
        // If only lane 2 has one and lane 0 is pressed, the loop sets canMiss but finds no
        // candidate, and the press counts as a miss.
        bool canMiss = !ClientPrefs::ghostTapping;
        std::vector<std::shared_ptr<Note>> candidates;
        for (const auto& n : notes->members) {
            // Sustain pieces are left out here because keyShit() hits them while the lane is held.
            if (!isLive(n) || !n->canBeHit || !n->mustPress || n->tooLate || n->wasGoodHit || n->isSustainNote) continue;
            canMiss = true;
            if (n->noteData == lane) candidates.push_back(n);
        }
        // sortHitNotes() returns a signed order, turned here into the "comes before" test the sort
        // needs. Being stable, the sort keeps notes that compare equal in their group order.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return sortHitNotes(a, b) < 0; });

        if (!candidates.empty()) {
            // The hits wait until the loop over notes->members has ended, since goodNoteHit()
            // calls removeNote(), which must not disturb that loop.
            notehits::hitStacked(candidates, [this](const std::shared_ptr<Note>& n) { goodNoteHit(n); });
        } else if (canMiss) {
            noteMiss();
        }
        // Puts the song's own position back. A return added between the swap and this line would
        // leave the music's time in its place.
        Conductor::songPosition = lastTime;
    }

    // This runs after the judgement, so a receptor that goodNoteHit() has just set to "confirm"
    // keeps it; a miss or an empty press shows "pressed" instead.
    auto spr = receptor(playerStrums, lane);
    if (spr && currentAnim(*spr) != "confirm") {
        spr->playAnim("pressed");
        spr->resetAnim = 0;
    }
}

// A release judges no note and only resets the receptor. Whether a sustain piece is still held is
// read from the controls in keyShit().
void EditorPlayState::onKeyRelease(std::int32_t keyCode) {
    const std::int32_t lane = getKeyFromEvent(keyCode);
    if (lane < 0) return;
    if (auto spr = receptor(playerStrums, lane)) {
        spr->playAnim("static");
        spr->resetAnim = 0;
    }
}

// "_P" asks for presses, "_R" for releases, and anything else for held controls. The order left,
// down, up, right is lane 0 to 3, and without controls the result still has four entries, all
// false.
std::vector<bool> EditorPlayState::laneControls(const char* suffix) const {
    auto input = controls();
    if (!input) return std::vector<bool>(4, false);
    const std::string s = suffix;
    if (s == "_P") return {input->NOTE_LEFT_P(), input->NOTE_DOWN_P(), input->NOTE_UP_P(), input->NOTE_RIGHT_P()};
    if (s == "_R") return {input->NOTE_LEFT_R(), input->NOTE_DOWN_R(), input->NOTE_UP_R(), input->NOTE_RIGHT_R()};
    return {input->NOTE_LEFT(), input->NOTE_DOWN(), input->NOTE_UP(), input->NOTE_RIGHT()};
}

// The order matters: presses are judged first, then held sustain pieces, then releases, so a
// control both pressed and released within one call still leaves its receptor on "static".
void EditorPlayState::keyShit() {
    const std::vector<bool> held = laneControls("");
    // Controller presses and releases replay through the lane's first bound key; a lane
    // without one maps to no lane.
    const auto firstKey = [this](std::size_t lane) {
        return lane < keysArray.size() && !keysArray[lane].empty() ? keysArray[lane][0] : -1;
    };

    if (ClientPrefs::controllerMode) {
        const std::vector<bool> pressed = laneControls("_P");
        for (std::size_t lane = 0; lane < pressed.size(); ++lane)
            if (pressed[lane]) onKeyPress(firstKey(lane));
    }

    if (generatedMusic && notes) {
        // The loop walks a copy, so whatever a hit does to the group cannot invalidate the
        // iteration.
        const std::vector<std::shared_ptr<Note>> live = notes->members;
        for (const auto& n : live) {
            if (!isLive(n) || !n->isSustainNote || !n->canBeHit || !n->mustPress || n->tooLate || n->wasGoodHit)
                continue;
            // A negative noteData turns into a huge index here, so the sign is tested before held
            // is read. With four held flags, only lanes 0 to 3 can be hit.
            const auto lane = static_cast<std::size_t>(n->noteData);
            if (n->noteData >= 0 && lane < held.size() && held[lane]) goodNoteHit(n);
        }
    }

    if (ClientPrefs::controllerMode) {
        const std::vector<bool> released = laneControls("_R");
        for (std::size_t lane = 0; lane < released.size(); ++lane)
            if (released[lane]) onKeyRelease(firstKey(lane));
    }
}

// The gameplay screen's order: low-priority notes last, else the earlier first.
std::int32_t EditorPlayState::sortHitNotes(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
    return PlayState::sortHitNotes(a, b);
}

// [SECTION] hits and misses

void EditorPlayState::goodNoteHit(const std::shared_ptr<Note>& note) {
    // The wasGoodHit test makes a second hit on the same note do nothing, so the counters move
    // once per note.
    if (!note || note->wasGoodHit) return;
    if (isHurtNote(*note)) {
        // A miss in all but the count: the combo breaks, the miss sound plays, the vocals mute.
        noteMiss();
        // Takes back the one that noteMiss() just added: 3 misses become 4, then 3 again. The two
        // lines belong together.
        --songMisses;
        if (!note->isSustainNote && !note->noteSplashDisabled) spawnNoteSplashOnNote(note);
        // A sustain piece is not removed below, so this mark is what stops keyShit() from hitting
        // it again.
        note->wasGoodHit = true;
        if (vocals) vocals->setVolume(0);
        if (!note->isSustainNote) removeNote(note);
        return;
    }
    if (!note->isSustainNote) {
        // The combo must rise before popUpScore(), which draws its digits from it. It stops at
        // 9999, and sustain pieces add neither to it nor to songHits.
        combo = std::min(combo + 1, 9999);
        popUpScore(note);
        ++songHits;
    }
    // Receptors are matched by ID here, not by their place in the group, and a note with data -2
    // lights the one with ID 2.
    if (playerStrums)
        for (const auto& spr : std::vector<std::shared_ptr<StrumNote>>(playerStrums->members))
            if (spr && spr->ID == std::abs(note->noteData)) spr->playAnim("confirm", true);
    note->wasGoodHit = true;
    // Undoes the mute of an earlier noteMiss(); sustain pieces bring the vocals back too.
    if (vocals) vocals->setVolume(1);
    if (!note->isSustainNote) removeNote(note);
}

// Takes no note, because a press that finds nothing to hit has none to blame. The vocals stay
// muted until something such as the next good hit raises them.
void EditorPlayState::noteMiss() {
    using flixel::FlxG;
    ++songMisses;
    combo = 0;
    if (auto sound = Paths::soundRandom("missnote", 1, 3); sound && FlxG::sound)
        FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), FlxG::random->randFloat(0.1, 0.2));
    if (vocals) vocals->setVolume(0);
}

// [SECTION] rating pop-up and splashes

void EditorPlayState::popUpScore(const std::shared_ptr<Note>& note) {
    using flixel::FlxG;
    if (!note) return;
    // The offset is added before the sign is dropped. A note at 2000 with the position at 1950 and
    // an offset of 10 gives 60, not 50.
    const double diff = std::abs(note->strumTime - Conductor::songPosition + ClientPrefs::ratingOffset);
    if (vocals) vocals->setVolume(1);

    const double zone = Conductor::safeZoneOffset;
    // The limits are strict, so a difference right on one keeps the better rating. With a zone of
    // 160 they are 40, 80 and 120: 40 is still "sick", 60 is "good" and 121 is "shit".
    std::string rating = "sick";
    if (diff > 0.75 * zone) rating = "shit";
    else if (diff > 0.5 * zone) rating = "bad";
    else if (diff > 0.25 * zone) rating = "good";
    if (rating == "sick" && !note->noteSplashDisabled) spawnNoteSplashOnNote(note);

    // On a pixel stage "sick" loads as "pixelUI/sick-pixel", and the digits follow the same
    // pattern.
    const std::string prefix = PlayState::isPixelStage ? "pixelUI/" : "";
    const std::string suffix = PlayState::isPixelStage ? "-pixel" : "";
    auto& rnd = *FlxG::random;

    auto shown = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image(prefix + rating + suffix)) shown->loadGraphic(rt::Value(g));
    // Centres both axes, but x is replaced on the next line, so only the vertical centring lasts.
    shown->screenCenter();
    shown->x = COMBO_X - 40;
    shown->y -= 60;
    // Downward acceleration against an upward start makes the rating hop and fall; at a speed of
    // 140 it peaks after about a quarter of a second.
    shown->acceleration->y = 550;
    shown->velocity->y -= rnd.randInt(140, 175);
    shown->velocity->x -= rnd.randInt(0, 10);
    shown->visible = !ClientPrefs::hideHud;
    // Offsets 0 and 1 shift the rating, 2 and 3 the digits. The vertical ones are subtracted, so a
    // positive value moves the sprite up.
    shown->x += comboOffsetAt(0);
    shown->y -= comboOffsetAt(1);
    comboGroup->add(shown);
    if (PlayState::isPixelStage) {
        shown->setGraphicSize(static_cast<int>(shown->width * PlayState::daPixelZoom * 0.85));
    } else {
        shown->setGraphicSize(static_cast<int>(shown->width * 0.7));
        shown->antialiasing = ClientPrefs::globalAntialiasing;
    }
    // Scaling alone leaves the hitbox at its old size, so it is refreshed after setGraphicSize().
    shown->updateHitbox();

    const std::vector<std::int32_t> digits = notehits::comboDigits(combo);

    // The digits are inserted into the state itself while the rating sits in comboGroup, so each
    // fade must be given the group that really holds its sprite.
    auto self = std::static_pointer_cast<flixel::FlxGroupBase>(shared_from_this());
    for (std::size_t k = 0; k < digits.size(); ++k) {
        auto num = std::make_shared<flixel::FlxSprite>();
        if (auto g = Paths::image(prefix + "num" + std::to_string(digits[k]) + suffix)) num->loadGraphic(rt::Value(g));
        num->screenCenter();
        // Digits run left to right, 43 pixels apart: the first three sit at COMBO_X - 90, - 47 and
        // - 4.
        num->x = COMBO_X + 43.0 * static_cast<double>(k) - 90;
        num->y += 80;
        num->x += comboOffsetAt(2);
        num->y -= comboOffsetAt(3);
        if (PlayState::isPixelStage) {
            num->setGraphicSize(static_cast<int>(num->width * PlayState::daPixelZoom));
        } else {
            num->antialiasing = ClientPrefs::globalAntialiasing;
            num->setGraphicSize(static_cast<int>(num->width * 0.5));
        }
        num->updateHitbox();
        // Each digit draws its own random motion, so the number scatters as it falls.
        num->acceleration->y = rnd.randInt(200, 300);
        num->velocity->y -= rnd.randInt(140, 160);
        num->velocity->x = rnd.randFloat(-5, 5);
        num->visible = !ClientPrefs::hideHud;
        // Under the receptors.
        insert(indexOfBasic(strumLineNotes), num);
        // The delay is in seconds and follows the beat length: with crochet at 500 the digits wait
        // 1 second and the rating below 0.5, so the rating goes first.
        fadeAndDrop(num, 0.2, Conductor::crochet * 0.002, self);
    }
    fadeAndDrop(shown, 0.2, Conductor::crochet * 0.001, comboGroup);
}

// The splash appears at the receptor, not at the note, so a lane without a receptor gets none.
void EditorPlayState::spawnNoteSplashOnNote(const std::shared_ptr<Note>& note) {
    if (!ClientPrefs::noteSplashes || !note) return;
    if (auto strum = receptor(playerStrums, note->noteData)) spawnNoteSplash(strum->x, strum->y, note->noteData, note);
}

void EditorPlayState::spawnNoteSplash(double x, double y, std::int32_t data, const std::shared_ptr<Note>& note) {
    if (!grpNoteSplashes) return;
    notehits::SplashLook look{notehits::chartSplashSkin(PlayState::SONG)};
    // The remainder keeps the sign of data, so 4 is added to bring it into 0 to 3: -1 becomes 3
    // and 5 becomes 1.
    notehits::laneColourShift(((data % 4) + 4) % 4, look);
    // The note's look replaces the whole of the one built above, so the chart's skin and the
    // lane's colours count only when there is no note.
    if (note) look = notehits::noteLook(*note);
    notehits::spawnSplash(*grpNoteSplashes, x, y, data, look);
}

}  // namespace editors
