// Index: [SECTION] Screen, [SECTION] Settings tab, [SECTION] Character tab, [SECTION] Events,
// [SECTION] Refresh, [SECTION] Reflection.
#include "source/editors/CharacterEditorState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/FlxAssets.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/lime/system/Clipboard.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"
#include "source/editors/CharacterEditorStateShared.h"

namespace editors {

using flixel::FlxG;
using namespace charedit;

namespace {
// Width of the number field of the Character tab's steppers, pixels: the tab sets its steppers
// 60 and 65 pixels apart and ends 332 pixels from the screen's right edge, so a stepper (field,
// then its two square buttons) must stay under 60 pixels; our field's default width of 40 would
// put each stepper's "-" over the next one's number and the last one past the edge.
constexpr double kStepperFieldWidth = 28;

// Width of the box of the Character and Animations tabs, pixels, where the screen leaves room.
constexpr double kCharacterBoxWidth = 350;

// Narrows [stepper]'s number field to kStepperFieldWidth and moves its buttons up against it.
void narrowStepper(flixel::FlxUINumericStepper& stepper) {
    // The height read below sizes the buttons, so the field is changed first and both buttons are
    // then placed from the stepper's left edge.
    stepper.text_field->fieldWidth = kStepperFieldWidth;
    // The buttons are squares as tall as the field (their hit boxes keep the image's size).
    const double side = stepper.text_field->height;
    // With a side of s, plus spans 29 to 29 + s and minus ends at 30 + 2s from the stepper's left
    // edge. Steppers 60 pixels apart therefore stay clear of each other while the field is under
    // 15 pixels tall.
    stepper.button_plus->x = stepper.x + kStepperFieldWidth + 1;
    stepper.button_minus->x = stepper.x + kStepperFieldWidth + 2 + side;
}
}  // namespace

// Stores the two choices and nothing more. The cameras, the character and the widgets stay null
// until create() builds them, so methods that use them must not run earlier.
CharacterEditorState::CharacterEditorState(const std::string& name, bool goTo) {
    daAnim = name;
    goToPlayState = goTo;
}

// [SECTION] Screen

void CharacterEditorState::create() {
    camEditor = std::make_shared<flixel::FlxCamera>();
    camHUD = std::make_shared<flixel::FlxCamera>();
    // Colour 0 has a zero alpha byte, so this camera's background is transparent and the stage
    // drawn by camEditor shows through. camMenu needs the same.
    camHUD->bgColor = 0;
    camMenu = std::make_shared<flixel::FlxCamera>();
    camMenu->bgColor = 0;
    // Replaces the camera list and makes camEditor the main camera. The two cameras added after it
    // draw on top, HUD first and menu last.
    FlxG::cameras->reset(camEditor);
    // With false the camera is no default draw target: an object without cameras of its own is
    // drawn by camEditor alone, which is why HUD and menu objects below are given theirs through
    // setCameras.
    FlxG::cameras->add(camHUD, false);
    FlxG::cameras->add(camMenu, false);
    FlxG::cameras->setDefaultDrawTarget(camEditor, true);
    const std::vector<flixel::FlxCameraRef> onHud{camHUD}, onMenu{camMenu};

    // The two groups are added while still empty, and their order fixes the depth: background,
    // then characters, then the cross. Later loads can swap the contents without disturbing that
    // order.
    bgLayer = std::make_shared<flixel::FlxTypedGroup<flixel::FlxSprite>>();
    add(bgLayer);
    charLayer = std::make_shared<flixel::FlxTypedGroup<Character>>();
    add(charLayer);

    cameraFollowPointer = std::make_shared<flixel::FlxSprite>();
    cameraFollowPointer->loadGraphic(rt::Value(flixel::FlxAssets::GraphicCursorCross()));
    cameraFollowPointer->setGraphicSize(40, 40);
    // Scaling changes the drawn size but not width and height. This brings them to the 40 pixels
    // set above, so placement by size comes out right.
    cameraFollowPointer->updateHitbox();
    cameraFollowPointer->color = kBlack;
    add(cameraFollowPointer);

    // A label is made now so reloadBGs can name the other background in it.
    changeBGbutton = std::make_shared<flixel::FlxButton>(FlxG::width - 360, 25, " ", [this] {
        onPixelBG = !onPixelBG;
        reloadBGs();
    });
    changeBGbutton->setCameras(onMenu);

    // Names that begin with "bf" load on the player side, others on the opponent side: "spooky"
    // passes true, "bf-pixel" false. It has to run before the icon and the tabs are built, because
    // they read char_.
    loadChar(!rt::str::startsWith(daAnim, "bf"), false);

    healthBarBG = std::make_shared<flixel::FlxSprite>(30, FlxG::height - 75);
    // If no image comes back the sprite still exists, so the code that tints the bar later has an
    // object to work on.
    if (auto bar = Paths::image("healthBar")) healthBarBG->loadGraphic(rt::Value(bar));
    healthBarBG->scrollFactor->set(0, 0);
    add(healthBarBG);
    healthBarBG->setCameras(onHud);

    leHealthIcon = std::make_shared<HealthIcon>(char_->healthIcon, false);
    leHealthIcon->y = FlxG::height - 150;
    add(leHealthIcon);
    leHealthIcon->setCameras(onHud);

    dumbTexts = std::make_shared<flixel::FlxTypedGroup<flixel::FlxText>>();
    add(dumbTexts);
    dumbTexts->setCameras(onHud);

    textAnim = std::make_shared<flixel::FlxText>(300, 16);
    textAnim->setFormat(Paths::font("bold.ttf"), 16, kBlack, "right", flixel::FlxTextBorderStyle::OUTLINE, kWhite);
    textAnim->borderSize = 1;
    // Replaces the 16 passed to setFormat, so the animation name is shown at size 33.
    textAnim->size = 33;
    textAnim->scrollFactor->set(0, 0);
    textAnim->setCameras(onHud);
    add(textAnim);

    // Called once dumbTexts exists, as that group holds the list being rebuilt.
    genBoyOffsets();

    // An object with no graphic that serves as the camera's target. It starts at the middle of the
    // screen.
    camFollow = std::make_shared<flixel::FlxObject>(0, 0, 2, 2);
    camFollow->screenCenter();
    add(camFollow);

    const std::vector<std::string> tips = rt::str::split(kKeyHelp, "\n");
    const int n = static_cast<int>(tips.size());
    // Stops one short of the end, leaving out the piece after the last line feed of the help text.
    for (int i = 0; i + 1 < n; ++i) {
        // Lines stack upwards from the bottom edge, 16 pixels apart. With 3 pieces the two shown
        // lines sit 63 and 47 pixels above the edge: (0 - 3) * 16 - 15 = -63, then -47.
        auto tip = std::make_shared<flixel::FlxText>(FlxG::width - 320, FlxG::height + (i - n) * 16 - 15, 300,
                                                     tips[static_cast<std::size_t>(i)], 12);
        tip->setFormat("", 12, kWhite, "right", flixel::FlxTextBorderStyle::OUTLINE_FAST, kBlack);
        tip->borderSize = 1;
        tip->scrollFactor->set(0, 0);
        tip->setCameras(onHud);
        add(tip);
    }

    // Moving camFollow scrolls the stage only; camHUD and camMenu have no target, so the bar, the
    // texts and the boxes stay where they are.
    if (auto main = FlxG::camera()) main->follow(camFollow);

    UI_box = widgets::tabMenu(tabList({"Settings"}), 223, 110);
    UI_box->setCameras(onMenu);
    // The box is 223 pixels wide, so it ends 9 pixels short of the right edge.
    UI_box->x = FlxG::width - 232;
    UI_box->y = 343;

    // 100 pixels left of the Settings box, a 350-pixel box would run 18 pixels past the right
    // edge of a 1280-pixel screen and cut off its second tab: it keeps its place and ends at
    // the edge instead (its widgets end within 332 pixels).
    const double characterBoxX = UI_box->x - 100;
    // The room left is 232 + 100 = 332 pixels whatever the screen width, because both positions
    // are measured from the right edge. That is below 350, so the box gets 332.
    UI_characterbox = widgets::tabMenu(tabList({"Character", "Animations"}),
                                       std::min(kCharacterBoxWidth, FlxG::width - characterBoxX), 250);
    UI_characterbox->setCameras(onMenu);
    UI_characterbox->x = characterBoxX;
    UI_characterbox->y = UI_box->y + UI_box->height;

    // Added before the Settings box, which sits directly above it on screen, so a list opened in
    // Settings can draw over this box.
    add(UI_characterbox);
    add(UI_box);
    add(changeBGbutton);

    // The tab builders put their groups into the two boxes and read char_ and leHealthIcon, so all
    // of these must exist by now.
    addSettingsUI();
    addCharacterUI();
    addAnimationsUI();
    UI_characterbox->setSelectedTabId("Character");

    files->note->setCameras(onHud);
    add(files->note);

    if (FlxG::mouse) FlxG::mouse->visible = true;
    // Comes after the three tab builders because it writes into their widgets, replacing the
    // starting values with those of the loaded character.
    reloadCharacterOptions();
    MusicBeatState::create();
}

// [SECTION] Settings tab

void CharacterEditorState::addSettingsUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    // The tab menu matches a group to its tab by this name, so it must equal the name given to
    // tabList in create().
    tab->name = "Settings";

    check_player = std::make_shared<flixel::FlxUICheckBox>(10, 60, rt::Value(), rt::Value(), "Playable Character", 100);
    check_player->checked = rt::str::startsWith(daAnim, "bf");
    check_player->callback = [this] {
        // The side and the flip are toggled together, as a character on the player side is shown
        // mirrored. Both are toggled rather than copied from the tick, so tick and isPlayer have
        // to agree beforehand; loading with the negated tick as isDad keeps them in step.
        char_->isPlayer = !char_->isPlayer;
        char_->flipX = !char_->flipX.get();
        updatePointerPos();
        reloadBGs();
        ghostChar->flipX = char_->flipX.get();
    };

    charDropDown = std::make_shared<FlxUIDropDownMenuCustom>(10, 30, nullptr, [this](const std::string& id) {
        // A negative index is raised to 0, and an index past the end leaves daAnim as it was, in
        // which case the same character is loaded again.
        const std::size_t index = static_cast<std::size_t>(std::max(0, idIndex(id)));
        if (index < characterList.size()) daAnim = characterList[index];
        // Set before loadChar, which takes its side from the tick: picking "bf-car" ticks the box
        // and passes isDad as false.
        check_player->checked = rt::str::startsWith(daAnim, "bf");
        loadChar(!check_player->checked.get());
        updatePresence();
        reloadCharacterDropDown();
    });
    // One blank entry fills the menu until reloadCharacterDropDown, called a little further down,
    // builds the real list.
    const auto empty = FlxUIDropDownMenuCustom::makeStrIdLabelArray({""}, true);
    charDropDown->setData(&empty);
    charDropDown->set_selectedLabel(daAnim);
    reloadCharacterDropDown();

    auto reloadCharacter = std::make_shared<flixel::FlxButton>(140, 20, "Reload Char", [this] {
        // Builds the character anew under the current name, so edits that were not saved are lost.
        // The side follows the tick, not the name, so a side chosen by hand survives.
        loadChar(!check_player->checked.get());
        reloadCharacterDropDown();
    });
    auto templateCharacter = std::make_shared<flixel::FlxButton>(140, 50, "Load Template", [this] { loadTemplate(); });
    templateCharacter->color = static_cast<std::int32_t>(0xFFFF0000);
    if (templateCharacter->label) templateCharacter->label->color = kBlack;

    tab->add(labelAbove(charDropDown->x, charDropDown->y, "Character:"));
    tab->add(check_player);
    tab->add(reloadCharacter);
    // Added after the tick box, which lies 30 pixels below it, so that the opened list covers the
    // box and not the other way round.
    tab->add(charDropDown);
    tab->add(templateCharacter);
    UI_box->addGroup(tab);
}

// [SECTION] Character tab

void CharacterEditorState::addCharacterUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Character";

    // The rest of the tab is laid out from this box, so moving it moves the others. From y = 30
    // the icon name lands at 65, the sing length and "Flip X" at 110, "No Antialiasing" at 150,
    // and the save button with the colour steppers at 190. The text is a starting value that
    // reloadCharacterOptions replaces.
    imageInputText = std::make_shared<flixel::FlxUIInputText>(15, 30, 200, "characters/BOYFRIEND", 8);
    auto reloadImage = std::make_shared<flixel::FlxButton>(imageInputText->x + 210, imageInputText->y - 3,
                                                           "Reload Image", [this] {
                                                               // The box's text is taken over first, since the
                                                               // reload builds the frames from the character's
                                                               // image field.
                                                               char_->imageFile = imageInputText->text.get();
                                                               reloadCharacterImage();
                                                               // The reload rebuilds the animations, so the current
                                                               // one is started again by name, forced so that it
                                                               // restarts even when it counts as playing. There may
                                                               // be none, hence the check.
                                                               if (auto cur = char_->animation->curAnim())
                                                                   char_->playAnim(cur->name, true);
                                                           });
    auto decideIconColor = std::make_shared<flixel::FlxButton>(reloadImage->x, reloadImage->y + 30, "Get Icon Color",
                                                               [this] {
                                                                   const auto c = static_cast<std::uint32_t>(
                                                                       CoolUtil::dominantColor(leHealthIcon));
                                                                   // The colour is packed as alpha, red, green and blue
                                                                   // bytes from high to low: 0xFF804020 gives 128, 64
                                                                   // and 32. The unsigned cast keeps the shifts free of
                                                                   // sign bits.
                                                                   healthColorStepperR->value = (c >> 16) & 0xFF;
                                                                   healthColorStepperG->value = (c >> 8) & 0xFF;
                                                                   healthColorStepperB->value = c & 0xFF;
                                                                   // Handing each stepper to getEvent takes the same
                                                                   // path as a click on it: the value is stored in the
                                                                   // character's colour and the bar is tinted. Setting
                                                                   // the numbers above only changes the widgets.
                                                                   for (const auto& s : {healthColorStepperR,
                                                                                         healthColorStepperG,
                                                                                         healthColorStepperB})
                                                                       getEvent(flixel::FlxUI::CHANGE_NUMERIC_STEPPER,
                                                                                rt::Value(std::static_pointer_cast<rt::Object>(s)),
                                                                                rt::Value());
                                                               });
    healthIconInputText = std::make_shared<flixel::FlxUIInputText>(15, imageInputText->y + 35, 75,
                                                                   leHealthIcon->getCharacter(), 8);
    // The last five numbers are step, starting value, minimum, maximum and decimals: steps of 0.1
    // from 4, held within 0 to 999, one decimal.
    singDurationStepper = std::make_shared<flixel::FlxUINumericStepper>(15, healthIconInputText->y + 45, 0.1, 4, 0, 999, 1);
    // Needed even without a place on the tab: reloadCharacterOptions writes to it and getEvent
    // compares senders with it.
    scaleStepper = std::make_shared<flixel::FlxUINumericStepper>(15, singDurationStepper->y + 40, 0.1, 1, 0.05, 10, 1);

    flipXCheckBox = std::make_shared<flixel::FlxUICheckBox>(singDurationStepper->x + 80, singDurationStepper->y,
                                                            rt::Value(), rt::Value(), "Flip X", 50);
    flipXCheckBox->checked = char_->flipX.get();
    // The player side inverts the flip, so it is inverted back here to show the character's own
    // setting. A character with no flip of its own has flipX true on the player side, and the box
    // stays clear.
    if (char_->isPlayer) flipXCheckBox->checked = !flipXCheckBox->checked.get();
    flipXCheckBox->callback = [this] {
        // originalFlipX is the flip before the side is considered; flipX is derived from it afresh
        // on each click, and the ghost copies the result so the two still overlap.
        char_->originalFlipX = !char_->originalFlipX;
        char_->flipX = char_->originalFlipX;
        if (char_->isPlayer) char_->flipX = !char_->flipX.get();
        ghostChar->flipX = char_->flipX.get();
    };

    noAntialiasingCheckBox = std::make_shared<flixel::FlxUICheckBox>(flipXCheckBox->x, flipXCheckBox->y + 40, rt::Value(),
                                                                     rt::Value(), "No Antialiasing", 80);
    noAntialiasingCheckBox->checked = char_->noAntialiasing;
    noAntialiasingCheckBox->callback = [this] {
        // Smoothing comes on only if the box is clear and the player's preference allows it.
        // noAntialiasing records the tick alone, so a preference that turns smoothing off does not
        // leak into the character's setting.
        char_->antialiasing = false;
        if (!noAntialiasingCheckBox->checked.get() && ClientPrefs::globalAntialiasing) char_->antialiasing = true;
        char_->noAntialiasing = noAntialiasingCheckBox->checked.get();
        ghostChar->antialiasing = char_->antialiasing.get();
    };

    // Whole numbers in steps of 10. Entry 0 of the array is x and entry 1 is y, here and for the
    // camera offsets below; getEvent writes back to the same entries.
    positionXStepper = std::make_shared<flixel::FlxUINumericStepper>(flipXCheckBox->x + 110, flipXCheckBox->y, 10,
                                                                     entry(char_->positionArray, 0), -9000, 9000, 0);
    positionYStepper = std::make_shared<flixel::FlxUINumericStepper>(positionXStepper->x + 60, positionXStepper->y, 10,
                                                                     entry(char_->positionArray, 1), -9000, 9000, 0);
    positionCameraXStepper = std::make_shared<flixel::FlxUINumericStepper>(
        positionXStepper->x, positionXStepper->y + 40, 10, entry(char_->cameraPosition, 0), -9000, 9000, 0);
    positionCameraYStepper = std::make_shared<flixel::FlxUINumericStepper>(
        positionYStepper->x, positionYStepper->y + 40, 10, entry(char_->cameraPosition, 1), -9000, 9000, 0);

    auto saveCharacterButton = std::make_shared<flixel::FlxButton>(reloadImage->x, noAntialiasingCheckBox->y + 40,
                                                                   "Save Character", [this] { saveCharacter(); });
    healthColorStepperR = std::make_shared<flixel::FlxUINumericStepper>(
        singDurationStepper->x, saveCharacterButton->y, 20, entry(char_->healthColorArray, 0), 0, 255, 0);
    healthColorStepperG = std::make_shared<flixel::FlxUINumericStepper>(
        singDurationStepper->x + 65, saveCharacterButton->y, 20, entry(char_->healthColorArray, 1), 0, 255, 0);
    healthColorStepperB = std::make_shared<flixel::FlxUINumericStepper>(
        singDurationStepper->x + 130, saveCharacterButton->y, 20, entry(char_->healthColorArray, 2), 0, 255, 0);

    // The sing length stepper is left at its default width, since the next widget in its row
    // starts 80 pixels further on.
    for (const auto& stepper : {positionXStepper, positionYStepper, positionCameraXStepper, positionCameraYStepper,
                                healthColorStepperR, healthColorStepperG, healthColorStepperB})
        narrowStepper(*stepper);

    tab->add(labelAbove(15, imageInputText->y, "Image file name:"));
    tab->add(labelAbove(15, healthIconInputText->y, "Health icon name:"));
    tab->add(labelAbove(15, singDurationStepper->y, "Sing Animation length:"));
    tab->add(labelAbove(positionXStepper->x, positionXStepper->y, "Character X/Y:"));
    tab->add(labelAbove(positionCameraXStepper->x, positionCameraXStepper->y, "Camera X/Y:"));
    tab->add(labelAbove(healthColorStepperR->x, healthColorStepperR->y, "Health bar :"));
    tab->add(imageInputText);
    tab->add(reloadImage);
    tab->add(decideIconColor);
    tab->add(healthIconInputText);
    tab->add(singDurationStepper);
    tab->add(flipXCheckBox);
    tab->add(noAntialiasingCheckBox);
    tab->add(positionXStepper);
    tab->add(positionYStepper);
    tab->add(positionCameraXStepper);
    tab->add(positionCameraYStepper);
    tab->add(healthColorStepperR);
    tab->add(healthColorStepperG);
    tab->add(healthColorStepperB);
    tab->add(saveCharacterButton);
    UI_characterbox->addGroup(tab);
}

// [SECTION] Events

void CharacterEditorState::getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                                    const rt::Value& params) {
    (void)data;
    (void)params;
    // Widget edits reach the character through this method, sorted first by event name and then by
    // which widget sent them. Text from a box other than these two changes nothing here.
    if (name == flixel::FlxUI::CHANGE_INPUT_TEXT) {
        if (isSender(sender, healthIconInputText)) {
            leHealthIcon->changeIcon(healthIconInputText->text.get());
            char_->healthIcon = healthIconInputText->text.get();
            updatePresence();
        } else if (isSender(sender, imageInputText)) {
            // Just notes the name. The frames are rebuilt when "Reload Image" is pressed, so a
            // half-typed path is not loaded.
            char_->imageFile = imageInputText->text.get();
        }
        return;
    }
    if (name != flixel::FlxUI::CHANGE_NUMERIC_STEPPER) return;
    if (isSender(sender, scaleStepper)) {
        reloadCharacterImage();
        char_->jsonScale = scaleStepper->value;
        // frameWidth is the unscaled width of a frame, so repeated changes do not build on each
        // other. The product is cut to whole pixels: 403 * 1.5 = 604.5 gives 604.
        char_->setGraphicSize(std::trunc(char_->frameWidth * char_->jsonScale));
        // Must follow the resize, as it takes the hit box from the new scale.
        char_->updateHitbox();
        ghostChar->setGraphicSize(std::trunc(ghostChar->width * char_->jsonScale));
        ghostChar->updateHitbox();
        reloadGhost();
        updatePointerPos();
        if (auto cur = char_->animation->curAnim()) char_->playAnim(cur->name, true);
    } else if (isSender(sender, positionXStepper)) {
        // The array is updated before the character is placed, and the cross moves last because
        // the camera point depends on where the character stands.
        setEntry(char_->positionArray, 0, positionXStepper->value);
        placeCharacter(*char_);
        updatePointerPos();
    } else if (isSender(sender, singDurationStepper)) {
        char_->singDuration = singDurationStepper->value;
    } else if (isSender(sender, positionYStepper)) {
        setEntry(char_->positionArray, 1, positionYStepper->value);
        placeCharacter(*char_);
        updatePointerPos();
    } else if (isSender(sender, positionCameraXStepper)) {
        // Camera offsets shift the cross alone; the character stays put.
        setEntry(char_->cameraPosition, 0, positionCameraXStepper->value);
        updatePointerPos();
    } else if (isSender(sender, positionCameraYStepper)) {
        setEntry(char_->cameraPosition, 1, positionCameraYStepper->value);
        updatePointerPos();
    } else {
        // Listed in the order of healthColorArray, so the loop index is also the entry to write.
        // Any other stepper, such as the frame rate of the Animations tab, matches none of them
        // and is ignored here.
        const flixel::FlxUINumericStepperRef colours[] = {healthColorStepperR, healthColorStepperG, healthColorStepperB};
        for (std::size_t i = 0; i < 3; ++i)
            if (isSender(sender, colours[i])) {
                // Rounded so that the array holds whole channel values, halves going up: 127.5
                // becomes 128.
                setEntry(char_->healthColorArray, i, static_cast<double>(roundHalfUp(colours[i]->value)));
                // The tint is built from the whole array, so the two channels that did not change
                // keep their values.
                healthBarBG->color = healthTint(char_->healthColorArray);
            }
    }
}

// [SECTION] Refresh

void CharacterEditorState::resetHealthBarColor() {
    // Runs the opposite way to getEvent: from the character's colour into the widgets. It belongs
    // after anything that replaces the character or its colour, or the steppers go on showing the
    // old one.
    healthColorStepperR->value = entry(char_->healthColorArray, 0);
    healthColorStepperG->value = entry(char_->healthColorArray, 1);
    healthColorStepperB->value = entry(char_->healthColorArray, 2);
    healthBarBG->color = healthTint(char_->healthColorArray);
}

void CharacterEditorState::reloadCharacterOptions() {
    // The box stands for all the widgets below. Before create() makes it a call ends here, but
    // between that point and the end of the tab builders a call would reach null widgets, so none
    // may be made there.
    if (!UI_characterbox) return;
    imageInputText->text = char_->imageFile;
    healthIconInputText->text = char_->healthIcon;
    singDurationStepper->value = char_->singDuration;
    scaleStepper->value = shownScale(char_->jsonScale);
    // "Flip X" and "No Antialiasing" keep their tick across loads: the loaded file's flip and
    // smoothing show on the character itself, and a click toggles the character's own value.
    resetHealthBarColor();
    // Reads the name back from the text box, so it has to come after the box is filled from the
    // character.
    leHealthIcon->changeIcon(healthIconInputText->text.get());
    positionXStepper->value = entry(char_->positionArray, 0);
    positionYStepper->value = entry(char_->positionArray, 1);
    positionCameraXStepper->value = entry(char_->cameraPosition, 0);
    positionCameraYStepper->value = entry(char_->cameraPosition, 1);
    // Also brings the ghost up to date, since refilling the animation list ends with reloadGhost.
    reloadAnimationDropDown();
    updatePresence();
}

std::string CharacterEditorState::ClipboardAdd(const std::string& prefix) {
    std::string head = prefix;
    // Drops a single "v", such as the one a paste shortcut leaves in a field: "idlev" with "dance"
    // on the clipboard gives "idledance", while "vv" keeps one. The empty check comes first
    // because back() on an empty string is undefined.
    if (!head.empty() && (head.back() == 'v' || head.back() == 'V')) head.pop_back();
    std::string pasted = lime::Clipboard::getText();
    // Line feeds are taken out because the result goes into single-line text; other characters,
    // carriage returns included, are kept.
    pasted.erase(std::remove(pasted.begin(), pasted.end(), '\n'), pasted.end());
    return head + pasted;
}

}  // namespace editors

// [SECTION] Reflection

void editors::CharacterEditorState::reflect(rt::ClassBuilder<CharacterEditorState>& c) {
    using S = CharacterEditorState;
    // The defaults repeat those of the constructor's declaration, so the two must change together.
    // The edited character is published as "char", a name C++ reserves, hence the underscore on
    // the member.
    c.base<MusicBeatState>()
        .constructor<std::string, bool>({"char", "goToPlayState"}, rt::defaults("spooky", true))
        .field("char", &S::char_)
        .field("ghostChar", &S::ghostChar)
        .field("textAnim", &S::textAnim)
        .field("bgLayer", &S::bgLayer)
        .field("charLayer", &S::charLayer)
        .field("dumbTexts", &S::dumbTexts)
        .field("curAnim", &S::curAnim)
        .field("daAnim", &S::daAnim)
        .field("goToPlayState", &S::goToPlayState)
        .field("camFollow", &S::camFollow)
        .field("UI_box", &S::UI_box)
        .field("UI_characterbox", &S::UI_characterbox)
        .field("camEditor", &S::camEditor)
        .field("camHUD", &S::camHUD)
        .field("camMenu", &S::camMenu)
        .field("changeBGbutton", &S::changeBGbutton)
        .field("leHealthIcon", &S::leHealthIcon)
        .field("cameraFollowPointer", &S::cameraFollowPointer)
        .field("healthBarBG", &S::healthBarBG)
        .field("onPixelBG", &S::onPixelBG)
        .field("charDropDown", &S::charDropDown)
        .field("imageInputText", &S::imageInputText)
        .field("healthIconInputText", &S::healthIconInputText)
        .field("singDurationStepper", &S::singDurationStepper)
        .field("scaleStepper", &S::scaleStepper)
        .field("positionXStepper", &S::positionXStepper)
        .field("positionYStepper", &S::positionYStepper)
        .field("positionCameraXStepper", &S::positionCameraXStepper)
        .field("positionCameraYStepper", &S::positionCameraYStepper)
        .field("flipXCheckBox", &S::flipXCheckBox)
        .field("noAntialiasingCheckBox", &S::noAntialiasingCheckBox)
        .field("healthColorStepperR", &S::healthColorStepperR)
        .field("healthColorStepperG", &S::healthColorStepperG)
        .field("healthColorStepperB", &S::healthColorStepperB)
        .field("ghostDropDown", &S::ghostDropDown)
        .field("animationDropDown", &S::animationDropDown)
        .field("animationInputText", &S::animationInputText)
        .field("animationNameInputText", &S::animationNameInputText)
        .field("animationIndicesInputText", &S::animationIndicesInputText)
        .field("animationNameFramerate", &S::animationNameFramerate)
        .field("animationLoopCheckBox", &S::animationLoopCheckBox)
        .property("characterList",
                  [](S& s) {
                      // A fresh array is built on each read, so a script that alters the result
                      // does not alter the editor's own list.
                      rt::Array names;
                      for (const auto& n : s.characterList) names.emplace_back(n);
                      return rt::Value(std::make_shared<rt::Array>(std::move(names)));
                  })
        .property("_file", [](S& s) { return rt::Value(s.files->file); })
        .staticProperty("OFFSET_X", [] { return rt::Value(S::OFFSET_X); })
        .staticProperty("TemplateCharacter", [] { return rt::Value(S::TemplateCharacter); })
        .method("create", &S::create)
        .method("update", &S::update)
        .method("reloadCharacterOptions", &S::reloadCharacterOptions)
        .method("resetHealthBarColor", &S::resetHealthBarColor)
        .method("loadChar", &S::loadChar, rt::defaults(true))
        .method("reloadCharacterImage", &S::reloadCharacterImage)
        .method("reloadCharacterDropDown", &S::reloadCharacterDropDown)
        .method("saveCharacter", &S::saveCharacter)
        .method("reloadAnimationDropDown", &S::reloadAnimationDropDown)
        .method("genBoyOffsets", &S::genBoyOffsets)
        .method("findAnimationByName", &S::findAnimationByName)
        .method("reloadGhost", &S::reloadGhost)
        .method("updatePointerPos", &S::updatePointerPos)
        .method("reloadBGs", &S::reloadBGs)
        .method("updatePresence", &S::updatePresence)
        .staticMethod("ClipboardAdd", [](const std::string& prefix) { return S::ClipboardAdd(prefix); },
                      rt::defaults(""));
}
