// DialogueBoxVexor: plays a JSON dialogue over the gameplay screen. A white backdrop fades in,
// the speaker's portrait slides in from its side while the others slide out, the speech bubble
// opens beside it and the line is typed letter by letter; accept completes a line or goes on,
// and after the last line everything slides and fades away before finishThing runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "source/overlays/DialogueCharacter.h"
#include "source/widgets/TypedAlphabet.h"

class DialogueBoxVexor : public flixel::FlxTypedSpriteGroup<flixel::FlxSprite> {
    RT_CLASS(DialogueBoxVexor, "DialogueBoxVexor")
    using Callback = std::function<void()>;
    // The box for [dialogueList] (a record with its "dialogue" lines), showing the first line; a
    // non-empty [song] names music that fades in while it is open.
    explicit DialogueBoxVexor(const rt::MapRef& dialogueList, const std::string& song = "");
    ~DialogueBoxVexor() override;

    static double LEFT_CHAR_X;
    static double RIGHT_CHAR_X;
    static double DEFAULT_CHAR_Y;
    static std::int32_t DEFAULT_TEXT_X;
    static std::int32_t DEFAULT_TEXT_Y;
    static std::int32_t LONG_TEXT_ADD;

    std::shared_ptr<TypedAlphabet> dialogue;
    rt::MapRef dialogueList;
    // Called once the box has closed.
    Callback finishThing;
    // Called after each later line is shown, when set.
    Callback nextDialogueThing;
    // Called when accept completes a line still being typed, when set.
    Callback skipDialogueThing;
    std::shared_ptr<flixel::FlxSprite> bgFade;
    std::shared_ptr<flixel::FlxSprite> box;
    std::string textToType;
    std::vector<std::shared_ptr<DialogueCharacter>> arrayCharacters;
    // Index of the next line to show.
    std::int32_t currentText = 0;
    // Resting place to off-screen place, pixels (negative).
    double offsetPos = -600;
    std::vector<std::string> textBoxTypes{"normal", "angry"};
    std::string curCharacter;
    bool dialogueStarted = false;
    bool dialogueEnded = false;
    // Portrait slide speed, pixels per second.
    std::int32_t scrollSpeed = 4000;
    std::shared_ptr<TypedAlphabet> daText;
    bool ignoreThisFrame = true;
    std::string closeSound = "dialogueClose";
    double closeVolume = 1;
    std::int32_t lastCharacter = -1;
    std::string lastBoxType;

    // Reads a dialogue record from disk at [path], else from the asset libraries; a file that
    // does not parse throws ContentError.
    static rt::MapRef parseDialogue(const std::string& path);
    // Re-centres a speech bubble and applies its current animation's offset.
    static void updateBoxOffsets(const std::shared_ptr<flixel::FlxSprite>& box);
    void spawnCharacters();
    void startNextDialog();
    void update(double elapsed) override;

private:
    void beginClosing();
    // The lines shown: the record's line objects that name a portrait, in order.
    std::vector<rt::MapRef> lines_;
};
