#include "platform/PlatformClasses.h"

// ENGINE-C: data and utilities
#include "platform/flixel/math/FlxMath.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/util/FlxAxes.h"
#include "platform/flixel/util/FlxColor.h"
#include "platform/flixel/util/FlxGradient.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/flixel/util/FlxSort.h"
#include "platform/flixel/util/FlxStringUtil.h"
#include "platform/lime/app/Future.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/system/System.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/date/Date.h"
#include "runtime/stdlib/StandardClasses.h"
// ENGINE-A: application, objects, groups, cameras, input
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/FlxSubState.h"
#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/addons/ui/FlxUIState.h"
#include "platform/flixel/input/actions/FlxActionSet.h"
#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/InputFrontEnd.h"
#include "platform/flixel/system/frontEnds/PluginFrontEnd.h"
#include "platform/flixel/ui/FlxBar.h"
#include "platform/lime/system/System.h"
#include "platform/lime/utils/Preloader.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Application.h"
#include "platform/openfl/display/BlendMode.h"
#include "platform/openfl/display/FPS.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/events/FullScreenEvent.h"
#include "platform/openfl/events/KeyboardEvent.h"
#include "platform/openfl/events/TextEvent.h"
// ENGINE-A end
#include "runtime/reflect/ClassBuilder.h"

// ENGINE-B: time
#include "platform/flixel/effects/FlxFlicker.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/tweens/FlxTweenType.h"
#include "platform/flixel/tweens/misc/ColorTween.h"
#include "platform/flixel/util/FlxSignal.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/flixel/util/FlxTimerManager.h"
#include "runtime/reflect/ClassBuilder.h"

// SOUND: sound device, sounds, music
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/sound/FlxSoundGroup.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/media/Sound.h"
// SOUND end

// PLATFORM-KITS: file dialogs, URL opening, video
#include "platform/openfl/events/IOErrorEvent.h"
#include "platform/openfl/net/FileFilter.h"
#include "platform/openfl/net/FileReference.h"
#include "platform/vlc/MP4Handler.h"
#include "platform/vlc/VlcBitmap.h"
// PLATFORM-KITS end

// TEXT: fonts and texts
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/text/FlxTextAlign.h"
#include "platform/flixel/text/FlxTextBorderStyle.h"
#include "platform/openfl/text/Font.h"
// TEXT end

// GRAPHICS-DATA: bitmaps, graphics, frames, atlases, animation
#include "platform/flixel/animation/FlxAnimation.h"
#include "platform/flixel/animation/FlxAnimationController.h"
#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/flixel/graphics/frames/FlxAtlasFrames.h"
#include "platform/flixel/graphics/frames/FlxFrame.h"
#include "platform/flixel/graphics/frames/FlxFrameCollectionType.h"
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/geom/ColorTransform.h"
#include "platform/openfl/geom/Matrix.h"
#include "platform/openfl/geom/Point.h"
#include "platform/openfl/geom/Rectangle.h"
// GRAPHICS-DATA end

// ENGINE-AUDIT: type aliases and input constants
#include "platform/flixel/input/FlxInputStatics.h"
#include "runtime/reflect/Registry.h"
// ENGINE-AUDIT end

// GRAPHICS-REST: shaders, filters, the atlas player's display list
#include "platform/flixel/graphics/tile/FlxGraphicsShader.h"
#include "platform/openfl/display/GraphicsShader.h"
#include "platform/openfl/display/Shader.h"
#include "platform/openfl/display/ShaderInput.h"
#include "platform/openfl/display/ShaderParameter.h"
#include "platform/openfl/display/ShaderParameterType.h"
#include "platform/openfl/display3D/Context3D.h"
#include "platform/openfl/filters/BlurFilter.h"
#include "platform/openfl/filters/GlowFilter.h"
#include "platform/openfl/filters/ShaderFilter.h"
#include "platform/openfl/display/Bitmap.h"
#include "platform/openfl/display/FrameLabel.h"
#include "platform/openfl/errors/Error.h"
#include "platform/openfl/geom/Transform.h"
// GRAPHICS-REST end


// WIDGETS: widget kit, buttons, add-ons
#include "platform/flixel/addons/display/FlxGridOverlay.h"
#include "platform/flixel/addons/effects/FlxTrail.h"
#include "platform/flixel/addons/text/FlxTypeText.h"
#include "platform/flixel/addons/transition/TransitionData.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUI9SliceSprite.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIGroup.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUISpriteButton.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/addons/ui/FlxUIText.h"
#include "platform/flixel/addons/ui/StrNameLabel.h"
#include "platform/flixel/ui/FlxButton.h"
#include "platform/flixel/ui/FlxButtonEvent.h"
#include "platform/flixel/ui/FlxTypedButton.h"
// WIDGETS end

// NAME-STUBS: classes scripts may name that do nothing here
#include "platform/flixel/addons/display/FlxBackdrop.h"
#include "platform/flixel/addons/ui/FlxUISlider.h"
#include "platform/flixel/addons/ui/FlxUITooltip.h"
#include "platform/flixel/system/FlxAssets.h"
// HSCRIPT: the Haxe-syntax parser and interpreter
#include "platform/hscript/HscriptClasses.h"
// HSCRIPT end
// NAME-STUBS end

namespace platform {

void registerClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // Each engine package adds its reflect() calls here, one line per class.

    // ENGINE-A: application, objects, groups, cameras, input
    rt::registerClass<lime::Application>();
    rt::registerClass<lime::Preloader>();
    rt::registerClass<lime::System>();
    rt::registerClass<openfl::Event>();
    rt::registerClass<openfl::KeyboardEvent>();
    rt::registerClass<openfl::TextEvent>();
    rt::registerClass<openfl::FullScreenEvent>();
    rt::registerClass<openfl::Stage>();
    rt::registerClass<openfl::FPS>();
    rt::registerClass<openfl::Lib>();
    rt::registerClass<openfl::Application>();
    rt::registerClass<flixel::FlxPoint>();
    rt::registerClass<flixel::FlxRect>();
    rt::registerClass<flixel::FlxG>();
    rt::registerClass<flixel::FlxGame>();
    rt::registerClass<flixel::FlxSprite>();
    rt::registerClass<flixel::FlxCamera>();
    rt::registerClass<flixel::FlxGroupBase>();
    rt::registerClass<flixel::FlxSpriteGroupBase>();
    rt::registerClass<flixel::FlxState>();
    rt::registerClass<flixel::FlxSubState>();
    rt::registerClass<flixel::CameraFrontEnd>();
    rt::registerClass<flixel::PluginFrontEnd>();
    rt::registerClass<flixel::InputFrontEnd>();
    rt::registerClass<flixel::FlxKeyList>();
    rt::registerClass<flixel::FlxKeyboard>();
    rt::registerClass<flixel::FlxGamepadButtonList>();
    rt::registerClass<flixel::FlxGamepad>();
    rt::registerClass<flixel::FlxMouse>();
    rt::registerClass<flixel::FlxGamepadManager>();
    rt::registerClass<flixel::FlxTransitionableState>();
    rt::registerClass<flixel::FlxUIState>();
    rt::registerClass<flixel::FlxBar>();
    rt::registerClass<flixel::FlxActionInputDigitalKeyboard>();
    rt::registerClass<flixel::FlxActionInputDigitalGamepad>();
    rt::registerClass<flixel::FlxActionDigital>();
    rt::registerClass<flixel::FlxActionSet>();
    rt::registerClass<flixel::FlxActionManager>();
    flixel::FlxKey::registerClass();
    flixel::FlxGamepadInputID::registerClass();
    // ENGINE-A end

    // ENGINE-C: data and utilities
    rt::registerClass<rt::Date>();
    rt::stdlib::registerStandardClasses();
    rt::registerClass<flixel::FlxColor>();
    rt::registerClass<flixel::FlxGradient>();
    rt::registerClass<flixel::FlxMath>();
    rt::registerClass<flixel::FlxRandom>();
    flixel::registerFlxAxes();
    rt::registerClass<flixel::FlxStringUtil>();
    rt::registerClass<flixel::FlxSave>();
    rt::registerClass<flixel::FlxSort>();
    rt::registerClass<lime::Future>();
    rt::registerClass<lime::AssetManifest>();
    rt::registerClass<lime::AssetLibrary>();
    rt::registerClass<lime::AssetCache>();
    rt::registerClass<lime::Assets>();
    rt::registerClass<openfl::AssetTypeNames>();
    rt::registerClass<openfl::AssetCache>();
    rt::registerClass<openfl::Assets>();
    rt::registerClass<openfl::System>();
    // ENGINE-C end
    // ENGINE-B: time
    rt::registerClass<flixel::FlxEase>();
    rt::registerClass<flixel::FlxTweenType>();
    rt::registerClass<flixel::FlxTween>();
    rt::registerClass<flixel::ColorTween>();
    rt::registerClass<flixel::FlxTweenManager>();
    rt::registerClass<flixel::FlxTimer>();
    rt::registerClass<flixel::FlxTimerManager>();
    rt::registerClass<flixel::FlxFlicker>();
    rt::registerClass<flixel::FlxSignal>();
    // ENGINE-B end
    // SOUND: sound device, sounds, music
    rt::registerClass<openfl::Sound>();
    rt::registerClass<flixel::FlxSoundGroup>();
    rt::registerClass<flixel::FlxSound>();
    rt::registerClass<flixel::SoundFrontEnd>();
    // SOUND end
    // PLATFORM-KITS: file dialogs, URL opening, video
    rt::registerClass<openfl::IOErrorEvent>();
    rt::registerClass<openfl::FileFilter>();
    rt::registerClass<openfl::FileReference>();
    rt::registerClass<vlc::VlcBitmap>();
    rt::registerClass<vlc::MP4Handler>();
    // PLATFORM-KITS end
    // TEXT: fonts and texts
    rt::registerClass<openfl::Font>();
    flixel::registerFlxTextBorderStyle();
    rt::registerClass<flixel::FlxTextAlign>();
    rt::registerClass<flixel::FlxText>();
    // TEXT end
    // GRAPHICS-DATA: bitmaps, graphics, frames, atlases, animation
    rt::registerClass<openfl::Point>();
    rt::registerClass<openfl::Rectangle>();
    rt::registerClass<openfl::Matrix>();
    rt::registerClass<openfl::ColorTransform>();
    rt::registerClass<openfl::BitmapData>();
    flixel::registerFlxFrameCollectionType();
    rt::registerClass<flixel::FlxGraphic>();
    rt::registerClass<flixel::FlxFrame>();
    rt::registerClass<flixel::FlxFramesCollection>();
    rt::registerClass<flixel::FlxAtlasFrames>();
    rt::registerClass<flixel::BitmapFrontEnd>();
    rt::registerClass<flixel::FlxAnimation>();
    rt::registerClass<flixel::FlxAnimationController>();
    // GRAPHICS-DATA end
    // ENGINE-AUDIT: type aliases and input constants
    rt::registry().addAlias("flixel.group.FlxGroup", flixel::FlxGroupBase::staticClass());
    rt::registry().addAlias("flixel.group.FlxSpriteGroup", flixel::FlxSpriteGroupBase::staticClass());
    flixel::registerInputStatics();
    // ENGINE-AUDIT end
    // GRAPHICS-REST: shaders, filters, the atlas player's display list
    openfl::registerShaderParameterType();
    rt::registerClass<openfl::ShaderParameter>();
    rt::registerClass<openfl::ShaderInput>();
    rt::registerClass<openfl::Context3D>();
    rt::registerClass<openfl::Program3D>();
    rt::registerClass<openfl::Shader>();
    rt::registerClass<openfl::GraphicsShader>();
    rt::registerClass<flixel::FlxGraphicsShader>();
    rt::registerClass<openfl::BitmapFilter>();
    rt::registerClass<openfl::ShaderFilter>();
    rt::registerClass<openfl::BlurFilter>();
    rt::registerClass<openfl::GlowFilter>();
    rt::registerClass<openfl::Error>();
    rt::registerClass<openfl::ArgumentError>();
    rt::registerClass<openfl::Transform>();
    rt::registerClass<openfl::Bitmap>();
    rt::registerClass<openfl::FrameLabel>();
    rt::registerClass<openfl::Sprite>();
    // GRAPHICS-REST end
    // WIDGETS: widget kit, buttons, add-ons
    rt::registerClass<flixel::FlxButtonEvent>();
    rt::registerClass<flixel::FlxTypedButton>();
    rt::registerClass<flixel::FlxButton>();
    rt::registerClass<flixel::FlxUIGroup>();
    rt::registerClass<flixel::FlxUI>();
    rt::registerClass<flixel::FlxUIText>();
    rt::registerClass<flixel::FlxUIButton>();
    rt::registerClass<flixel::FlxUISpriteButton>();
    rt::registerClass<flixel::FlxUI9SliceSprite>();
    rt::registerClass<flixel::StrNameLabel>();
    rt::registerClass<flixel::FlxUIInputText>();
    rt::registerClass<flixel::FlxUICheckBox>();
    rt::registerClass<flixel::FlxUINumericStepper>();
    rt::registerClass<flixel::FlxUITabMenu>();
    rt::registerClass<flixel::FlxTrail>();
    rt::registerClass<flixel::FlxTypeText>();
    rt::registerClass<flixel::FlxGridOverlay>();
    rt::registerClass<flixel::TransitionData>();
    flixel::FlxUIAssets::install();
    // WIDGETS end
    // NAME-STUBS: classes scripts may name that do nothing here
    rt::registerClass<flixel::FlxBackdrop>();
    rt::registerClass<flixel::FlxUISlider>();
    rt::registerClass<flixel::FlxUITooltip>();
    rt::registerClass<flixel::FlxAssets>();
    // NAME-STUBS end
    // HSCRIPT: the Haxe-syntax parser and interpreter
    hscript::registerHscriptClasses();
    // HSCRIPT end
    // SCRIPTS: the engine's blend modes by name
    openfl::registerBlendMode();
    // SCRIPTS end
}

}  // namespace platform
