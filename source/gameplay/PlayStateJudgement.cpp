// Judgement on the gameplay screen: a hit's timing error picks its rating (the windows come from
// the settings), the rating adds score and counters, the judgement, combo and digit sprites pop
// up over the HUD and fade after one or two beats, strong hits splash on the receptor, and the
// accuracy, rating name, full-combo class and score text follow every judged hit and miss.
#include "source/gameplay/PlayState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/Highscore.h"
#include "source/objects/Note.h"
#include "source/gameplay/NoteHits.h"
#include "source/objects/NoteSplash.h"
#include "source/shell/Paths.h"
#include "source/objects/StrumNote.h"

namespace {

using notehits::comboOffsetAt;

// The number a script returns from onRecalculateRating to keep the built-in rating from being
// worked out.
constexpr std::int32_t kFunctionStop = 1;

// Fades [sprite] to alpha 0 over [duration] seconds after [delay] seconds, then runs [done].
void fadeOut(const flixel::FlxSpriteRef& sprite, double duration, double delay, std::function<void()> done) {
    flixel::TweenOptions options;
    options.startDelay = delay;
    options.onComplete = [done = std::move(done)](flixel::FlxTween&) {
        // An empty callback is allowed and means that nothing happens after the fade.
        if (done) done();
    };
    flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(sprite)), flixel::TweenTargets{{"alpha", 0}},
                            duration, options);
}

// Takes a pop-up [sprite] off [screen] once its fade has ended: destroyed, and its slot closed, so
// the member list does not grow with every hit of a song.
void dropPopUp(const std::weak_ptr<PlayState>& screen, const std::weak_ptr<flixel::FlxSprite>& sprite) {
    auto s = sprite.lock();
    if (!s) return;
    s->destroy();
    if (auto p = screen.lock()) p->remove(s, true);
}

}  // namespace

// Judges one hit. The order is fixed: the rating's counters and the totals are raised before
// RecalculateRating reads them, and the sprites come last. A null note, or an empty rating list,
// ends it without score or pop-up.
void PlayState::popUpScore(const std::shared_ptr<Note>& note) {
    using flixel::FlxG;
    if (!note) return;
    // The offset shifts the error before its sign is dropped. With a note at 1000, the song at
    // 1030 and an offset of 10, the error is |1000 - 1030 + 10| = 20.
    const double diff = std::abs(note->strumTime - Conductor::songPosition + ClientPrefs::ratingOffset);
    if (vocals) vocals->setVolume(1);

    // The first rating but the last whose window holds the error, else the last.
    const double judged = diff / playbackRate;
    // Dividing by the playback rate keeps the windows equally wide in real time: an error of 60 at
    // rate 1.5 is judged as 40. The search takes the first match, so ratingsData has to run from
    // the narrowest window to the widest; with windows of 45 and 90, an error of 60 gets the
    // second.
    std::shared_ptr<Rating> r;
    for (std::size_t i = 0; i + 1 < ratingsData.size() && !r; ++i)
        if (!ratingsData[i]->hitWindow.isNull() && judged <= ratingsData[i]->hitWindow.toFloat()) r = ratingsData[i];
    if (!r && !ratingsData.empty()) r = ratingsData.back();
    if (!r) return;

    totalNotesHit += r->ratingMod;
    note->ratingMod = r->ratingMod;
    if (!note->ratingDisabled) r->increaseOn(rt::Value(std::static_pointer_cast<rt::Object>(shared_from_this())), 1);
    note->rating = r->name;
    if (r->noteSplash && !note->noteSplashDisabled) spawnNoteSplashOnNote(note);

    // Practice and automatic play skip score and accuracy totals, but the pop-up below still
    // appears.
    if (!practiceMode && !cpuControlled) {
        songScore += r->score;
        if (!note->ratingDisabled) {
            ++songHits;
            ++totalPlayed;
            RecalculateRating(false);
        }
    }

    // The pop-up: judgement, combo and digits over the HUD, behind the receptors.
    const std::string prefix = isPixelStage ? "pixelUI/" : "";
    const std::string suffix = isPixelStage ? "-pixel" : "";
    const double anchor = FlxG::width * 0.35;
    // Speeds are multiplied by the rate, accelerations by its square and fade times divided by it,
    // so a sprite follows the same arc at any rate, only faster or slower.
    const double rate = playbackRate;
    auto& rnd = *FlxG::random;

    auto rating = std::make_shared<flixel::FlxSprite>();
    rating->loadGraphic(rt::Value(Paths::image(prefix + r->image + suffix)));
    rating->setCameras({camHUD});
    // Only the vertical centring survives, since x is set from the anchor next. With a width of
    // 1280 the anchor is 448 and the judgement lands at 408 before the player's offsets.
    rating->screenCenter();
    rating->x = anchor - 40;
    rating->y -= 60;
    rating->acceleration->y = 550 * rate * rate;
    rating->velocity->y -= rnd.randInt(140, 175) * rate;
    rating->velocity->x -= rnd.randInt(0, 10) * rate;
    rating->visible = !ClientPrefs::hideHud && showRating;
    rating->x += comboOffsetAt(0);
    // Vertical offsets are subtracted, so a positive setting moves the sprite up. Entries 0 and 1
    // serve the judgement and the combo sprite, 2 and 3 the digits.
    rating->y -= comboOffsetAt(1);

    auto comboSpr = std::make_shared<flixel::FlxSprite>();
    comboSpr->loadGraphic(rt::Value(Paths::image(prefix + "combo" + suffix)));
    comboSpr->setCameras({camHUD});
    comboSpr->screenCenter();
    comboSpr->x = anchor;
    comboSpr->acceleration->y = rnd.randInt(200, 300) * rate * rate;
    comboSpr->velocity->y -= rnd.randInt(140, 160) * rate;
    comboSpr->visible = !ClientPrefs::hideHud && showCombo;
    comboSpr->x += comboOffsetAt(0);
    comboSpr->y -= comboOffsetAt(1);
    comboSpr->y += 60;
    comboSpr->velocity->x += rnd.randInt(1, 10) * rate;

    insertBefore(rating, strumLineNotes);
    // Without stacking, the previous judgement is killed, which hides it at once; the fade started
    // by its own hit still takes it off the screen later.
    if (!ClientPrefs::comboStacking) {
        if (lastRating) lastRating->kill();
        lastRating = rating;
    }

    for (const auto& s : {rating, comboSpr}) {
        if (isPixelStage) {
            s->setGraphicSize(static_cast<int>(s->width * daPixelZoom * 0.85));
        } else {
            s->setGraphicSize(static_cast<int>(s->width * 0.7));
            s->antialiasing = ClientPrefs::globalAntialiasing;
        }
        // Has to follow the resize, or the hitbox would keep the size of the unscaled image.
        s->updateHitbox();
    }

    const std::vector<std::int32_t> digits = notehits::comboDigits(combo);

    if (showCombo) insertBefore(comboSpr, strumLineNotes);
    if (!ClientPrefs::comboStacking) {
        if (lastCombo) lastCombo->kill();
        lastCombo = comboSpr;
    }
    // The old digits are taken out at once, slot included. With stacking on, nothing is ever put
    // in this list, so earlier digits stay until their own fades end.
    for (const auto& old : lastScore) {
        if (!old) continue;
        old->kill();
        remove(old, true);
    }
    lastScore.clear();

    const std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    // Length of a beat in milliseconds; the factors 0.001 and 0.002 below turn it into one and two
    // beats in seconds. At 120 BPM it is 500, so at rate 1 the judgement starts to fade after 0.5
    // s and the digits after 1 s.
    const double beat = Conductor::crochet;
    double xThing = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto num = std::make_shared<flixel::FlxSprite>();
        num->loadGraphic(rt::Value(Paths::image(prefix + "num" + std::to_string(digits[i]) + suffix)));
        num->setCameras({camHUD});
        num->screenCenter();
        // Digits stand 43 apart: with the anchor at 448, the first three are at 358, 401 and 444.
        num->x = anchor + 43.0 * static_cast<double>(i) - 90;
        num->y += 80;
        num->x += comboOffsetAt(2);
        num->y -= comboOffsetAt(3);
        if (!ClientPrefs::comboStacking) lastScore.push_back(num);
        if (isPixelStage) {
            num->setGraphicSize(static_cast<int>(num->width * daPixelZoom));
        } else {
            num->antialiasing = ClientPrefs::globalAntialiasing;
            num->setGraphicSize(static_cast<int>(num->width * 0.5));
        }
        num->updateHitbox();
        num->acceleration->y = rnd.randInt(200, 300) * rate * rate;
        num->velocity->y -= rnd.randInt(140, 160) * rate;
        num->velocity->x = rnd.randFloat(-5, 5) * rate;
        num->visible = !ClientPrefs::hideHud;
        if (showComboNum) insertBefore(num, strumLineNotes);
        // A weak reference, so the callback does not itself keep the digit alive.
        std::weak_ptr<flixel::FlxSprite> weak = num;
        fadeOut(num, 0.2 / rate, beat * 0.002 / rate, [self, weak] { dropPopUp(self, weak); });
        xThing = std::max(xThing, num->x.get());
    }
    // The final x of the combo sprite, replacing the one set above: 50 to the right of the
    // rightmost digit's x, so 494 for the three digits at 358, 401 and 444.
    comboSpr->x = xThing + 50;

    fadeOut(rating, 0.2 / rate, beat * 0.001 / rate, nullptr);
    std::weak_ptr<flixel::FlxSprite> weakCombo = comboSpr, weakRating = rating;
    // This fade ends a beat after the judgement's, so it clears away both sprites. It has to run
    // even when showCombo is off and the combo sprite was never added, or the judgement would stay
    // in the member list.
    fadeOut(comboSpr, 0.2 / rate, beat * 0.002 / rate, [self, weakCombo, weakRating] {
        dropPopUp(self, weakCombo);
        dropPopUp(self, weakRating);
    });
}

// Publishes the counters first so that the hook sees current numbers. A script that stops it keeps
// the previous name, percentage and class, yet the text and the rating globals are still
// refreshed.
void PlayState::RecalculateRating(bool badHit) {
    setOnLuas("score", songScore);
    setOnLuas("misses", songMisses);
    setOnLuas("hits", songHits);

    const rt::Value result = callOnLuas("onRecalculateRating", {}, false);
    if (!(result.isNumber() && rt::toInt(result) == kFunctionStop)) {
        if (totalPlayed < 1) {
            ratingName = "?";
        } else {
            const double ratio = totalNotesHit / totalPlayed;
            // Keeps the accuracy within 0 to 1 and turns a result that is not a number into 0.
            ratingPercent = std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0, 1.0);
            const rt::Array& rows = ratingStuff ? *ratingStuff : rt::Array{};
            const auto nameOf = [&](std::size_t i) { return rt::toText((*rows[i].asArray())[0]); };
            // Rows are [name, upper limit]. The loop below never reaches the last row, which is
            // reserved for a full 1.
            if (!rows.empty() && ratingPercent >= 1) {
                ratingName = nameOf(rows.size() - 1);
            } else {
                // The first limit above the accuracy wins, so rows must be in rising order: with
                // limits 0.2 and 0.4, an accuracy of 0.3 takes the second name, and exactly 0.2
                // does too.
                for (std::size_t i = 0; i + 1 < rows.size(); ++i)
                    if (ratingPercent < (*rows[i].asArray())[1].toFloat()) {
                        ratingName = nameOf(i);
                        break;
                    }
            }
        }
        // Later tests overwrite earlier ones, so the worst result decides: sicks alone give
        // "EPIC", one good makes it "ALRIGHT", one bad "FC", one to nine misses "WTF" and ten or
        // more "Clear". With no counts at all it stays empty.
        std::string fc;
        if (sicks > 0) fc = "EPIC";
        if (goods > 0) fc = "ALRIGHT";
        if (bads > 0 || shits > 0) fc = "FC";
        if (songMisses > 0 && songMisses < 10) fc = "WTF";
        else if (songMisses >= 10) fc = "Clear";
        ratingFC = rt::Value(fc);
    }
    // Called before the three rating globals are set, so onUpdateScore runs while scripts still
    // hold their earlier values.
    updateScore(badHit);
    setOnLuas("rating", ratingPercent);
    setOnLuas("ratingName", ratingName);
    setOnLuas("ratingFC", ratingFC);
}

// The percentage is cut, not rounded, to two decimals: 0.98765 shows as 98.76%. It is left out
// while the name is still "?". The hook at the end is called even when there is no score text.
void PlayState::updateScore(bool miss) {
    if (scoreTxt) {
        std::string text = "PlayScore: " + std::to_string(songScore) + " | Misses: " + std::to_string(songMisses);
        if (ratingName != "?")
            text += " (" + rt::toText(rt::Value(Highscore::floorDecimal(ratingPercent * 100, 2))) + "%) - " +
                    (ratingFC.isNull() ? std::string() : rt::toText(ratingFC));
        scoreTxt->text = text;

        if (ClientPrefs::scoreZoom && !miss && !cpuControlled) {
            // A bump still running is cancelled first, or two tweens would pull on the same scale.
            if (scoreTxtTween) scoreTxtTween->cancel();
            scoreTxt->scale->set(1.075, 1.075);
            std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
            flixel::TweenOptions options;
            options.onComplete = [self](flixel::FlxTween&) {
                if (auto s = self.lock()) s->scoreTxtTween = nullptr;
            };
            scoreTxtTween = flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(scoreTxt->scale.ref())),
                                                    flixel::TweenTargets{{"x", 1}, {"y", 1}}, 0.2, options);
        }
    }
    callOnLuas("onUpdateScore", {rt::Value(miss)});
}

void PlayState::spawnNoteSplashOnNote(const std::shared_ptr<Note>& note) {
    if (!ClientPrefs::noteSplashes || !note || !playerStrums) return;
    // The lane is used as an index into the receptors, so it is checked at both ends first.
    if (note->noteData < 0 || note->noteData >= playerStrums->length()) return;
    if (auto strum = playerStrums->members[static_cast<std::size_t>(note->noteData)])
        spawnNoteSplash(strum->x, strum->y, note->noteData, note);
}

void PlayState::spawnNoteSplash(double x, double y, std::int32_t data, const std::shared_ptr<Note>& note) {
    if (!grpNoteSplashes) return;
    // Starts from the chart's splash skin; the call below also writes the lane's colour shift into
    // this look, and a note's own look replaces it as a whole.
    notehits::SplashLook look{notehits::chartSplashSkin(SONG)};
    // A note's own look counts only on a lane the player's colour choices cover.
    if (notehits::laneColourShift(data, look) && note) look = notehits::noteLook(*note);
    notehits::spawnSplash(*grpNoteSplashes, x, y, data, look);
}
