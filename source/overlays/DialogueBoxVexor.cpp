/*
 * Plays a conversation described by a parsed JSON map. The constructor filters its entries into
 * lines_, spawnCharacters makes one sprite per portrait name, and startNextDialog shows line
 * currentText and advances the index. Until dialogueEnded is set, update handles ACCEPT, keeps box
 * and portrait animations going, and slides the speaker in and the others out. beginClosing sets
 * that flag; update then plays the exit and calls finishThing once box and backdrop are both gone.
 * lastCharacter and lastBoxType remember the previous line, which decides whether the box opens
 * anew or only changes style.
 */
#include "source/overlays/DialogueBoxVexor.h"

#include <algorithm>
#include <map>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentError.h"
#include "source/input/Controls.h"
#include "source/shell/Paths.h"
#include "source/input/PlayerSettings.h"

double DialogueBoxVexor::LEFT_CHAR_X = -60;
// Unlike LEFT_CHAR_X this is not a position but a shift from the right edge: spawnCharacters adds
// it to the screen width minus the portrait's width.
double DialogueBoxVexor::RIGHT_CHAR_X = -100;
double DialogueBoxVexor::DEFAULT_CHAR_Y = 60;
std::int32_t DialogueBoxVexor::DEFAULT_TEXT_X = 175;
std::int32_t DialogueBoxVexor::DEFAULT_TEXT_Y = 432;
// Subtracted from the text's y to lift a line of more than two rows.
std::int32_t DialogueBoxVexor::LONG_TEXT_ADD = 24;

namespace {

rt::Value asValue(const std::shared_ptr<openfl::Sound>& sound) {
    return sound ? rt::Value(std::static_pointer_cast<rt::Object>(sound)) : rt::Value();
}

// A null map, a missing key and a value of another type all read as empty text, so callers need no
// type checks of their own.
std::string textField(const rt::MapRef& map, const char* key) {
    const rt::Value v = map ? map->get(key) : rt::Value();
    return v.isString() ? v.asString() : std::string();
}

// Returns the fallback for a null map, a missing key or a value that is not a number.
double numberField(const rt::MapRef& map, const char* key, double fallback) {
    const rt::Value v = map ? map->get(key) : rt::Value();
    return v.isNumber() ? rt::toNumber(v) : fallback;
}

bool isBlank(const std::string& s) { return rt::str::trim(s).empty(); }

}  // namespace

// Loads a dialogue file from disk if it exists there, otherwise through the asset library. Text
// that cannot be loaded, invalid JSON and a top level that is not an object each throw
// ContentError, so a caller gets either a map or an exception.
rt::MapRef DialogueBoxVexor::parseDialogue(const std::string& path) {
    std::optional<std::string> text;
    if (rt::fs::isFile(path)) {
        // A file that exists but cannot be read does not fall back to the assets; text stays unset
        // and the error below is thrown.
        if (auto read = rt::fs::readText(path); read.ok()) text = std::move(read).value();
    } else {
        text = lime::Assets::getText(path);
    }
    if (!text) throw ContentError("Missing dialogue file: " + path + rt::fs::refusalNote(path));
    auto parsed = rt::json::parse(*text, path);
    if (!parsed.ok()) throw ContentError(parsed.error().describe());
    if (!parsed.value().isMap()) throw ContentError("Dialogue file is not an object: " + path);
    return parsed.value().asMap();
}

DialogueBoxVexor::DialogueBoxVexor(const rt::MapRef& list, const std::string& song) {
    using flixel::FlxG;
    // An empty song name leaves the music that is playing alone. Otherwise the new track rises
    // from silence to full volume over 2 s.
    if (!song.empty()) {
        FlxG::sound->playMusic(asValue(Paths::music(song)), 0);
        if (FlxG::sound->music) FlxG::sound->music->fadeIn(2, 0, 1);
    }

    bgFade = std::make_shared<flixel::FlxSprite>(-500, -500);
    bgFade->makeGraphic(FlxG::width * 2, FlxG::height * 2, static_cast<std::int32_t>(0xFFFFFFFF));
    bgFade->scrollFactor->set(0, 0);
    bgFade->visible = true;
    bgFade->alpha = 0;
    add(bgFade);

    dialogueList = list;
    // A record without its line list is an empty dialogue; null entries and lines without a
    // portrait are passed over.
    const rt::Value entries = list ? list->get("dialogue") : rt::Value();
    // lines_ is filled only here, so entries added to dialogueList after construction are not
    // played.
    if (entries.isArray() && entries.asArray())
        for (const rt::Value& e : *entries.asArray())
            if (e.isMap() && e.asMap()->get("portrait").isString()) lines_.push_back(e.asMap());
    // Needs lines_ for the portrait names, and runs before the box and text are added so that the
    // portraits are drawn behind them.
    spawnCharacters();

    box = std::make_shared<flixel::FlxSprite>(70, 370);
    box->frames = Paths::getSparrowAtlas("speech_bubble");
    box->scrollFactor->set(0, 0);
    box->antialiasing = ClientPrefs::globalAntialiasing;
    const std::pair<const char*, const char*> anims[] = {
        {"normal", "speech bubble normal"},
        {"normalOpen", "Speech Bubble Normal Open"},
        {"angry", "AHH speech bubble"},
        {"angryOpen", "speech bubble loud open"},
        {"center-normal", "speech bubble middle"},
        {"center-normalOpen", "Speech Bubble Middle Open"},
        {"center-angry", "AHH Speech Bubble middle"},
        {"center-angryOpen", "speech bubble Middle loud open"},
    };
    // Animations whose name ends in "Open" play once and the rest loop. update waits for an
    // opening to finish before it switches to the loop.
    for (const auto& [name, prefix] : anims)
        box->animation->addByPrefix(name, prefix, 24, !rt::str::endsWith(name, "Open"));
    box->animation->play("normal", true);
    box->visible = false;
    box->setGraphicSize(box->width * 0.9);
    box->updateHitbox();
    add(box);

    daText = std::make_shared<TypedAlphabet>(DEFAULT_TEXT_X, DEFAULT_TEXT_Y, "");
    daText->scaleX = 0.7;
    daText->scaleY = 0.7;
    add(daText);

    if (lines_.empty()) {
        // An empty dialogue goes straight to the closing phase. The box is already at frame 0 and
        // the backdrop at alpha 0, so the first closing update removes both and calls finishThing.
        dialogueEnded = true;
        box->animation->curAnim()->setCurFrame(0);
    } else {
        // The first line is shown during construction, before a caller can attach any callback to
        // this object.
        startNextDialog();
    }
}

DialogueBoxVexor::~DialogueBoxVexor() = default;

void DialogueBoxVexor::spawnCharacters() {
    using flixel::FlxG;
    // The map drops duplicate names and sorts them, so arrayCharacters is in name order, not in
    // order of speech.
    std::map<std::string, bool> names;
    for (const auto& line : lines_) names[textField(line, "portrait")] = true;
    for (const auto& [name, _] : names) {
        auto ch = std::make_shared<DialogueCharacter>(LEFT_CHAR_X + offsetPos, DEFAULT_CHAR_Y, name);
        const double width = static_cast<int>(ch->width * DialogueCharacter::DEFAULT_SCALE *
                                              numberField(ch->jsonFile, "scale", 1));
        // A width of 0, as from a scale of 0, leaves the size unchanged.
        if (width > 0) ch->setGraphicSize(width);
        ch->updateHitbox();
        ch->scrollFactor->set(0, 0);
        // Almost invisible; the same floor is used by update for portraits that are not speaking.
        ch->alpha = 0.00001;
        add(ch);

        // x and y collect the resting place, while the sprite's own position is where it waits
        // before its first line. The slides in update fit a negative offsetPos: left portraits
        // wait further left, right ones further right, and centred ones below the screen.
        double x = LEFT_CHAR_X, y = DEFAULT_CHAR_Y;
        const std::string pos = ch->dialoguePos();
        if (pos == "center") {
            // On a 1280-pixel screen a portrait 400 wide rests at 640 - 200 = 440.
            ch->x = FlxG::width * 0.5;
            x = ch->x - ch->width / 2;
            ch->x = x;
            y = ch->y;
            ch->y = FlxG::height + 50;
        } else if (pos == "right") {
            // With the same sizes and the default shift, the resting x is 1280 - 400 - 100 = 780.
            x = FlxG::width - ch->width + RIGHT_CHAR_X;
            ch->x = x - offsetPos;
        }
        const rt::Value position = ch->jsonFile->get("position");
        // A missing, short or non-numeric position entry counts as 0.
        const auto at = [&](std::size_t i) {
            if (!position.isArray() || !position.asArray() || i >= position.asArray()->size()) return 0.0;
            const rt::Value& v = (*position.asArray())[i];
            return v.isNumber() ? rt::toNumber(v) : 0.0;
        };
        // The character's own offset goes to both resting and waiting place, so the length of the
        // slide does not change.
        x += at(0);
        y += at(1);
        ch->x += at(0);
        ch->y += at(1);
        // Holds one axis only: y for a centred portrait, which slides vertically, and x for the
        // others. update has to read it the same way.
        ch->startingPos = pos == "center" ? y : x;
        arrayCharacters.push_back(ch);
    }
}

void DialogueBoxVexor::startNextDialog() {
    // Past the last line this does nothing; update tests for that case itself and calls
    // beginClosing.
    if (currentText < 0 || static_cast<std::size_t>(currentText) >= lines_.size()) return;
    const rt::MapRef line = lines_[static_cast<std::size_t>(currentText)];
    // The defaults are written into the line's record, not only into locals, so later reads of the
    // record find them.
    if (textField(line, "text").empty()) line->set("text", " ");
    if (line->get("boxState").isNull()) line->set("boxState", "normal");
    if (!line->get("speed").isNumber()) line->set("speed", 0.05);

    const std::string state = textField(line, "boxState");
    // An unknown boxState falls back to the first type, so textBoxTypes must not be empty.
    std::string type = textBoxTypes.front();
    for (const auto& t : textBoxTypes)
        if (t == state) type = t;
    box->visible = true;

    // Stays 0, the first portrait in name order, if no portrait carries the line's name.
    std::int32_t speaker = 0;
    for (std::size_t i = 0; i < arrayCharacters.size(); ++i)
        if (arrayCharacters[i] && arrayCharacters[i]->curCharacter == textField(line, "portrait")) {
            speaker = static_cast<std::int32_t>(i);
            break;
        }
    const auto character =
        static_cast<std::size_t>(speaker) < arrayCharacters.size() ? arrayCharacters[static_cast<std::size_t>(speaker)] : nullptr;
    const std::string pos = character ? character->dialoguePos() : std::string();
    const std::string prefix = pos == "center" ? "center-" : "";

    // A new speaker makes the box open again and face them. The same speaker with another box type
    // only switches the style, and with the same type the running animation is left alone.
    if (speaker != lastCharacter) {
        box->animation->play(prefix + type + "Open", true);
        updateBoxOffsets(box);
        box->flipX = pos == "left";
    } else if (type != lastBoxType) {
        box->animation->play(prefix + type, true);
        updateBoxOffsets(box);
    }
    lastCharacter = speaker;
    lastBoxType = type;

    daText->text = textField(line, "text");
    const std::string sound = textField(line, "sound");
    daText->sound = isBlank(sound) ? "dialogue" : sound;
    // Read after the new text is set, so rows describes this line. With the default values, three
    // rows move the text from 432 up to 408.
    daText->y = daText->rows > 2 ? DEFAULT_TEXT_Y - LONG_TEXT_ADD : DEFAULT_TEXT_Y;

    if (character) {
        const rt::Value expr = line->get("expression");
        character->playAnim(expr.isString() ? expr.asString() : std::string(), daText->finishedText);
        if (auto cur = character->animation->curAnim()) {
            const double speed = numberField(line, "speed", 0.05);
            // A larger speed value slows the portrait: 0.05 gives 24 frames per second, 0.1 gives
            // 24 - 0.05 / 5 * 480 = 19.2, and from 0.175 on the rate stays at 12.
            cur->setFrameRate(std::clamp(24 - (speed - 0.05) / 5 * 480, 12.0, 48.0));
        }
    }
    // From here on currentText is the index of the next line, so a value equal to the number of
    // lines means that the last one is showing.
    ++currentText;
    if (nextDialogueThing) nextDialogueThing();
}

// Chooses the offset from the name of the current animation, so it has to run after every change
// of the box's animation.
void DialogueBoxVexor::updateBoxOffsets(const std::shared_ptr<flixel::FlxSprite>& box) {
    if (!box) return;
    box->centerOffsets();
    box->updateHitbox();
    const std::string name = box->animation->name();
    // The prefix test covers both the loop and its "Open" form. An unflipped "angry" box ends up
    // at 50, 75 after the extra 10 below.
    if (rt::str::startsWith(name, "angry")) box->offset->set(50, 65);
    else if (rt::str::startsWith(name, "center-angry")) box->offset->set(50, 30);
    else box->offset->set(10, 0);
    if (!box->flipX) box->offset->y += 10;
}

// Starts the exit: the box plays its opening backwards, the text is removed and the music fades
// out over a second. update finishes the work.
void DialogueBoxVexor::beginClosing() {
    dialogueEnded = true;
    const std::string name = box->animation->name();
    // Finds the opening that belongs to the current animation, for example "center-angryOpen" for
    // "center-angry". The name was copied beforehand, so the change made by play does not affect
    // the remaining comparisons.
    for (const char* prefix : {"", "center-"})
        for (const auto& type : textBoxTypes)
            if (name == prefix + type || name == prefix + type + "Open") box->animation->play(prefix + type + "Open", true);
    if (auto cur = box->animation->curAnim()) {
        // Starts at the last frame and runs back; update removes the box when it reaches frame 0.
        cur->setCurFrame(cur->numFrames() - 1);
        cur->reverse();
    }
    if (daText) {
        daText->kill();
        remove(daText);
        daText->destroy();
        // Only the closing branch of update may run after this, because the other one uses daText
        // without a null test.
        daText = nullptr;
    }
    updateBoxOffsets(box);
    if (flixel::FlxG::sound->music) flixel::FlxG::sound->music->fadeOut(1, 0);
}

void DialogueBoxVexor::update(double elapsed) {
    using flixel::FlxG;
    auto self = shared_from_this();  // finishThing may drop the caller's reference
    // Skips the dialogue logic for one frame while the members still update, so an ACCEPT in that
    // frame is not acted on.
    if (ignoreThisFrame) {
        ignoreThisFrame = false;
        flixel::FlxTypedSpriteGroup<flixel::FlxSprite>::update(elapsed);
        return;
    }
    const auto speakerAt = [&](std::int32_t i) -> std::shared_ptr<DialogueCharacter> {
        return i >= 0 && static_cast<std::size_t>(i) < arrayCharacters.size() ? arrayCharacters[static_cast<std::size_t>(i)] : nullptr;
    };

    if (!dialogueEnded) {
        // Half a unit per second, so the backdrop reaches its limit of 0.5 after one second.
        if (bgFade) bgFade->alpha = std::min(0.5, bgFade->alpha + 0.5 * elapsed);
        auto controls = PlayerSettings::player1 ? PlayerSettings::player1->controls : nullptr;
        if (controls && controls->ACCEPT()) {
            // The first ACCEPT completes the typing; the next one shows another line or, after the
            // last, begins the exit.
            if (!daText->finishedText) {
                daText->finishText();
                if (skipDialogueThing) skipDialogueThing();
            } else if (static_cast<std::size_t>(currentText) >= lines_.size()) {
                beginClosing();
            } else {
                startNextDialog();
            }
            FlxG::sound->play(asValue(Paths::sound(closeSound)), closeVolume);
        } else if (auto ch = speakerAt(lastCharacter); ch && ch->animation->curAnim()) {
            auto cur = ch->animation->curAnim();
            // While letters are still appearing, a finished portrait animation restarts. Once the
            // text is complete, a looping one is replayed with the flag set to true, but only at
            // the end of its run, so it is not cut off midway.
            if (daText->finishedText) {
                if (ch->animationIsLoop() && cur->finished) ch->playAnim(cur->name, true);
            } else if (cur->finished) {
                cur->restart();
            }
        }

        if (box && box->animation->curAnim() && box->animation->curAnim()->finished) {
            const std::string name = box->animation->name();
            // Moves a finished opening on to its loop, for example "center-normalOpen" to
            // "center-normal"; the offsets depend on the name and are redone.
            for (const char* prefix : {"", "center-"})
                for (const auto& type : textBoxTypes)
                    if (name == prefix + type || name == prefix + type + "Open")
                        box->animation->play(prefix + type, true);
            updateBoxOffsets(box);
        }

        // -1 means that no line has been shown yet, so nothing slides.
        if (lastCharacter != -1 && !arrayCharacters.empty()) {
            const double d = scrollSpeed * elapsed;
            for (std::size_t i = 0; i < arrayCharacters.size(); ++i) {
                const auto& ch = arrayCharacters[i];
                if (!ch) continue;
                const std::string pos = ch->dialoguePos();
                // The speaker moves to startingPos and the clamp stops it there without overshoot.
                // The others go back to their waiting place: offsetPos away at the sides, a screen
                // height lower in the centre. At 3 per second a full fade takes a third of a
                // second.
                if (static_cast<std::int32_t>(i) == lastCharacter) {
                    if (pos == "left") ch->x = std::min(ch->startingPos, ch->x + d);
                    else if (pos == "center") ch->y = std::max(ch->startingPos, ch->y - d);
                    else if (pos == "right") ch->x = std::max(ch->startingPos, ch->x - d);
                    ch->alpha = std::min(1.0, ch->alpha + 3 * elapsed);
                } else {
                    if (pos == "left") ch->x = std::max(ch->startingPos + offsetPos, ch->x - d);
                    else if (pos == "center") ch->y = std::min(ch->startingPos + FlxG::height, ch->y + d);
                    else if (pos == "right") ch->x = std::min(ch->startingPos - offsetPos, ch->x + d);
                    ch->alpha = std::max(0.00001, ch->alpha - 3 * elapsed);
                }
            }
        }
    } else {
        // Frame 0 of the reversed opening means that the box has closed. The pointer is cleared
        // because a null box is one of the two signs that the exit is over.
        if (box && (!box->animation->curAnim() || box->animation->curAnim()->curFrame() <= 0)) {
            box->kill();
            remove(box);
            box->destroy();
            box = nullptr;
        }
        if (bgFade) {
            // From 0.5 this takes one second, which is often what decides how long the exit lasts.
            bgFade->alpha = bgFade->alpha - 0.5 * elapsed;
            if (bgFade->alpha <= 0) {
                bgFade->kill();
                remove(bgFade);
                bgFade->destroy();
                bgFade = nullptr;
            }
        }
        for (const auto& ch : arrayCharacters) {
            if (!ch) continue;
            const std::string pos = ch->dialoguePos();
            const double d = scrollSpeed * elapsed;
            if (pos == "left") ch->x = ch->x - d;
            else if (pos == "center") ch->y = ch->y + d;
            else if (pos == "right") ch->x = ch->x + d;
            // At 10 per second a visible portrait is gone after a tenth of a second, well before
            // the backdrop.
            ch->alpha = ch->alpha - 10 * elapsed;
        }
        // Both must be gone before the dialogue ends. The kill below clears alive, so finishThing
        // runs once even if update is called again.
        if (!box && !bgFade && alive) {
            // Loops over a copy, so changes to arrayCharacters during the removal cannot disturb
            // it.
            for (const auto& ch : std::vector(arrayCharacters)) {
                if (!ch) continue;
                ch->kill();
                remove(ch);
                ch->destroy();
            }
            arrayCharacters.clear();
            if (finishThing) finishThing();
            else RT_LOG("dialogue closed without a finish callback");
            kill();
        }
    }
    flixel::FlxTypedSpriteGroup<flixel::FlxSprite>::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

// Publishes the layout values as static fields, so they can be changed at run time for dialogues
// built afterwards. Only song has a default; the dialogue map must be given.
void DialogueBoxVexor::reflect(rt::ClassBuilder<DialogueBoxVexor>& c) {
    c.base<flixel::FlxSpriteGroupBase>()
        .constructor<rt::MapRef, std::string>({"dialogueList", "song"}, rt::defaults(std::string()))
        .staticField("LEFT_CHAR_X", &DialogueBoxVexor::LEFT_CHAR_X)
        .staticField("RIGHT_CHAR_X", &DialogueBoxVexor::RIGHT_CHAR_X)
        .staticField("DEFAULT_CHAR_Y", &DialogueBoxVexor::DEFAULT_CHAR_Y)
        .staticField("DEFAULT_TEXT_X", &DialogueBoxVexor::DEFAULT_TEXT_X)
        .staticField("DEFAULT_TEXT_Y", &DialogueBoxVexor::DEFAULT_TEXT_Y)
        .staticField("LONG_TEXT_ADD", &DialogueBoxVexor::LONG_TEXT_ADD)
        .field("dialogue", &DialogueBoxVexor::dialogue)
        .field("dialogueList", &DialogueBoxVexor::dialogueList)
        .field("arrayCharacters", &DialogueBoxVexor::arrayCharacters)
        .field("textBoxTypes", &DialogueBoxVexor::textBoxTypes)
        .field("finishThing", &DialogueBoxVexor::finishThing)
        .field("nextDialogueThing", &DialogueBoxVexor::nextDialogueThing)
        .field("skipDialogueThing", &DialogueBoxVexor::skipDialogueThing)
        .field("bgFade", &DialogueBoxVexor::bgFade)
        .field("box", &DialogueBoxVexor::box)
        .field("textToType", &DialogueBoxVexor::textToType)
        .field("currentText", &DialogueBoxVexor::currentText)
        .field("offsetPos", &DialogueBoxVexor::offsetPos)
        .field("curCharacter", &DialogueBoxVexor::curCharacter)
        .field("dialogueStarted", &DialogueBoxVexor::dialogueStarted)
        .field("dialogueEnded", &DialogueBoxVexor::dialogueEnded)
        .field("scrollSpeed", &DialogueBoxVexor::scrollSpeed)
        .field("daText", &DialogueBoxVexor::daText)
        .field("ignoreThisFrame", &DialogueBoxVexor::ignoreThisFrame)
        .field("closeSound", &DialogueBoxVexor::closeSound)
        .field("closeVolume", &DialogueBoxVexor::closeVolume)
        .field("lastCharacter", &DialogueBoxVexor::lastCharacter)
        .field("lastBoxType", &DialogueBoxVexor::lastBoxType)
        .staticMethod("parseDialogue", [](const std::string& path) { return parseDialogue(path); })
        .staticMethod("updateBoxOffsets", [](const std::shared_ptr<flixel::FlxSprite>& b) { updateBoxOffsets(b); })
        .method("spawnCharacters", &DialogueBoxVexor::spawnCharacters)
        .method("startNextDialog", &DialogueBoxVexor::startNextDialog);
}
