/*
 * Builds a page of option rows and lets the player browse and change them. addOption collects the
 * rows, buildPage makes a label plus a checkbox or value text for each, and changeSelection keeps
 * curSelected, curOption and the description in step. On each frame update reads the controls,
 * writes the new value to the current row, refreshes what is shown and then calls the row's
 * change. A row's index in optionsArray is also the ID of its checkbox or value text, so the order
 * must not change once the page is built.
 */
#include "source/options/BaseOptionsMenu.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/media/Sound.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/DiscordClient.h"
#include "source/shell/Paths.h"
#include "source/options/OptionsSound.h"

namespace options {

namespace {

// Halves round upwards, also below zero: to two decimals, 0.125 becomes 0.13 and -0.125 becomes
// -0.12.
double roundTo(double value, std::int32_t decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder
// itself cannot loop. The placeholder must not be empty.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

bool isTrue(const rt::Value& v) { return v == rt::Value(true); }

}  // namespace

// A derived class's constructor body runs after this, so rows it adds are not yet in the array
// that this call reads.
BaseOptionsMenu::BaseOptionsMenu() { buildPage(); }

// Null and unbound rows are dropped here, which is why the other methods use the entries of
// optionsArray without checking them.
void BaseOptionsMenu::addOption(const OptionRef& option) {
    if (!option) return;
    // The row logged its refusal when it was built.
    if (!option->bound) return;
    optionsArray.push_back(option);
}

void BaseOptionsMenu::buildPage() {
    // Rows ignore input for the first five updates, so a key still down from opening the page does
    // not change a value at once. Moving up or down and leaving are not delayed.
    nextAccept = 5;
    holdTime = 0;
    holdValue = 0;
    boyfriend = nullptr;
    curSelected = 0;
    curOption = nullptr;

    if (title.empty()) title = "Options";
    if (rpcTitle.empty()) rpcTitle = "Options Menu";
    DiscordClient::changePresence(rpcTitle, rt::Value());

    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->loadGraphic(rt::Value(Paths::image("engine")));
    bg->color = static_cast<std::int32_t>(0xFFC68DFF);
    bg->screenCenter();
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    // Added before the page's other sprites, so that index 1, where reloadBoyfriend inserts, lies
    // just in front of it.
    add(bg);

    grpOptions = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    grpTexts = std::make_shared<flixel::FlxTypedGroup<AttachedText>>();
    checkboxGroup = std::make_shared<flixel::FlxTypedGroup<CheckboxThingie>>();
    // The order of these calls is the drawing order: the description box covers rows it overlaps,
    // and its text is added later to stay on top.
    add(grpOptions);
    add(grpTexts);
    add(checkboxGroup);

    descBox = std::make_shared<flixel::FlxSprite>();
    // A single pixel, which changeSelection stretches to fit behind the description.
    descBox->makeGraphic(1, 1, static_cast<std::int32_t>(0xFF000000));
    descBox->alpha = 0.6;
    add(descBox);

    auto titleText = std::make_shared<Alphabet>(75, 40, title, true);
    titleText->scaleX = 0.6;
    titleText->scaleY = 0.6;
    titleText->alpha = 0.4;
    add(titleText);

    descText = std::make_shared<flixel::FlxText>(50, 600, 1180, "", 32);
    descText->setFormat(Paths::font("bold.ttf"), 32, static_cast<std::int32_t>(0xFFFFFFFF), "center",
                        flixel::FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000));
    descText->scrollFactor->set(0, 0);
    descText->borderSize = 2.4;
    add(descText);

    for (std::size_t i = 0; i < optionsArray.size(); ++i) {
        const OptionRef& option = optionsArray[i];
        const auto index = static_cast<std::int32_t>(i);
        auto label = std::make_shared<Alphabet>(290, 260, option->name, false);
        label->isMenuItem = true;
        label->targetY = index;
        grpOptions->add(label);

        if (option->get_type() == "bool") {
            auto box = std::make_shared<CheckboxThingie>(label->x - 105, label->y, isTrue(option->getValue()));
            box->sprTracker = label;
            box->ID = index;
            checkboxGroup->add(box);
        } else {
            // Rows with a value text start further left than checkbox rows, at 290 - 80 = 210. The
            // start position moves along with x so that the two agree.
            label->x -= 80;
            label->startPosition->x -= 80;
            auto valueText = std::make_shared<AttachedText>(option->getValue().toString(), label->width + 80);
            valueText->sprTracker = label;
            valueText->copyAlpha = true;
            valueText->ID = index;
            grpTexts->add(valueText);
            // The child is attached before updateTextFrom below sends the formatted text through
            // the option.
            option->setChild(valueText);
        }
        // One character serves the whole page. It is created hidden, and changeSelection shows it
        // on the rows that ask for it.
        if (option->showBoyfriend && !boyfriend) reloadBoyfriend();
        updateTextFrom(option);
    }

    // A step of 0 selects the first row and fills the description. With no rows it returns early
    // and curOption stays null.
    changeSelection();
    reloadCheckboxes();
}

// A step past either end lands on the opposite end, without counting on: in five rows, -1 from row
// 0 gives 4, and +4 from row 3 gives 0.
void BaseOptionsMenu::changeSelection(std::int32_t change) {
    if (optionsArray.empty()) return;
    const auto count = static_cast<std::int32_t>(optionsArray.size());
    curSelected += change;
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    descText->text = optionsArray[static_cast<std::size_t>(curSelected)]->description;
    // Centred anew each time because the text's height varies with the description; the box is
    // then sized from the placed text.
    descText->screenCenter(flixel::FlxAxes::Y);
    descText->y += 270;

    std::int32_t index = 0;
    for (const auto& label : grpOptions->members) {
        if (!label) continue;
        // Positions are relative to the selection: with row 2 selected, rows 0 to 3 get -2, -1, 0
        // and 1.
        label->targetY = index - curSelected;
        label->alpha = label->targetY == 0 ? 1.0 : 0.6;
        ++index;
    }
    for (const auto& text : grpTexts->members)
        if (text) text->alpha = text->ID == curSelected ? 1.0 : 0.6;

    descBox->setPosition(descText->x - 10, descText->y - 10);
    // With the box starting 10 pixels up and left of the text, this leaves margins of 10 at the
    // sides and top and 15 below.
    descBox->setGraphicSize(static_cast<int>(descText->width + 20), static_cast<int>(descText->height + 25));
    descBox->updateHitbox();

    curOption = optionsArray[static_cast<std::size_t>(curSelected)];
    if (boyfriend) boyfriend->visible = curOption->showBoyfriend;
    playMenuSound("scrollMenu");
}

// A percent is stored as a fraction and shown times 100: 0.5 with the format "%v%" reads "50%".
void BaseOptionsMenu::updateTextFrom(const OptionRef& option) {
    if (!option) return;
    rt::Value value = option->getValue();
    if (option->get_type() == "percent") {
        if (value.isInt()) value = value.asInt() * 100;
        else if (value.isNumber()) value = value.toFloat() * 100;
    }
    std::string text = option->displayFormat;
    replaceAll(text, "%v", value.toString());
    replaceAll(text, "%d", option->defaultValue.toString());
    option->set_text(rt::Value(text));
}

// The ID is checked against the array before it is used as an index, so a box with no matching row
// is left alone.
void BaseOptionsMenu::reloadCheckboxes() {
    for (const auto& box : checkboxGroup->members) {
        if (!box || box->ID < 0 || box->ID >= static_cast<std::int32_t>(optionsArray.size())) continue;
        box->daValue = isTrue(optionsArray[static_cast<std::size_t>(box->ID)]->getValue());
    }
}

// The old character leaves the group before it is destroyed, so the group never updates or draws a
// destroyed sprite. Its visibility passes to the new one, which otherwise starts hidden.
void BaseOptionsMenu::reloadBoyfriend() {
    bool wasVisible = false;
    if (boyfriend) {
        wasVisible = boyfriend->visible;
        boyfriend->kill();
        remove(boyfriend);
        boyfriend->destroy();
    }
    boyfriend = std::make_shared<Character>(840, 170, "bf", true);
    boyfriend->setGraphicSize(static_cast<int>(boyfriend->width * 0.75));
    boyfriend->updateHitbox();
    boyfriend->dance();
    insert(1, boyfriend);
    boyfriend->visible = wasVisible;
}

// Scrolling by holding makes no sound of its own, so one is played at the end, but not after a
// short tap, which already had its own.
void BaseOptionsMenu::clearHold() {
    if (holdTime > 0.5) playMenuSound("scrollMenu");
    holdTime = 0;
}

// A null bound means no limit on that side.
void BaseOptionsMenu::clampHold(const Option& option) {
    if (!option.minValue.isNull() && option.minValue.toFloat() > holdValue) holdValue = option.minValue.toFloat();
    else if (!option.maxValue.isNull() && option.maxValue.toFloat() < holdValue) holdValue = option.maxValue.toFloat();
}

void BaseOptionsMenu::update(double elapsed) {
    auto input = controls();
    if (input && curOption) {
        // Selection moves come first, so the row handling below works on the row just selected.
        if (input->UI_UP_P()) changeSelection(-1);
        if (input->UI_DOWN_P()) changeSelection(1);
        if (input->BACK()) {
            close();
            playMenuSound("cancelMenu");
        }

        if (nextAccept <= 0) {
            Option& row = *curOption;
            const std::string type = row.get_type();
            if (type == "bool") {
                if (input->ACCEPT()) {
                    playMenuSound("scrollMenu");
                    // Anything other than true becomes true. The value is stored before change is
                    // called, so code run from there reads the new one.
                    row.setValue(!isTrue(row.getValue()));
                    row.change();
                    reloadCheckboxes();
                }
            } else if (input->UI_LEFT() || input->UI_RIGHT()) {
                const bool pressed = input->UI_LEFT_P() || input->UI_RIGHT_P();
                // A press makes one step at once; the continuous scroll starts when the key has
                // been held for more than half a second.
                if (holdTime > 0.5 || pressed) {
                    if (pressed) {
                        double add = 0;
                        if (type != "string") add = input->UI_LEFT() ? -row.changeValue.toFloat() : row.changeValue.toFloat();
                        if (type == "int" || type == "float" || type == "percent") {
                            // holdValue restarts from the stored value at each press, and a hold
                            // that follows scrolls on from there.
                            holdValue = row.getValue().toFloat() + add;
                            clampHold(row);
                            if (type == "int") {
                                holdValue = std::floor(holdValue + 0.5);
                                row.setValue(static_cast<std::int32_t>(holdValue));
                            } else {
                                holdValue = roundTo(holdValue, row.decimals);
                                row.setValue(holdValue);
                            }
                        } else if (type == "string") {
                            const auto count = row.options ? static_cast<std::int32_t>(row.options->size()) : 0;
                            if (count > 0) {
                                // The choice wraps at both ends. From -1, meaning that the value
                                // is not in the list, right gives 0 and left gives -2, which
                                // becomes the last entry.
                                std::int32_t num = row.curOption;
                                num += input->UI_LEFT_P() ? -1 : 1;
                                if (num < 0) num = count - 1;
                                else if (num >= count) num = 0;
                                row.curOption = num;
                                row.setValue((*row.options)[static_cast<std::size_t>(num)]);
                            }
                        }
                        updateTextFrom(curOption);
                        row.change();
                        playMenuSound("scrollMenu");
                    } else if (type != "string") {
                        // holdValue keeps its fraction and just the stored copy is rounded. At
                        // speed 10 and 60 frames per second a step is about 0.17, which would be
                        // lost on an int row if each frame began from the rounded value.
                        holdValue += row.scrollSpeed * elapsed * (input->UI_LEFT() ? -1 : 1);
                        clampHold(row);
                        if (type == "int") row.setValue(static_cast<std::int32_t>(std::floor(holdValue + 0.5)));
                        else row.setValue(roundTo(holdValue, row.decimals));
                        updateTextFrom(curOption);
                        row.change();
                    }
                }
                if (type != "string") holdTime += elapsed;
            } else if (input->UI_LEFT_R() || input->UI_RIGHT_R()) {
                clearHold();
            }

            if (input->RESET()) {
                // Resets every row of the page, not just the selected one.
                for (const OptionRef& option : optionsArray) {
                    option->setValue(option->defaultValue);
                    const std::string kind = option->get_type();
                    if (kind != "bool") {
                        if (kind == "string") {
                            // The index has to follow the restored value, or the next left or
                            // right press would step from the old choice. Entries are compared as
                            // text, the first match wins, and -1 remains when there is none.
                            option->curOption = -1;
                            const std::string now = option->getValue().toString();
                            if (option->options)
                                for (std::size_t i = 0; i < option->options->size(); ++i)
                                    if ((*option->options)[i].toString() == now) {
                                        option->curOption = static_cast<std::int32_t>(i);
                                        break;
                                    }
                        }
                        updateTextFrom(option);
                    }
                    option->change();
                }
                playMenuSound("cancelMenu");
                // Once after the loop is enough, as it refreshes all the boxes.
                reloadCheckboxes();
            }
        }
    }

    // Restarts the idle when an animation ends; it stands outside the input check, so it needs no
    // selected row.
    if (boyfriend && boyfriend->animation->curAnim() && boyfriend->animation->curAnim()->finished) boyfriend->dance();
    // Counted down after the input check, so a start value of 5 blocks exactly five updates.
    if (nextAccept > 0) --nextAccept;
    MusicBeatSubstate::update(elapsed);
}

}  // namespace options

#include "runtime/reflect/ClassBuilder.h"

// Called from a script without an argument, changeSelection gets 0, which refreshes the page
// without moving. buildPage and clampHold are not registered.
void options::BaseOptionsMenu::reflect(rt::ClassBuilder<BaseOptionsMenu>& c) {
    c.base<MusicBeatSubstate>()
        .constructor<>()
        .field("curOption", &BaseOptionsMenu::curOption)
        .field("curSelected", &BaseOptionsMenu::curSelected)
        .field("optionsArray", &BaseOptionsMenu::optionsArray)
        .field("grpOptions", &BaseOptionsMenu::grpOptions)
        .field("checkboxGroup", &BaseOptionsMenu::checkboxGroup)
        .field("grpTexts", &BaseOptionsMenu::grpTexts)
        .field("boyfriend", &BaseOptionsMenu::boyfriend)
        .field("descBox", &BaseOptionsMenu::descBox)
        .field("descText", &BaseOptionsMenu::descText)
        .field("title", &BaseOptionsMenu::title)
        .field("rpcTitle", &BaseOptionsMenu::rpcTitle)
        .field("nextAccept", &BaseOptionsMenu::nextAccept)
        .field("holdTime", &BaseOptionsMenu::holdTime)
        .field("holdValue", &BaseOptionsMenu::holdValue)
        .method("addOption", &BaseOptionsMenu::addOption)
        .method("changeSelection", &BaseOptionsMenu::changeSelection, rt::defaults(0))
        .method("updateTextFrom", &BaseOptionsMenu::updateTextFrom)
        .method("reloadCheckboxes", &BaseOptionsMenu::reloadCheckboxes)
        .method("reloadBoyfriend", &BaseOptionsMenu::reloadBoyfriend)
        .method("clearHold", &BaseOptionsMenu::clearHold)
        .method("update", &BaseOptionsMenu::update);
}
