// The props the game builds itself for the default stage "stage"; a stage without built-in props
// builds nothing here (its record and its script still apply).
#include "source/PlayState.h"

#include "source/BGSprite.h"
#include "source/ClientPrefs.h"

namespace {

// Scales [prop] to the whole part of its width times [factor], the height in proportion.
void sizeBy(BGSprite& prop, double factor) {
    prop.setGraphicSize(static_cast<int>(prop.width * factor));
    prop.updateHitbox();
}

}  // namespace

void PlayState::buildStage() {
    if (curStage == "stage") {
        add(std::make_shared<BGSprite>("stageback", -600, -200, 0.9, 0.9));
        auto front = std::make_shared<BGSprite>("stagefront", -650, 600, 0.9, 0.9);
        sizeBy(*front, 1.1);
        add(front);
        if (!ClientPrefs::lowQuality) {
            auto left = std::make_shared<BGSprite>("stage_light", -125, -100, 0.9, 0.9);
            sizeBy(*left, 1.1);
            add(left);
            auto right = std::make_shared<BGSprite>("stage_light", 1225, -100, 0.9, 0.9);
            sizeBy(*right, 1.1);
            right->flipX = true;
            add(right);
            auto curtains = std::make_shared<BGSprite>("stagecurtains", -500, -300, 1.3, 1.3);
            sizeBy(*curtains, 0.9);
            add(curtains);
        }
        dadbattleSmokes = std::make_shared<flixel::FlxSpriteGroup>();
    }
}

void PlayState::stageAfterCharacters() {}

void PlayState::prepareTankmenRun() {}
