// DialogueBox: the pixel-art dialogue box of the school songs. Over a tinted backdrop a speech
// box opens, the opponent (left) and the player (right) portraits enter as they speak, and each
// ":char:text" line is typed with a typing sound and a drop copy; accept skips the typing or goes
// on, and after the last line the box fades out and finishThing runs. Each song has its own box
// art and music (senpai, roses, thorns); for any other song only the backdrop is made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/addons/text/FlxTypeText.h"
#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/text/FlxText.h"

class DialogueBox : public flixel::FlxTypedSpriteGroup<flixel::FlxSprite> {
    RT_CLASS(DialogueBox, "DialogueBox")
    using Callback = std::function<void()>;
    // [talkingRight] is accepted and unused; [dialogueList] holds ":char:text" lines.
    DialogueBox(bool talkingRight = false, const std::vector<std::string>& dialogueList = {});
    ~DialogueBox() override;

    std::shared_ptr<flixel::FlxSprite> box;
    // Character of the current line; empty when the line has no colon.
    std::string curCharacter;
    // The remaining lines; the first is the current one.
    std::vector<std::string> dialogueList;
    std::shared_ptr<flixel::FlxTypeText> swagDialogue;
    std::shared_ptr<flixel::FlxText> dropText;
    Callback finishThing;
    Callback nextDialogueThing;
    Callback skipDialogueThing;
    std::shared_ptr<flixel::FlxSprite> portraitLeft;
    std::shared_ptr<flixel::FlxSprite> portraitRight;
    std::shared_ptr<flixel::FlxSprite> handSelect;
    std::shared_ptr<flixel::FlxSprite> bgFade;
    bool dialogueOpened = false;
    bool dialogueStarted = false;
    bool dialogueEnded = false;
    bool isEnding = false;

    // Splits the current line into curCharacter and its text.
    void cleanDialog();
    void startDialogue();
    void update(double elapsed) override;

private:
    std::string song_;
};
