#include "source/GameClasses.h"

// SHELL-PATHS: asset paths and small utilities
#include "runtime/reflect/ClassBuilder.h"
#include "source/CoolUtil.h"
#include "source/Paths.h"
// SHELL-PATHS end
// SHELL-PREFS: settings, scores and input bindings
#include "source/ClientPrefs.h"
#include "source/Control.h"
#include "source/Controls.h"
#include "source/Device.h"
#include "source/Highscore.h"
#include "source/InputFormatter.h"
#include "source/KeyboardScheme.h"
#include "source/PlayerSettings.h"
// SHELL-PREFS end
// SONG-DATA: charts, the song clock, ratings, stages, weeks
#include "source/Conductor.h"
#include "source/Rating.h"
#include "source/Section.h"
#include "source/Song.h"
#include "source/StageData.h"
#include "source/WeekData.h"
// SONG-DATA end
// MENU-TEXT: sprite-font text and menu widgets
#include "source/AlphaCharacter.h"
#include "source/Alphabet.h"
#include "source/AttachedSprite.h"
#include "source/AttachedText.h"
#include "source/CheckboxThingie.h"
#include "source/FlxUIDropDownHeader.h"
#include "source/FlxUIDropDownMenuCustom.h"
#include "source/Prompt.h"
#include "source/TypedAlphabet.h"
// MENU-TEXT end
// BEAT-SCREENS: beat-aware screen and overlay, the fade transition, the warning screens
#include "source/CustomFadeTransition.h"
#include "source/FlashingState.h"
#include "source/MusicBeatState.h"
#include "source/MusicBeatSubstate.h"
#include "source/OutdatedState.h"
// BEAT-SCREENS end

// SHELL-START: start-up, manifests, rich presence, the first screen
#include "source/ApplicationMain.h"
#include "source/DiscordClient.h"
#include "source/DocumentClass.h"
#include "source/Main.h"
#include "source/ManifestResources.h"
#include "source/TitleState.h"
// SHELL-START end
// CHARACTERS: characters, stage props, dancers and runners, the glow gradient and particles
#include "source/BGSprite.h"
#include "source/BackgroundDancer.h"
#include "source/BackgroundGirls.h"
#include "source/Boyfriend.h"
#include "source/Character.h"
#include "source/PhillyGlow.h"
#include "source/TankmenBG.h"
// CHARACTERS end
// GAMEPLAY: the gameplay screen and its pending chart events
#include "source/EventNote.h"
#include "source/PlayState.h"
// GAMEPLAY end
// PLAYFIELD-SPRITES: notes and sustain pieces, receptors, hit splashes, the colour swap, health icons
#include "source/ColorSwap.h"
#include "source/HealthIcon.h"
#include "source/Note.h"
#include "source/NoteSplash.h"
#include "source/StrumNote.h"
// PLAYFIELD-SPRITES end
// ATLAS-PLAYER
#include "source/animateatlas/AnimateAtlasClasses.h"
#include "source/WiggleEffect.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"

void registerGameClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // Each game class adds its reflect() call here, one line per class.

    // SHELL-PATHS: asset paths and small utilities
    rt::registerClass<Paths>();
    rt::registerClass<CoolUtil>();
    // SHELL-PATHS end

    // SHELL-PREFS: settings, scores and input bindings
    registerControlEnum();
    registerDeviceEnum();
    registerKeyboardSchemeEnum();
    rt::registerClass<ClientPrefs>();
    rt::registerClass<Highscore>();
    rt::registerClass<Controls>();
    rt::registerClass<PlayerSettings>();
    rt::registerClass<InputFormatter>();
    // SHELL-PREFS end

    // SONG-DATA: charts, the song clock, ratings, stages, weeks
    rt::registerClass<Song>();
    rt::registerClass<Section>();
    rt::registerClass<Conductor>();
    rt::registerClass<Rating>();
    rt::registerClass<StageData>();
    rt::registerClass<WeekData>();
    // SONG-DATA end

    // MENU-TEXT: sprite-font text and menu widgets
    rt::registerClass<AlphaCharacter>();
    rt::registerClass<Alphabet>();
    rt::registerClass<TypedAlphabet>();
    rt::registerClass<AttachedSprite>();
    rt::registerClass<AttachedText>();
    rt::registerClass<CheckboxThingie>();
    registerDropDirectionEnum();
    rt::registerClass<FlxUIDropDownHeader>();
    rt::registerClass<FlxUIDropDownMenuCustom>();
    rt::registerClass<Prompt>();
    // MENU-TEXT end

    // BEAT-SCREENS: beat-aware screen and overlay, the fade transition, the warning screens
    rt::registerClass<MusicBeatState>();
    rt::registerClass<MusicBeatSubstate>();
    rt::registerClass<CustomFadeTransition>();
    rt::registerClass<FlashingState>();
    rt::registerClass<OutdatedState>();
    // BEAT-SCREENS end

    // SHELL-START: start-up, manifests, rich presence, the first screen
    rt::registerClass<ApplicationMain>();
    rt::registerClass<Main>();
    rt::registerClass<DocumentClass>();
    rt::registerClass<ManifestResources>();
    rt::registerClass<DiscordClient>();
    rt::registerClass<TitleState>();
    // SHELL-START end

    // CHARACTERS: characters, stage props, dancers and runners, the glow gradient and particles
    rt::registerClass<Character>();
    rt::registerClass<Boyfriend>();
    rt::registerClass<BGSprite>();
    rt::registerClass<BackgroundDancer>();
    rt::registerClass<BackgroundGirls>();
    rt::registerClass<TankmenBG>();
    rt::registerClass<PhillyGlowGradient>();
    rt::registerClass<PhillyGlowParticle>();
    // CHARACTERS end

    // GAMEPLAY: the gameplay screen and its pending chart events
    rt::registerClass<EventNote>();
    rt::registerClass<PlayState>();
    // GAMEPLAY end
    // PLAYFIELD-SPRITES: notes and sustain pieces, receptors, hit splashes, the colour swap, health icons
    rt::registerClass<ColorSwapShader>();
    rt::registerClass<ColorSwap>();
    rt::registerClass<Note>();
    rt::registerClass<StrumNote>();
    rt::registerClass<NoteSplash>();
    rt::registerClass<HealthIcon>();
    // PLAYFIELD-SPRITES end
    // ATLAS-PLAYER: the texture-atlas player, the runtime shader and the wave shader effect
    registerAnimateAtlasClasses();
    rt::registerClass<flixel::addons::display::FlxRuntimeShader>();
    registerWiggleEffectTypeEnum();
    rt::registerClass<WiggleShader>();
    rt::registerClass<WiggleEffect>();
    // ATLAS-PLAYER end
}
