// The props the game builds itself for its nine built-in stages; any other stage name builds
// nothing here (its record and its script still apply). Props are made and added in drawing
// order; rows marked for detail only are skipped with the low-quality setting. A prop whose
// image is missing is still made (without a graphic) and added. How the props move on the beat
// and per frame is the stage behaviours' business.
//
// Index: [SECTION] helpers, [SECTION] the stages, [SECTION] after the characters
#include "source/gameplay/PlayState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/effects/FlxTrail.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/BGSprite.h"
#include "source/objects/BackgroundDancer.h"
#include "source/objects/BackgroundGirls.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/overlays/GameOverSubstate.h"
#include "source/shell/Paths.h"
#include "source/objects/TankmenBG.h"

// [SECTION] helpers
namespace {

using Prop = std::shared_ptr<BGSprite>;

// Wraps plain names in the script array that BGSprite takes for its animations. prop passes a null
// list when a prop has none.
rt::ArrayRef anims(std::initializer_list<const char*> names) {
    auto list = std::make_shared<rt::Array>();
    for (const char* n : names) list->push_back(rt::Value(n));
    return list;
}

// Makes the prop without adding it to the state. Each caller adds it at the point where it belongs
// in the drawing order, or keeps it for later.
Prop prop(const std::string& image, double x, double y, double sx, double sy, const rt::ArrayRef& animations = nullptr,
          bool loop = false) {
    return std::make_shared<BGSprite>(image, x, y, sx, sy, animations, loop);
}

// Scales [s] to the whole part of its width times [factor], the height in proportion.
void sizeBy(flixel::FlxSprite& s, double factor) {
    // The cast drops the fraction, so a width of 1001 by 0.85 becomes 850. The factor works on the
    // current width, so a second call scales on top of the first.
    s.setGraphicSize(static_cast<int>(s.width * factor));
    // setGraphicSize changes the scale alone; without this refit, width and offset would still
    // describe the unscaled image.
    s.updateHitbox();
}

// Scales [s] to [width] pixels wide, the height in proportion.
void sizeTo(flixel::FlxSprite& s, int width) {
    s.setGraphicSize(width);
    s.updateHitbox();
}

// These are static fields of GameOverSubstate, so the values outlive this PlayState until
// something assigns them again.
void setPixelGameOver() {
    GameOverSubstate::deathSoundName = "tkn_loss_sfx-pixel";
    GameOverSubstate::loopSoundName = "gameOver-pixel";
    GameOverSubstate::endSoundName = "gameOverEnd-pixel";
    GameOverSubstate::characterName = "bf-pixel-dead";
}

}  // namespace

// [SECTION] the stages
void PlayState::buildStage() {
    const bool lq = ClientPrefs::lowQuality;
    // Records the name with the kind "sound" in precacheList; the name has to match the key that
    // is later played.
    const auto precache = [this](const char* name) { precacheList->set(name, "sound"); };

    if (curStage == "stage") {
        add(prop("stageback", -600, -200, 0.9, 0.9));
        auto front = prop("stagefront", -650, 600, 0.9, 0.9);
        sizeBy(*front, 1.1);
        add(front);
        if (!lq) {
            auto left = prop("stage_light", -125, -100, 0.9, 0.9);
            sizeBy(*left, 1.1);
            add(left);
            auto right = prop("stage_light", 1225, -100, 0.9, 0.9);
            sizeBy(*right, 1.1);
            // Both lights share one image, so the right one is mirrored.
            right->flipX = true;
            add(right);
            // A scroll factor above 1 moves the curtains faster than the camera, which makes them
            // seem nearer than the stage.
            auto curtains = prop("stagecurtains", -500, -300, 1.3, 1.3);
            sizeBy(*curtains, 0.9);
            add(curtains);
        }
        // The group is made at either quality setting but is not added to the state here.
        dadbattleSmokes = std::make_shared<flixel::FlxSpriteGroup>();
    } else if (curStage == "spooky") {
        // The low-quality picture has no animations, which is why lightningStrikeShit plays the
        // strike only at normal quality. The odd spelling of the names is shared with that call,
        // so both must change together.
        halloweenBG = lq ? prop("halloween_bg_low", -200, -100, 1, 1)
                         : prop("halloween_bg", -200, -100, 1, 1, anims({"halloweem bg0", "halloweem bg lightning strike"}));
        add(halloweenBG);
        // With scroll factors of 0 the sheet stays put while the camera moves. On a 1280 by 720
        // screen it is 2560 by 1440 and spans x from -800 to 1760, leaving a margin on both sides.
        // It is not added to the state here.
        halloweenWhite = prop("", -800, -400, 0, 0);
        halloweenWhite->makeGraphic(static_cast<int>(flixel::FlxG::width * 2), static_cast<int>(flixel::FlxG::height * 2),
                                    static_cast<std::int32_t>(0xFFFFFFFFu));
        // Invisible until lightningStrikeShit raises the alpha for a flash.
        halloweenWhite->alpha = 0;
        halloweenWhite->blend = backend::BlendMode::Add;
        // lightningStrikeShit picks one of these two by number.
        precache("thunder_1");
        precache("thunder_2");
    } else if (curStage == "philly") {
        if (!lq) add(prop("philly/sky", -100, 0, 0.1, 0.1));
        auto city = prop("philly/city", -10, 0, 0.3, 0.3);
        sizeBy(*city, 0.85);
        add(city);
        // stageBeatHit picks from this list by index, so colours can be added or removed without
        // touching the beat code. The casts are there because a full alpha byte does not fit a
        // positive signed 32-bit value.
        phillyLightsColors = {static_cast<std::int32_t>(0xFF31A2FDu), static_cast<std::int32_t>(0xFF31FD8Cu),
                              static_cast<std::int32_t>(0xFFFB33F5u), static_cast<std::int32_t>(0xFFFD4531u),
                              static_cast<std::int32_t>(0xFFFBA633u)};
        // Takes the city's position, scroll factors and scale, so the lit windows stay over the
        // buildings as the camera moves. Any change to the city's numbers belongs here too.
        phillyWindow = prop("philly/window", city->x, city->y, 0.3, 0.3);
        sizeBy(*phillyWindow, 0.85);
        phillyWindow->alpha = 0;
        add(phillyWindow);
        if (!lq) add(prop("philly/behindTrain", -40, 50, 1, 1));
        // Waits beyond the right edge of a 1280 wide screen until updateTrainPos moves it.
        phillyTrain = prop("philly/train", 2000, 360, 1, 1);
        add(phillyTrain);
        // trainSound is also the train's clock, as updateTrainPos reads its position to decide
        // when the train appears.
        if (auto sound = Paths::sound("train_passes")) {
            trainSound = std::make_shared<flixel::FlxSound>();
            trainSound->loadEmbedded(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
            flixel::FlxG::sound->list->add(trainSound);
        }
        // Added after the train, so the train passes behind the street.
        phillyStreet = prop("philly/street", -40, 50, 1, 1);
        add(phillyStreet);
    } else if (curStage == "limo") {
        add(prop("limo/limoSunset", -120, -50, 0.1, 0.1));
        if (!lq) {
            // Made before the corpses and the light because they derive their heights from it: at
            // y 220 the first corpse gets 90, the second 220 and the light 140. Their x values are
            // replaced by resetLimoKill at the end of this branch.
            limoMetalPole = prop("gore/metalPole", -500, 220, 0.4, 0.4);
            add(limoMetalPole);
            bgLimo = prop("limo/bgLimo", -150, 480, 0.4, 0.4, anims({"background limo pink"}), true);
            add(bgLimo);
            limoCorpse = prop("gore/noooooo", -500, limoMetalPole->y - 130, 0.4, 0.4, anims({"Henchmen on rail"}), true);
            add(limoCorpse);
            limoCorpseTwo = prop("gore/noooooo", -500, limoMetalPole->y, 0.4, 0.4, anims({"henchmen death"}), true);
            add(limoCorpseTwo);
            // The group is added while still empty, which fixes its drawing layer; dancers put in
            // later are drawn at this depth.
            grpLimoDancers = std::make_shared<flixel::FlxTypedGroup<BackgroundDancer>>();
            add(grpLimoDancers);
            for (int i = 0; i < 5; ++i) {
                // Gives x values of 170, 540, 910, 1280 and 1650 at y 80. updateLimo repeats the
                // 370 * i + 170 formula to tell when the light reaches each dancer, so the two
                // must agree.
                auto dancer = std::make_shared<BackgroundDancer>(370.0 * i + 170, bgLimo->y - 400);
                dancer->scrollFactor->set(0.4, 0.4);
                grpLimoDancers->add(dancer);
            }
            limoLight = prop("gore/coldHeartKiller", limoMetalPole->x - 180, limoMetalPole->y - 80, 0.4, 0.4);
            add(limoLight);
            grpLimoParticles = std::make_shared<flixel::FlxTypedGroup<BGSprite>>();
            add(grpLimoParticles);
            auto blood = prop("gore/stupidBlood", -400, -400, 0.4, 0.4, anims({"blood"}));
            // Nearly invisible, but above zero so that the sprite is still drawn. updateLimo
            // removes it from the group once its animation has finished.
            blood->alpha = 0.01;
            grpLimoParticles->add(blood);
            precache("dancerdeath");
        }
        // Kept in the field without being added here, unlike the background limo.
        limo = prop("limo/limoDrive", -120, 550, 1, 1, anims({"Limo stage"}), true);
        fastCar = prop("limo/fastCarLol", -300, 160, 1, 1);
        // Flixel applies velocity only while a sprite is active, and fastCarDrive moves the car by
        // velocity alone.
        fastCar->active = true;
        limoKillingState = 0;
        // Hides the gore props and parks them at x -500. With low quality they are null and get
        // skipped.
        resetLimoKill();
    } else if (curStage == "mall") {
        auto walls = prop("christmas/bgWalls", -1000, -500, 0.2, 0.2);
        sizeBy(*walls, 0.8);
        add(walls);
        if (!lq) {
            upperBoppers = prop("christmas/upperBop", -240, -90, 0.33, 0.33, anims({"Upper Crowd Bob"}));
            sizeBy(*upperBoppers, 0.85);
            add(upperBoppers);
            auto escalator = prop("christmas/bgEscalator", -1100, -600, 0.3, 0.3);
            sizeBy(*escalator, 0.9);
            add(escalator);
        }
        add(prop("christmas/christmasTree", 370, -250, 0.4, 0.4));
        bottomBoppers = prop("christmas/bottomBop", -300, 140, 0.9, 0.9, anims({"Bottom Level Boppers Idle"}));
        // Does not loop. While heyTimer is above zero, stageBeatHit holds back the lower crowd's
        // dance so that it cannot cut this short.
        bottomBoppers->animation->addByPrefix("hey", "Bottom Level Boppers HEY", 24, false);
        // A factor of 1 keeps the size, apart from any fraction of a pixel, and refits the hitbox.
        sizeBy(*bottomBoppers, 1);
        add(bottomBoppers);
        add(prop("christmas/fgSnow", -600, 700, 1, 1));
        santa = prop("christmas/santa", -840, 150, 1, 1, anims({"santa idle in fear"}));
        add(santa);
        precache("Lights_Shut_off");
    } else if (curStage == "mallEvil") {
        auto bg = prop("christmas/evilBG", -400, -500, 0.2, 0.2);
        sizeBy(*bg, 0.8);
        add(bg);
        add(prop("christmas/evilTree", 300, -300, 0.2, 0.2));
        add(prop("christmas/evilSnow", -200, 700, 1, 1));
    } else if (curStage == "school") {
        setPixelGameOver();
        auto sky = prop("weeb/weebSky", 0, 0, 0.1, 0.1);
        add(sky);
        sky->antialiasing = false;
        auto school = prop("weeb/weebSchool", -200, 0, 0.6, 0.9);
        add(school);
        school->antialiasing = false;
        auto street = prop("weeb/weebStreet", -200, 0, 0.95, 0.95);
        add(street);
        street->antialiasing = false;
        // One unit is six times the sky image's own width, whatever the images' sizes.
        const int unit = static_cast<int>(sky->width * 6);
        if (!lq) {
            auto back = prop("weeb/weebTreesBack", -30, 130, 0.9, 0.9);
            sizeTo(*back, static_cast<int>(unit * 0.8));
            add(back);
            back->antialiasing = false;
        }
        // A plain sprite, since its frames come from a packer atlas and its animation is built
        // from frame numbers: 19 frames at 12 per second, about 1.6 seconds a round.
        auto trees = std::make_shared<flixel::FlxSprite>(-580, -800);
        trees->frames = Paths::getPackerAtlas("weeb/weebTrees");
        std::vector<int> loop;
        for (int i = 0; i <= 18; ++i) loop.push_back(i);
        trees->animation->add("treeLoop", loop, 12);
        trees->animation->play("treeLoop");
        trees->scrollFactor->set(0.85, 0.85);
        add(trees);
        trees->antialiasing = false;
        if (!lq) {
            auto petals = prop("weeb/petals", -200, -40, 0.85, 0.85, anims({"PETALS ALL"}), true);
            sizeTo(*petals, unit);
            add(petals);
            petals->antialiasing = false;
        }
        // The enlarging waits until here so that unit comes from the unscaled sky. The hitboxes
        // are refitted afterwards, once all four sizes are set.
        for (const auto& s : {sky, school, street}) s->setGraphicSize(unit);
        trees->setGraphicSize(static_cast<int>(unit * 1.4));
        for (const flixel::FlxSpriteRef& s : {flixel::FlxSpriteRef(sky), flixel::FlxSpriteRef(school),
                                              flixel::FlxSpriteRef(street), trees})
            s->updateHitbox();
        if (!lq) {
            bgGirls = std::make_shared<BackgroundGirls>(-100, 190);
            bgGirls->scrollFactor->set(0.9, 0.9);
            // The girls are scaled from their own width by daPixelZoom and not from unit.
            sizeTo(*bgGirls, static_cast<int>(bgGirls->width * daPixelZoom));
            add(bgGirls);
        }
    } else if (curStage == "schoolEvil") {
        setPixelGameOver();
        auto bg = lq ? prop("weeb/animatedEvilSchool_low", 400, 200, 0.8, 0.9)
                     : prop("weeb/animatedEvilSchool", 400, 200, 0.8, 0.9, anims({"background 2"}), true);
        // Sets the scale directly without refitting the hitbox, so the picture grows around its
        // middle while width and offset keep their unscaled values.
        bg->scale->set(6, 6);
        bg->antialiasing = false;
        add(bg);
        if (!lq) {
            bgGhouls = prop("weeb/bgGhouls", -100, 190, 0.9, 0.9, anims({"BG freaks glitch instance"}));
            sizeTo(*bgGhouls, static_cast<int>(bgGhouls->width * daPixelZoom));
            // Starts hidden, and stageUpdate hides it again whenever its animation has run out.
            bgGhouls->visible = false;
            bgGhouls->antialiasing = false;
            add(bgGhouls);
        }
    } else if (curStage == "tank") {
        add(prop("tankSky", -400, -400, 0, 0));
        auto& rnd = *flixel::FlxG::random;
        if (!lq) {
            // Two separate statements keep the random draws in a fixed order; as arguments of one
            // call, C++ would leave their order open.
            const int cloudX = rnd.randInt(-700, -100);
            const int cloudY = rnd.randInt(-20, 20);
            auto clouds = prop("tankClouds", cloudX, cloudY, 0.1, 0.1);
            // Needed for the velocity to take effect. At 10 pixels per second the clouds need 100
            // seconds to drift 1000 pixels.
            clouds->active = true;
            clouds->velocity->x = rnd.randFloat(5, 15);
            add(clouds);
            auto mountains = prop("tankMountains", -300, -20, 0.2, 0.2);
            sizeBy(*mountains, 1.2);
            add(mountains);
            auto buildings = prop("tankBuildings", -200, 0, 0.3, 0.3);
            sizeBy(*buildings, 1.1);
            add(buildings);
        }
        auto ruins = prop("tankRuins", -200, 0, 0.35, 0.35);
        sizeBy(*ruins, 1.1);
        add(ruins);
        if (!lq) {
            add(prop("smokeLeft", -200, -100, 0.4, 0.4, anims({"SmokeBlurLeft"}), true));
            add(prop("smokeRight", 1100, -100, 0.4, 0.4, anims({"SmokeRight"}), true));
            tankWatchtower = prop("tankWatchtower", 100, 50, 0.5, 0.5, anims({"watchtower gradient color"}));
            add(tankWatchtower);
        }
        // The starting position matters only until moveTank first runs outside a cutscene, as that
        // sets x, y and angle outright.
        tankGround = prop("tankRolling", 300, 300, 0.5, 0.5, anims({"BG tank w lighting"}), true);
        add(tankGround);
        // Empty for now; prepareTankmenRun fills it. Adding it before the ground draws the runners
        // behind the ground.
        tankmanRun = std::make_shared<flixel::FlxTypedGroup<TankmenBG>>();
        add(tankmanRun);
        auto ground = prop("tankGround", -420, -150, 1, 1);
        sizeBy(*ground, 1.15);
        add(ground);
        // Puts the tank on its arc at once instead of waiting for the first stageUpdate. During a
        // cutscene the call changes nothing.
        moveTank();

        // Collected in a group that is not added to the state here; stageBeatHit makes its members
        // dance.
        foregroundSprites = std::make_shared<flixel::FlxTypedGroup<BGSprite>>();
        foregroundSprites->add(prop("tank0", -500, 650, 1.7, 1.5, anims({"fg"})));
        // Moves twice as fast as the camera sideways but hardly at all up and down.
        if (!lq) foregroundSprites->add(prop("tank1", -300, 750, 2, 0.2, anims({"fg"})));
        foregroundSprites->add(prop("tank2", 450, 940, 1.5, 1.5, anims({"foreground"})));
        if (!lq) foregroundSprites->add(prop("tank4", 1300, 900, 1.5, 1.5, anims({"fg"})));
        foregroundSprites->add(prop("tank5", 1620, 700, 1.5, 1.5, anims({"fg"})));
        if (!lq) foregroundSprites->add(prop("tank3", 1300, 1200, 3.5, 2.5, anims({"fg"})));
    }
}

// [SECTION] after the characters
void PlayState::stageAfterCharacters() {
    if (curStage == "limo" && fastCar) {
        // Parks the car far to the left and clears its speed before it enters the drawing order.
        resetFastCar();
        addBehindGF(fastCar);
    }
    // Four ghosts follow dad, taken 24 frames apart. The first has alpha 0.3 and each next one
    // 0.069 less: 0.231, 0.162 and 0.093.
    if (curStage == "schoolEvil" && dad) addBehindDad(std::make_shared<flixel::FlxTrail>(dad, rt::Value(), 4, 24, 0.3, 0.069));
}

// Turns a random share of TankmenBG::animationNotes into runners. The notes must be loaded and the
// tank stage built before this runs.
void PlayState::prepareTankmenRun() {
    // Only the tank stage has the group the running tankmen go into; elsewhere there is nothing
    // to add them to, so none are made.
    if (!tankmanRun) return;
    // One runner goes in whatever the notes hold, even when there are none. resetShit replaces the
    // constructor's position, so it starts at y 600.
    auto first = std::make_shared<TankmenBG>(20, 500, true);
    first->strumTime = 10;
    first->resetShit(20, 600, true);
    tankmanRun->add(first);

    auto& rnd = *flixel::FlxG::random;
    // Holding its own reference keeps the list alive through the loop.
    const rt::ArrayRef notesList = TankmenBG::animationNotes;
    if (!notesList) return;
    for (const rt::Value& entry : *notesList) {
        // The roll comes first, so each entry uses up one random number even if it is then skipped
        // as malformed. About 16 in 100 pass, so 200 notes give roughly 32 runners.
        if (rnd.randFloat(0, 100) >= 16 || !entry.isArray() || entry.asArray()->size() < 2) continue;
        const rt::Array& row = *entry.asArray();
        // Reuses a runner that no longer exists, or makes one if there is none.
        auto man = tankmanRun->recycle([] { return std::make_shared<TankmenBG>(); });
        if (!man) continue;
        man->strumTime = row[0].toFloat();
        // The height falls between 250 and 300. The last argument is true for a second value below
        // 2, so 0 and 1 give true, 2 and 3 false.
        man->resetShit(500, 200 + rnd.randInt(50, 100), row[1].toFloat() < 2);
        tankmanRun->add(man);
    }
}
