/*
 * Waits for one answer to the version notice and moves on to the main menu whichever it is. create
 * re-arms the static flag and builds the text; update polls the controls only while that flag is
 * down. The frame that raises the flag also starts the sound and the fade, and the change of state
 * hangs on the end of that fade, one second later.
 */
#include "source/menus/OutdatedState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/openfl/media/Sound.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"
#include "source/menus/MainMenuState.h"
#include "source/menus/TitleState.h"

bool OutdatedState::leftState = false;

OutdatedState::OutdatedState(rt::Value transIn, rt::Value transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

std::string OutdatedState::noticeText(std::string_view running, std::string_view newer) {
    std::string text = "Sup bro, looks like you're running an   \n\n\t\t\toutdated version of Vexor Engine (";
    text += running;
    text += "),\n\n\t\t\tplease update to ";
    text += newer;
    text += "!\n\n\t\t\tPress ESCAPE to proceed anyway.\n\n\t\t\t\n\n\t\t\tThank you for using the Engine!";
    return text;
}

void OutdatedState::create() {
    // A flag left over from an earlier visit would make this visit ignore both answers.
    leftState = false;
    MusicBeatState::create();

    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(flixel::FlxG::width, flixel::FlxG::height, static_cast<std::int32_t>(0xFF000000));
    add(bg);

    warnText = std::make_shared<flixel::FlxText>(0, 0, flixel::FlxG::width,
                                                 noticeText(MainMenuState::vexorEngineVersion, TitleState::updateVersion), 32);
    warnText->setFormat("VCR OSD Mono", 32, static_cast<std::int32_t>(0xFFFFFFFF), "center");
    // Centred only after setFormat, because the height depends on the font and size: on a 720
    // pixel high screen a 300 pixel text lands at y 210.
    warnText->y = (flixel::FlxG::height - warnText->height) / 2;
    add(warnText);
}

void OutdatedState::update(double elapsed) {
    if (!leftState) {
        auto input = controls();
        if (input && input->ACCEPT()) {
            leftState = true;
            CoolUtil::browserLoad(kReleasePage);
        } else if (input && input->BACK()) {
            leftState = true;
        }
        // Reached with the flag up only in the frame of the answer, since the outer test fails
        // from then on; that keeps it to one sound, one tween and one state change.
        if (leftState) {
            if (auto sound = Paths::sound("cancelMenu"))
                flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
            flixel::TweenOptions options;
            options.onComplete = [](flixel::FlxTween&) {
                MusicBeatState::switchState(std::make_shared<MainMenuState>());
            };
            flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(warnText)),
                                    flixel::TweenTargets{{"alpha", 0}}, 1, options);
        }
    }
    // Runs after the answer too, so the base screen keeps updating during the fade.
    MusicBeatState::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

void OutdatedState::reflect(rt::ClassBuilder<OutdatedState>& c) {
    c.base<MusicBeatState>()
        .constructor<rt::Value, rt::Value>({"TransIn", "TransOut"}, rt::defaults(rt::Value(), rt::Value()))
        .staticField("leftState", &OutdatedState::leftState)
        .field("warnText", &OutdatedState::warnText)
        .method("create", &OutdatedState::create)
        .method("update", &OutdatedState::update);
}
