/*
 * Shows a dimmed menu of option rows and edits their stored values from the player's input. The
 * constructor takes the rows from getOptions and gives each a label plus a checkbox or a value
 * text, whose ID is the row's index in optionsArray. From then on update drives the menu: up and
 * down go through changeSelection, which sets curOption, while left and right write to that option
 * and refresh its text through updateTextFrom. The speed row depends on the scroll type row, so a
 * new type or a reset also refits its limit and format.
 */
#include "source/overlays/GameplayChangersSubstate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxMath.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

namespace {
// Stays silent when the sound is not found or the sound front end does not exist yet.
void playSound(std::string_view key) {
    if (auto sound = Paths::sound(key); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

// Anything that is not a number counts as 0, so stepping such a value starts from 0 and is then
// pulled into the row's range.
double numberOf(const rt::Value& v) { return v.isNumber() ? rt::toNumber(v) : 0; }

// The stored value as the value text shows it.
std::string valueText(const rt::Value& v) {
    if (v.isNumber()) return GameplayChangersSubstate::numberText(rt::toNumber(v));
    if (v.isNull()) return "null";
    return v.toString();
}

// The speed row follows the scroll type: up to 6 without the "X" for a constant speed.
void fitSpeedRow(GameplayOption& speed, bool constant) {
    // Changes only the row and, if needed, the stored value, so the caller has to run
    // updateTextFrom afterwards. Going back to the multiplier cuts a larger value: a constant 4.5
    // becomes 3. The other way needs no cut, because 3 is below 6.
    speed.displayFormat = constant ? "%v" : "%vX";
    speed.maxValue = constant ? 6 : 3;
    if (!constant && numberOf(speed.getValue()) > 3) speed.setValue(rt::Value(3.0));
}
}  // namespace

std::string GameplayChangersSubstate::numberText(double value) {
    // Whole numbers are printed as integers. The finite check and the 1e15 bound keep the cast
    // within the range of long long; other values go to to_chars below.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the end of the text comes from r.ptr.
    return std::string(buf, r.ptr);
}

GameplayChangersSubstate::GameplayChangersSubstate() {
    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(flixel::FlxG::width, flixel::FlxG::height, static_cast<std::int32_t>(0xFF000000));
    bg->alpha = 0.6;
    add(bg);

    grpOptions = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpOptions);
    grpTexts = std::make_shared<flixel::FlxTypedGroup<AttachedText>>();
    add(grpTexts);
    checkboxGroup = std::make_shared<flixel::FlxTypedGroup<CheckboxThingie>>();
    add(checkboxGroup);

    // Fills optionsArray, which the loop below and changeSelection index, so it has to run before
    // both.
    getOptions();

    for (std::size_t i = 0; i < optionsArray.size(); ++i) {
        const auto& option = optionsArray[i];
        auto text = std::make_shared<Alphabet>(200, 360, option->name, true);
        text->isMenuItem = true;
        text->scaleX = 0.8;
        text->scaleY = 0.8;
        text->targetY = static_cast<std::int32_t>(i);
        grpOptions->add(text);

        if (option->get_type() == "bool") {
            text->x = text->x + 110;
            text->startPosition->x += 110;
            text->snapToPosition();
            const rt::Value v = option->getValue();
            auto box = std::make_shared<CheckboxThingie>(text->x - 105, text->y, v.isBool() && v.asBool());
            box->sprTracker = text;
            box->offsetX -= 32;
            box->offsetY = -120;
            // reloadCheckboxes finds the option of a box through this index.
            box->ID = static_cast<std::int32_t>(i);
            checkboxGroup->add(box);
        } else {
            text->snapToPosition();
            // Starts with the bare value; updateTextFrom at the end of the loop body puts in the
            // formatted one. That works only because setChild has run by then, as setText does
            // nothing without a child.
            auto value = std::make_shared<AttachedText>(valueText(option->getValue()), text->width, -72, true, 0.8);
            value->sprTracker = text;
            value->copyAlpha = true;
            value->ID = static_cast<std::int32_t>(i);
            grpTexts->add(value);
            option->setChild(value);
        }
        updateTextFrom(option);
    }
    // A change of 0 keeps row 0 but sets curOption, without which update ignores left, right and
    // reset. It also plays the scroll sound as the overlay opens.
    changeSelection();
    reloadCheckboxes();
}

// The type row has to be built before the speed row: its constructor stores the default if the key
// has no value, and the speed row reads that value to choose its limit.
void GameplayChangersSubstate::getOptions() {
    auto type = std::make_shared<GameplayOption>("Scroll Type", "scrolltype", "string", rt::Value("multiplicative"),
                                                 std::vector<std::string>{"multiplicative", "constant"});
    optionsArray.push_back(type);

    auto speed = std::make_shared<GameplayOption>("Scroll Speed", "scrollspeed", "float", rt::Value(1));
    // Units per second while a key is held, against 0.05 for a single press: holding right goes
    // from 1 to 3 in about one second once the value runs.
    speed->scrollSpeed = 2;
    speed->minValue = 0.35;
    speed->changeValue = 0.05;
    speed->decimals = 2;
    const bool constant = type->getValue().toString() == "constant";
    speed->displayFormat = constant ? "%v" : "%vX";
    speed->maxValue = constant ? 6 : 3;
    optionsArray.push_back(speed);
}

// Compares the label shown to the player, case included. The update method looks up "Scroll Speed"
// this way, so renaming that row breaks its link to the scroll type.
GameplayOptionRef GameplayChangersSubstate::getOptionByName(const std::string& name) const {
    for (const auto& o : optionsArray)
        if (o && o->name == name) return o;
    return nullptr;
}

void GameplayChangersSubstate::updateTextFrom(const GameplayOptionRef& option) {
    if (!option) return;
    rt::Value v = option->getValue();
    // Percent values are stored as fractions and scaled just for display: 0.5 with the format
    // "%v%" shows as "50%".
    if (option->type == "percent" && v.isNumber()) v = rt::Value(rt::toNumber(v) * 100);
    std::string text = rt::str::replace(option->displayFormat, "%v", valueText(v));
    text = rt::str::replace(text, "%d", valueText(option->defaultValue));
    option->setText(rt::Value(text));
}

void GameplayChangersSubstate::changeSelection(std::int32_t change) {
    const auto count = static_cast<std::int32_t>(optionsArray.size());
    curSelected += change;
    // Wraps at both ends: with two rows, -1 from row 0 gives row 1, and +1 from row 1 gives row 0.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    // Counts just the non-null members, so an empty slot in the group does not shift the rows
    // after it. targetY is the distance from the selected row: with row 1 selected, rows 0 and 1
    // get -1 and 0.
    std::int32_t k = 0;
    for (const auto& item : grpOptions->members) {
        if (!item) continue;
        item->targetY = k - curSelected;
        item->alpha = item->targetY == 0 ? 1.0 : 0.6;
        ++k;
    }
    // Matched by ID and not by position, since a bool row has no value text and positions would
    // then differ from row indices.
    for (const auto& text : grpTexts->members)
        if (text) text->alpha = text->ID == curSelected ? 1.0 : 0.6;
    curOption = count > 0 ? optionsArray[static_cast<std::size_t>(curSelected)] : nullptr;
    playSound("scrollMenu");
}

void GameplayChangersSubstate::clearHold() {
    // Past half a second the value was running without sounds, so the release gets one. A shorter
    // press was already heard when it stepped.
    if (holdTime > 0.5) playSound("scrollMenu");
    holdTime = 0;
}

void GameplayChangersSubstate::reloadCheckboxes() {
    for (const auto& box : checkboxGroup->members) {
        if (!box || box->ID < 0 || box->ID >= static_cast<std::int32_t>(optionsArray.size())) continue;
        const rt::Value v = optionsArray[static_cast<std::size_t>(box->ID)]->getValue();
        // A stored value that is not a bool shows as unchecked.
        box->daValue = v.isBool() && v.asBool();
    }
}

void GameplayChangersSubstate::update(double elapsed) {
    auto input = controls();
    if (input) {
        if (input->UI_UP_P()) changeSelection(-1);
        if (input->UI_DOWN_P()) changeSelection(1);
        // Edits are already in the settings map by now; this is where they get saved. The rest of
        // update still runs in this frame after close.
        if (input->BACK()) {
            close();
            ClientPrefs::saveSettings();
            playSound("cancelMenu");
        }
    }

    // nextAccept counts updates, not seconds: starting from 5, it lets value changes and reset
    // through from the sixth update on, while moving and back work at once.
    if (input && nextAccept <= 0 && curOption) {
        GameplayOption& o = *curOption;
        const std::string kind = o.get_type();
        const bool left = input->UI_LEFT(), right = input->UI_RIGHT();
        if (kind == "bool") {
            if (input->ACCEPT()) {
                playSound("scrollMenu");
                const rt::Value v = o.getValue();
                o.setValue(rt::Value(!(v.isBool() && v.asBool())));
                o.change();
                reloadCheckboxes();
            }
        } else if (left || right) {
            const bool pressed = input->UI_LEFT_P() || input->UI_RIGHT_P();
            // A fresh press steps once right away; after that nothing happens until the key has
            // been held for more than half a second.
            if (holdTime > 0.5 || pressed) {
                if (pressed) {
                    const double add = left ? -o.changeValue : o.changeValue;
                    if (kind == "int" || kind == "float" || kind == "percent") {
                        // Starts again from the stored value on each press. The held branch below
                        // continues from holdValue without reading the option, so it relies on
                        // this.
                        holdValue = numberOf(o.getValue()) + add;
                        if (o.minValue && *o.minValue > holdValue) holdValue = *o.minValue;
                        else if (o.maxValue && *o.maxValue < holdValue) holdValue = *o.maxValue;
                        if (kind == "int") {
                            // Rounds to the nearest integer with halves going up: 2.5 becomes 3.
                            holdValue = std::floor(holdValue + 0.5);
                            o.setValue(rt::Value(static_cast<std::int32_t>(holdValue)));
                        } else {
                            // Removes the floating point residue that repeated steps of 0.05 would
                            // build up.
                            holdValue = flixel::FlxMath::roundDecimal(holdValue, o.decimals);
                            o.setValue(rt::Value(holdValue));
                        }
                    } else if (kind == "string") {
                        const auto n = static_cast<std::int32_t>(o.options.size());
                        // Steps through the choices and wraps: with two of them, right from index
                        // 1 gives 2, which becomes 0.
                        std::int32_t num = o.curOption + (input->UI_LEFT_P() ? -1 : 1);
                        if (num < 0) num = n - 1;
                        else if (num >= n) num = 0;
                        o.curOption = num;
                        if (n > 0) o.setValue(rt::Value(o.options[static_cast<std::size_t>(num)]));
                        // A constant speed of 5 may not stay once the type is multiplicative, so
                        // the speed row is refitted and redrawn here, although it is not the
                        // selected one.
                        if (o.name == "Scroll Type") {
                            if (auto speed = getOptionByName("Scroll Speed")) {
                                fitSpeedRow(*speed, o.getValue().toString() == "constant");
                                updateTextFrom(speed);
                            }
                        }
                    }
                    updateTextFrom(curOption);
                    // Comes after the value and its text are updated, so an onChange callback sees
                    // the new state.
                    o.change();
                    playSound("scrollMenu");
                } else if (kind != "string") {
                    const double lo = o.minValue.value_or(0), hi = o.maxValue.value_or(0);
                    // Keeps the unrounded position between frames. At 60 frames a second the speed
                    // row moves about 0.033 per frame, less than its 0.05 step, and rounding here
                    // would distort the pace.
                    holdValue = std::max(lo, std::min(hi, holdValue + o.scrollSpeed * elapsed * (left ? -1 : 1)));
                    if (kind == "int") {
                        o.setValue(rt::Value(static_cast<std::int32_t>(std::floor(holdValue + 0.5))));
                    } else {
                        // Moves up to the next multiple of changeValue: 1.12 has a remainder of
                        // 0.02, so 1.12 + 0.05 - 0.02 gives 1.15. changeValue must not be 0, as
                        // fmod has no result for it.
                        const double stepped = holdValue + o.changeValue - std::fmod(holdValue, o.changeValue);
                        o.setValue(rt::Value(flixel::FlxMath::roundDecimal(std::max(lo, std::min(hi, stepped)), o.decimals)));
                    }
                    updateTextFrom(curOption);
                    o.change();
                }
            }
            // String rows collect no hold time, so they move one choice per press and never run.
            if (kind != "string") holdTime += elapsed;
        } else if (input->UI_LEFT_R() || input->UI_RIGHT_R()) {
            clearHold();
        }

        // Resets every row, not just the selected one.
        if (input->RESET()) {
            for (const auto& row : optionsArray) {
                row->setValue(row->defaultValue);
                if (row->get_type() != "bool") {
                    // The index has to follow the restored value, or the next press would step
                    // from the old choice.
                    if (row->type == "string") {
                        const std::string v = row->getValue().toString();
                        for (std::size_t i = 0; i < row->options.size(); ++i)
                            if (row->options[i] == v) row->curOption = static_cast<std::int32_t>(i);
                    }
                    updateTextFrom(row);
                }
                // Passes false because the type row, reset earlier in this same loop, is back at
                // "multiplicative". The text is written again since the format may have changed
                // after the first time.
                if (row->name == "Scroll Speed") {
                    fitSpeedRow(*row, false);
                    updateTextFrom(row);
                }
                row->change();
            }
            playSound("cancelMenu");
            reloadCheckboxes();
        }
    }

    if (nextAccept > 0) --nextAccept;
    MusicBeatSubstate::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

// The default of 0 for changeSelection is given again because a member pointer does not carry C++
// default arguments.
void GameplayChangersSubstate::reflect(rt::ClassBuilder<GameplayChangersSubstate>& c) {
    c.base<MusicBeatSubstate>()
        .constructor<>()
        .field("curOption", &GameplayChangersSubstate::curOption)
        .field("curSelected", &GameplayChangersSubstate::curSelected)
        .field("optionsArray", &GameplayChangersSubstate::optionsArray)
        .field("grpOptions", &GameplayChangersSubstate::grpOptions)
        .field("checkboxGroup", &GameplayChangersSubstate::checkboxGroup)
        .field("grpTexts", &GameplayChangersSubstate::grpTexts)
        .field("nextAccept", &GameplayChangersSubstate::nextAccept)
        .field("holdTime", &GameplayChangersSubstate::holdTime)
        .field("holdValue", &GameplayChangersSubstate::holdValue)
        .method("getOptions", &GameplayChangersSubstate::getOptions)
        .method("getOptionByName", &GameplayChangersSubstate::getOptionByName)
        .method("updateTextFrom", &GameplayChangersSubstate::updateTextFrom)
        .method("changeSelection", &GameplayChangersSubstate::changeSelection, rt::defaults(0))
        .method("clearHold", &GameplayChangersSubstate::clearHold)
        .method("reloadCheckboxes", &GameplayChangersSubstate::reloadCheckboxes)
        .method("update", &GameplayChangersSubstate::update);
}
