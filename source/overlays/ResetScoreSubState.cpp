/*
 * Builds a dimmed confirmation prompt and runs it frame by frame. The constructor creates the
 * sprites, adds them back to front and ends with updateOptions, so the highlight matches onYes
 * before the first frame. After that update fades the prompt in, reads the controls and calls
 * updateOptions after each flip. A week of -1 selects song mode, which decides the title, the icon
 * and which Highscore reset runs.
 */
#include "source/overlays/ResetScoreSubState.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/media/Sound.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Highscore.h"
#include "source/shell/Paths.h"
#include "source/song/WeekData.h"

namespace {
constexpr double kScales[] = {0.75, 1};
constexpr double kAlphas[] = {0.6, 1.25};

// A sound that Paths can't supply, or a missing sound front end, just means silence; the prompt
// keeps working.
void playSound(std::string_view key) {
    if (auto sound = Paths::sound(key); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

// The key of week [index] of the week list; empty when there is none.
std::string weekKey(std::int32_t index) {
    // A null list, a negative index and an index past the end all give an empty string, so callers
    // need no range check of their own.
    const auto& list = WeekData::weeksList;
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return "";
    return (*list)[static_cast<std::size_t>(index)].toString();
}

std::string difficultyName(std::int32_t index) {
    const auto& list = CoolUtil::difficulties;
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return "";
    return (*list)[static_cast<std::size_t>(index)].toString();
}
}  // namespace

ResetScoreSubState::ResetScoreSubState(std::string songName, std::int32_t difficultyIndex, const std::string& character,
                                       std::int32_t weekIndex)
    : song(std::move(songName)), difficulty(difficultyIndex), week(weekIndex) {
    std::string name = song;
    if (week > -1) {
        name.clear();
        const std::string key = weekKey(week);
        if (WeekData::weeksLoaded && WeekData::weeksLoaded->has(key)) {
            // If the week isn't loaded or the entry is of another type, name stays empty and the
            // title holds only the difficulty part.
            if (auto data = std::dynamic_pointer_cast<WeekData>(WeekData::weeksLoaded->get(key).asObject()))
                name = data->weekName;
        }
    }
    name += " (" + difficultyName(difficulty) + ")?";
    // The length includes the difficulty suffix: "Tutorial (Normal)?" has 18 characters and keeps
    // scale 1, while one more character shrinks the line to 0.8.
    const double tooLong = name.size() < 19 ? 1 : 0.8;

    bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(flixel::FlxG::width, flixel::FlxG::height, static_cast<std::int32_t>(0xFF000000));
    bg->alpha = 0;
    bg->scrollFactor->set(0, 0);
    add(bg);

    auto first = std::make_shared<Alphabet>(0, 180, "Reset the score of", true);
    first->screenCenter(flixel::FlxAxes::X);
    alphabetArray.push_back(first);
    first->alpha = 0;
    add(first);

    auto second = std::make_shared<Alphabet>(0, first->y + 90, name, true);
    second->scaleX = tooLong;
    second->screenCenter(flixel::FlxAxes::X);
    // Makes room for the icon on the left: 60 pixels at full scale, 48 at 0.8. It must follow
    // screenCenter, which overwrites x.
    if (week == -1) second->x = second->x + 60 * tooLong;
    alphabetArray.push_back(second);
    second->alpha = 0;
    add(second);

    if (week == -1) {
        icon = std::make_shared<HealthIcon>(character);
        // The icon shrinks with the title, so a 150 pixel icon becomes 120 at 0.8. updateHitbox
        // has to come before setPosition, which reads the scaled width to put the icon beside the
        // text.
        icon->setGraphicSize(std::floor(icon->width * tooLong));
        icon->updateHitbox();
        icon->setPosition(second->x - icon->width + 10 * tooLong, second->y - 30);
        icon->alpha = 0;
        add(icon);
    }

    // Yes and No stay out of alphabetArray, so they don't fade in: updateOptions gives them their
    // alpha at once.
    yesText = std::make_shared<Alphabet>(0, second->y + 150, "Yes", true);
    yesText->screenCenter(flixel::FlxAxes::X);
    yesText->x = yesText->x - 200;
    add(yesText);
    noText = std::make_shared<Alphabet>(0, second->y + 150, "No", true);
    noText->screenCenter(flixel::FlxAxes::X);
    noText->x = noText->x + 200;
    add(noText);
    updateOptions();
}

void ResetScoreSubState::update(double elapsed) {
    // The background reaches 0.6 at 1.5 per second and the text reaches 1 at 2.5 per second, so
    // both fades end after 0.4 seconds.
    bg->alpha = std::min(0.6, bg->alpha + elapsed * 1.5);
    for (const auto& line : alphabetArray) line->alpha = std::min(1.0, line->alpha + elapsed * 2.5);
    if (icon) icon->alpha = std::min(1.0, icon->alpha + elapsed * 2.5);

    if (auto input = controls()) {
        // With two options either direction is the same flip, and pressing both in one frame still
        // flips once.
        if (input->UI_LEFT_P() || input->UI_RIGHT_P()) {
            playSound("scrollMenu");
            onYes = !onYes;
            updateOptions();
        }
        // Back is tested first, so it wins when both keys arrive in the same frame and nothing is
        // reset.
        if (input->BACK()) {
            playSound("cancelMenu");
            close();
        } else if (input->ACCEPT()) {
            if (onYes) {
                if (week == -1) Highscore::resetSong(song, difficulty);
                else Highscore::resetWeek(weekKey(week), difficulty);
            }
            playSound("cancelMenu");
            close();
        }
    }
    MusicBeatSubstate::update(elapsed);
}

void ResetScoreSubState::updateOptions() {
    // While "No" is chosen c is 0: Yes gets alpha 0.6 and scale 0.75, No gets 1 - c = 1, so alpha
    // 1 and scale 1. The icon exists only in song mode, hence the null test before its frame is
    // set.
    const int c = onYes ? 1 : 0;
    yesText->alpha = std::min(1.0, kAlphas[c]);
    yesText->scale->set(kScales[c], kScales[c]);
    noText->alpha = std::min(1.0, kAlphas[1 - c]);
    noText->scale->set(kScales[1 - c], kScales[1 - c]);
    if (icon && icon->animation->curAnim()) icon->animation->curAnim()->setCurFrame(c);
}

#include "runtime/reflect/ClassBuilder.h"

void ResetScoreSubState::reflect(rt::ClassBuilder<ResetScoreSubState>& c) {
    c.base<MusicBeatSubstate>()
        .constructor<std::string, std::int32_t, std::string, std::int32_t>({"song", "difficulty", "character", "week"},
                                                                          rt::defaults(-1))
        .field("bg", &ResetScoreSubState::bg)
        .field("alphabetArray", &ResetScoreSubState::alphabetArray)
        .field("icon", &ResetScoreSubState::icon)
        .field("onYes", &ResetScoreSubState::onYes)
        .field("yesText", &ResetScoreSubState::yesText)
        .field("noText", &ResetScoreSubState::noText)
        .field("song", &ResetScoreSubState::song)
        .field("difficulty", &ResetScoreSubState::difficulty)
        .field("week", &ResetScoreSubState::week)
        .method("update", &ResetScoreSubState::update)
        .method("updateOptions", &ResetScoreSubState::updateOptions);
}
