/*
 * Plays a scripted conversation as a small state machine driven by update. The constructor picks
 * music and box art by the lower-cased song name and builds the sprites. Once the box's opening
 * animation ends, update calls startDialogue, which parses the front of dialogueList with
 * cleanDialog, types it and shows the speaker. Each ACCEPT then completes the typing or drops the
 * front line and starts the next; on the last line, timers fade the box and call finishThing. A
 * song without an entry in kArt leaves swagDialogue null, which the other methods test.
 */
#include "source/overlays/DialogueBox.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxTimer.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/input/Controls.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayStateStatics.h"
#include "source/input/PlayerSettings.h"

namespace {

rt::Value asValue(const std::shared_ptr<openfl::Sound>& sound) {
    // A missing sound becomes a null value, not a value that wraps a null object.
    return sound ? rt::Value(std::static_pointer_cast<rt::Object>(sound)) : rt::Value();
}

void playSound(const std::string& key, double volume) {
    flixel::FlxG::sound->play(asValue(Paths::sound(key)), volume);
}

std::string lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // non-ASCII bytes are where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Scales a pixel-art sprite to 6 × 0.9 of its width.
void pixelScale(flixel::FlxSprite& s) {
    // With daPixelZoom at 6, a sprite 100 pixels wide becomes 540. The hitbox update lets later
    // centring work with the new size.
    s.setGraphicSize(static_cast<int>(s.width * PlayStateStatics::daPixelZoom * 0.9));
    s.updateHitbox();
}

// Box art of one song: the lower-case name it is matched by, the atlas, the prefix of the opening
// animation, and the prefix plus single frame that form the resting box.
struct SongArt {
    const char* song;
    const char* atlas;
    const char* open;
    const char* normal;
    int normalFrame;
};
constexpr SongArt kArt[] = {
    {"senpai", "weeb/pixelUI/dialogueBox-pixel", "Text Box Appear", "Text Box Appear instance 1", 4},
    {"roses", "weeb/pixelUI/dialogueBox-senpaiMad", "SENPAI ANGRY IMPACT SPEECH", "SENPAI ANGRY IMPACT SPEECH instance 1", 4},
    {"thorns", "weeb/pixelUI/dialogueBox-evil", "Spirit Textbox spawn", "Spirit Textbox spawn instance 1", 11},
};

}  // namespace

DialogueBox::DialogueBox(bool, const std::vector<std::string>& list) {
    using flixel::FlxG;
    // Without a loaded song, or with one that has no name, song_ is empty. It then matches no
    // music and no art.
    const rt::Value name = PlayStateStatics::SONG ? PlayStateStatics::SONG->get("song") : rt::Value();
    song_ = lower(name.isNull() ? std::string() : rt::toText(name));

    if (song_ == "senpai" || song_ == "thorns") {
        FlxG::sound->playMusic(asValue(Paths::music(song_ == "senpai" ? "Lunchbox" : "LunchboxScary")), 0);
        // The music starts silent and rises to 0.8 over one second.
        if (FlxG::sound->music) FlxG::sound->music->fadeIn(1, 0, 0.8);
    } else if (song_ == "roses") {
        playSound("ANGRY_TEXT_BOX", 1);
    }

    bgFade = std::make_shared<flixel::FlxSprite>(-200, -200);
    bgFade->makeGraphic(static_cast<int>(FlxG::width * 1.3), static_cast<int>(FlxG::height * 1.3),
                        static_cast<std::int32_t>(0xFFB3DFD8));
    bgFade->scrollFactor->set(0, 0);
    bgFade->alpha = 0;
    add(bgFade);
    // The timer can outlive the dialogue, so it holds the backdrop weakly.
    std::weak_ptr<flixel::FlxSprite> fade = bgFade;
    // Five ticks 0.83 s apart each add 0.14, which takes the backdrop from 0 to 0.7 in about 4.15
    // s. The cap keeps rounding from passing 0.7.
    std::make_shared<flixel::FlxTimer>()->start(
        0.83,
        [fade](flixel::FlxTimer&) {
            if (auto bg = fade.lock()) bg->alpha = std::min(0.7, bg->alpha + 1.0 / 5 * 0.7);
        },
        5);

    box = std::make_shared<flixel::FlxSprite>(-20, 45);
    const SongArt* art = nullptr;
    for (const SongArt& a : kArt)
        if (song_ == a.song) art = &a;
    dialogueList = list;
    // From here on the portraits, hand and texts stay null, and box exists but is not in the
    // group, so it is not drawn.
    if (!art) return;

    box->frames = Paths::getSparrowAtlas(art->atlas);
    // Not looped, because update waits for this animation to finish before it starts the first
    // line.
    box->animation->addByPrefix("normalOpen", art->open, 24, false);
    box->animation->addByIndices("normal", art->normal, {art->normalFrame}, "", 24);
    if (song_ == "thorns") {
        auto face = std::make_shared<flixel::FlxSprite>(320, 170);
        face->loadGraphic(rt::Value(Paths::image("weeb/spiritFaceForward")));
        face->setGraphicSize(static_cast<int>(face->width * 6));
        add(face);
    }

    // Portraits start hidden and are revealed by startDialogue. They join the group before the
    // box, so the box is drawn over them.
    const auto portrait = [&](double x, const char* atlas, const char* prefix) {
        auto p = std::make_shared<flixel::FlxSprite>(x, 40);
        p->frames = Paths::getSparrowAtlas(atlas);
        p->animation->addByPrefix("enter", prefix, 24, false);
        pixelScale(*p);
        p->scrollFactor->set(0, 0);
        add(p);
        p->visible = false;
        return p;
    };
    portraitLeft = portrait(-20, "weeb/senpaiPortrait", "Senpai Portrait Enter");
    portraitRight = portrait(0, "weeb/bfPortrait", "Boyfriend portrait enter");

    box->animation->play("normalOpen");
    pixelScale(*box);
    add(box);
    // Centring depends on the width, so it follows the scaling. portraitRight is not centred and
    // keeps its x of 0.
    box->screenCenter(flixel::FlxAxes::X);
    portraitLeft->screenCenter(flixel::FlxAxes::X);

    handSelect = std::make_shared<flixel::FlxSprite>(1042, 590);
    handSelect->loadGraphic(rt::Value(Paths::image("weeb/pixelUI/hand_textbox")));
    pixelScale(*handSelect);
    handSelect->visible = false;
    add(handSelect);

    const double width = static_cast<int>(FlxG::width * 0.6);
    // Sits 2 pixels right of and below the typed text and is added first, so it shows beneath it
    // as a shadow.
    dropText = std::make_shared<flixel::FlxText>(242, 502, width, "", 32);
    dropText->font = "Pixel Arial 11 Bold";
    dropText->color = static_cast<std::int32_t>(0xFFD89494);
    add(dropText);

    swagDialogue = std::make_shared<flixel::FlxTypeText>(240, 500, width, "", 32);
    swagDialogue->font = "Pixel Arial 11 Bold";
    swagDialogue->color = static_cast<std::int32_t>(0xFF3F2021);
    if (auto typing = FlxG::sound->load(asValue(Paths::sound("pixelText")), 0.6)) swagDialogue->sounds = {typing};
    add(swagDialogue);
}

DialogueBox::~DialogueBox() = default;

// Rewrites the front line in place, so it must run once per line: a second call would parse the
// bare text as if it were a new line. For ":dad:Hello" the colons are at 0 and 4, curCharacter
// becomes "dad", cut is 3 + 2 = 5 and the line becomes "Hello". The cut counts the name and two
// colons, so it relies on the line starting with a colon.
void DialogueBox::cleanDialog() {
    if (dialogueList.empty()) return;
    std::string& line = dialogueList.front();
    const auto first = line.find(':');
    std::size_t cut = 2;
    if (first == std::string::npos) {
        curCharacter.clear();
    } else {
        const auto second = line.find(':', first + 1);
        curCharacter = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        cut = curCharacter.size() + 2;
    }
    // A line such as ":dad" has 4 characters and a cut of 5; the length test gives it empty text,
    // where substr would throw for a start past the end.
    line = cut < line.size() ? rt::str::trim(line.substr(cut)) : std::string();
}

// Shows the line at the front of the list. update calls it for the first line and after each
// removal.
void DialogueBox::startDialogue() {
    cleanDialog();
    if (!swagDialogue) return;
    swagDialogue->resetText(dialogueList.empty() ? std::string() : dialogueList.front());
    // Needs the box to be owned by a shared_ptr already, so this method cannot be called from the
    // constructor.
    std::weak_ptr<DialogueBox> self = std::static_pointer_cast<DialogueBox>(shared_from_this());
    swagDialogue->start(0.04, true, false, {}, [self] {
        if (auto s = self.lock()) {
            if (s->handSelect) s->handSelect->visible = true;
            s->dialogueEnded = true;
        }
    });
    handSelect->visible = false;
    // dialogueEnded means that the current line is fully typed, not that the conversation is over.
    // The typing callback above sets it again.
    dialogueEnded = false;

    if (curCharacter == "bf") {
        portraitLeft->visible = false;
        // The entrance plays only when the portrait was hidden, so consecutive lines by one
        // speaker do not repeat it. A name other than "bf" or "dad" leaves both portraits as they
        // are.
        if (!portraitRight->visible) {
            portraitRight->visible = true;
            portraitRight->animation->play("enter");
        }
    } else if (curCharacter == "dad") {
        portraitRight->visible = false;
        if (!portraitLeft->visible) {
            // Outside "senpai" the opponent's portrait stays hidden while its lines are spoken.
            if (song_ == "senpai") portraitLeft->visible = true;
            portraitLeft->animation->play("enter");
        }
    }
    if (nextDialogueThing) nextDialogueThing();
}

void DialogueBox::update(double elapsed) {
    using flixel::FlxG;
    // Keeps the box alive until this call returns, since the callbacks run below may drop the last
    // outside reference.
    auto self = shared_from_this();
    // A box for a song without box art has nothing to run.
    if (!swagDialogue) {
        flixel::FlxTypedSpriteGroup<flixel::FlxSprite>::update(elapsed);
        return;
    }
    if (song_ == "roses") portraitLeft->visible = false;
    if (song_ == "thorns") {
        portraitLeft->visible = false;
        swagDialogue->color = static_cast<std::int32_t>(0xFFFFFFFF);
        dropText->color = static_cast<std::int32_t>(0xFF000000);
    }
    // The shadow copies the typed text each frame, before the group update at the end of this
    // method.
    dropText->text = swagDialogue->text;

    // Playing "normal" changes the current animation's name, so this step happens once.
    if (auto cur = box->animation->curAnim(); cur && cur->name == "normalOpen" && cur->finished) {
        box->animation->play("normal");
        dialogueOpened = true;
    }
    if (dialogueOpened && !dialogueStarted) {
        startDialogue();
        dialogueStarted = true;
    }

    auto controls = PlayerSettings::player1 ? PlayerSettings::player1->controls : nullptr;
    // ACCEPT does nothing until the first line has started, because both branches below depend on
    // flags that startDialogue's first run leads to.
    if (controls && controls->ACCEPT()) {
        if (dialogueEnded) {
            // The last line stays in the list, so its size remains 1 and only isEnding stops
            // another ACCEPT from starting the ending twice.
            if (dialogueList.size() <= 1 && !dialogueList.empty() && !isEnding) {
                isEnding = true;
                playSound("clickText", 0.8);
                if ((song_ == "senpai" || song_ == "thorns") && FlxG::sound->music) FlxG::sound->music->fadeOut(1.5, 0);
                std::weak_ptr<DialogueBox> weak = std::static_pointer_cast<DialogueBox>(self);
                // Five ticks of 0.2 s take the box, hand and text from 1 to 0 and the backdrop
                // from 0.7 to 0 in one second. The shadow copies the text's alpha.
                std::make_shared<flixel::FlxTimer>()->start(
                    0.2,
                    [weak](flixel::FlxTimer&) {
                        auto s = weak.lock();
                        if (!s) return;
                        s->box->alpha = s->box->alpha - 1.0 / 5;
                        s->bgFade->alpha = s->bgFade->alpha - 1.0 / 5 * 0.7;
                        s->portraitLeft->visible = false;
                        s->portraitRight->visible = false;
                        s->swagDialogue->alpha = s->swagDialogue->alpha - 1.0 / 5;
                        s->handSelect->alpha = s->handSelect->alpha - 1.0 / 5;
                        s->dropText->alpha = s->swagDialogue->alpha;
                    },
                    5);
                // Fires half a second after the last fade tick, as the 1.5 s music fade ends. The
                // alive test skips finishThing if the box was killed in the meantime.
                std::make_shared<flixel::FlxTimer>()->start(1.5, [weak](flixel::FlxTimer&) {
                    auto s = weak.lock();
                    if (!s || !s->alive) return;
                    if (s->finishThing) s->finishThing();
                    else RT_LOG("dialogue ended without a finish callback");
                    s->kill();
                });
            } else if (dialogueList.size() > 1) {
                // Removed first, because startDialogue works on the front of the list.
                dialogueList.erase(dialogueList.begin());
                startDialogue();
                playSound("clickText", 0.8);
            }
        } else if (dialogueStarted) {
            playSound("clickText", 0.8);
            // This only completes the typing; going on to the next line takes another ACCEPT once
            // dialogueEnded is set.
            swagDialogue->skip();
            if (skipDialogueThing) skipDialogueThing();
        }
    }
    flixel::FlxTypedSpriteGroup<flixel::FlxSprite>::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

// Publishes the parts, callbacks and progress flags to the reflection layer; song_ is not among
// them. Without arguments the line list is an empty array.
void DialogueBox::reflect(rt::ClassBuilder<DialogueBox>& c) {
    c.base<flixel::FlxSpriteGroupBase>()
        .constructor<bool, std::vector<std::string>>({"talkingRight", "dialogueList"},
                                                     rt::defaults(false, rt::Value(std::make_shared<rt::Array>())))
        .field("box", &DialogueBox::box)
        .field("curCharacter", &DialogueBox::curCharacter)
        .field("dialogueList", &DialogueBox::dialogueList)
        .field("swagDialogue", &DialogueBox::swagDialogue)
        .field("dropText", &DialogueBox::dropText)
        .field("finishThing", &DialogueBox::finishThing)
        .field("nextDialogueThing", &DialogueBox::nextDialogueThing)
        .field("skipDialogueThing", &DialogueBox::skipDialogueThing)
        .field("portraitLeft", &DialogueBox::portraitLeft)
        .field("portraitRight", &DialogueBox::portraitRight)
        .field("handSelect", &DialogueBox::handSelect)
        .field("bgFade", &DialogueBox::bgFade)
        .field("dialogueOpened", &DialogueBox::dialogueOpened)
        .field("dialogueStarted", &DialogueBox::dialogueStarted)
        .field("dialogueEnded", &DialogueBox::dialogueEnded)
        .field("isEnding", &DialogueBox::isEnding)
        .method("cleanDialog", &DialogueBox::cleanDialog)
        .method("startDialogue", &DialogueBox::startDialogue);
}
