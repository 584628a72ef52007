/*
 * Fills the runtime's reflection registry with the flixel classes, in one pass on the first call.
 * Most types go through the rt::registerClass template, while a few bring their own registration
 * function, and two aliases give extra names to group classes registered earlier in the pass. The
 * list is written by hand: a class is not picked up here just because its header is included, so a
 * new one needs a line in the function as well.
 */
#include "platform/flixel/FlixelClasses.h"

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/FlxSubState.h"
#include "platform/flixel/addons/display/FlxBackdrop.h"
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
#include "platform/flixel/addons/ui/FlxUISlider.h"
#include "platform/flixel/addons/ui/FlxUISpriteButton.h"
#include "platform/flixel/addons/ui/FlxUIState.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/addons/ui/FlxUIText.h"
#include "platform/flixel/addons/ui/FlxUITooltip.h"
#include "platform/flixel/addons/ui/StrNameLabel.h"
#include "platform/flixel/animation/FlxAnimation.h"
#include "platform/flixel/animation/FlxAnimationController.h"
#include "platform/flixel/effects/FlxFlicker.h"
#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/flixel/graphics/frames/FlxAtlasFrames.h"
#include "platform/flixel/graphics/frames/FlxFrame.h"
#include "platform/flixel/graphics/frames/FlxFrameCollectionType.h"
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "platform/flixel/graphics/tile/FlxGraphicsShader.h"
#include "platform/flixel/group/FlxSpriteGroupBase.h"
#include "platform/flixel/input/FlxInputStatics.h"
#include "platform/flixel/input/actions/FlxActionSet.h"
#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/math/FlxMath.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/sound/FlxSoundGroup.h"
#include "platform/flixel/system/FlxAssets.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/InputFrontEnd.h"
#include "platform/flixel/system/frontEnds/PluginFrontEnd.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/text/FlxTextAlign.h"
#include "platform/flixel/text/FlxTextBorderStyle.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/tweens/FlxTweenType.h"
#include "platform/flixel/tweens/misc/ColorTween.h"
#include "platform/flixel/ui/FlxBar.h"
#include "platform/flixel/ui/FlxButton.h"
#include "platform/flixel/ui/FlxButtonEvent.h"
#include "platform/flixel/ui/FlxTypedButton.h"
#include "platform/flixel/util/FlxAxes.h"
#include "platform/flixel/util/FlxColor.h"
#include "platform/flixel/util/FlxGradient.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/flixel/util/FlxSignal.h"
#include "platform/flixel/util/FlxSort.h"
#include "platform/flixel/util/FlxStringUtil.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/flixel/util/FlxTimerManager.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Registry.h"

namespace flixel {

void registerFlixelClasses() {
    // A function-local static keeps its value between calls, so several startup paths may ask for
    // registration and the work is done once. The flag is a plain bool without a lock: the first
    // call has to finish before another thread makes one.
    static bool done = false;
    if (done) return;
    // Set before the work rather than after it, so a call that arrives here again during a
    // registration returns instead of starting the list over. For the same reason, a pass cut
    // short by an exception is not resumed by a later call.
    done = true;
    // FlxPoint and FlxRect have no include of their own at the top; their declarations arrive
    // through other headers. The same goes for FlxState, FlxGroupBase and FlxGamepad, so removing
    // an include that looks unrelated can break this list.
    rt::registerClass<FlxPoint>();
    rt::registerClass<FlxRect>();
    rt::registerClass<FlxG>();
    rt::registerClass<FlxGame>();
    rt::registerClass<FlxSprite>();
    rt::registerClass<FlxCamera>();
    // These two classes are reached under a second name as well, through the aliases added further
    // down.
    rt::registerClass<FlxGroupBase>();
    rt::registerClass<FlxSpriteGroupBase>();
    // In HaxeFlixel a substate is a kind of state, and the base is listed before the class derived
    // from it.
    rt::registerClass<FlxState>();
    rt::registerClass<FlxSubState>();
    // In HaxeFlixel these front ends are the objects behind FlxG.cameras, FlxG.plugins and
    // FlxG.inputs. The sound and bitmap front ends are registered later, next to the sound and
    // graphics classes.
    rt::registerClass<CameraFrontEnd>();
    rt::registerClass<PluginFrontEnd>();
    rt::registerClass<InputFrontEnd>();
    rt::registerClass<FlxKeyList>();
    rt::registerClass<FlxKeyboard>();
    rt::registerClass<FlxGamepadButtonList>();
    rt::registerClass<FlxGamepad>();
    rt::registerClass<FlxMouse>();
    rt::registerClass<FlxGamepadManager>();
    rt::registerClass<FlxTransitionableState>();
    rt::registerClass<FlxUIState>();
    rt::registerClass<FlxBar>();
    rt::registerClass<FlxActionInputDigitalKeyboard>();
    rt::registerClass<FlxActionInputDigitalGamepad>();
    rt::registerClass<FlxActionDigital>();
    rt::registerClass<FlxActionSet>();
    rt::registerClass<FlxActionManager>();
    // These two are registered through a static function of their own, not the rt template. In
    // HaxeFlixel both are abstracts over Int, which have no ordinary class at run time.
    FlxKey::registerClass();
    FlxGamepadInputID::registerClass();
    rt::registerClass<FlxColor>();
    rt::registerClass<FlxGradient>();
    rt::registerClass<FlxMath>();
    rt::registerClass<FlxRandom>();
    // A free function takes the place of the template here, as it does for the text border style
    // and the frame collection type. Keep that form when moving one of these lines.
    registerFlxAxes();
    rt::registerClass<FlxStringUtil>();
    rt::registerClass<FlxSave>();
    rt::registerClass<FlxSort>();
    rt::registerClass<FlxEase>();
    rt::registerClass<FlxTweenType>();
    // The general tween comes before ColorTween, which is a specialised tween in HaxeFlixel.
    rt::registerClass<FlxTween>();
    rt::registerClass<ColorTween>();
    rt::registerClass<FlxTweenManager>();
    rt::registerClass<FlxTimer>();
    rt::registerClass<FlxTimerManager>();
    rt::registerClass<FlxFlicker>();
    rt::registerClass<FlxSignal>();
    rt::registerClass<FlxSoundGroup>();
    rt::registerClass<FlxSound>();
    rt::registerClass<SoundFrontEnd>();
    registerFlxTextBorderStyle();
    rt::registerClass<FlxTextAlign>();
    rt::registerClass<FlxText>();
    registerFlxFrameCollectionType();
    rt::registerClass<FlxGraphic>();
    rt::registerClass<FlxFrame>();
    // The general collection is listed ahead of the atlas variant, which extends it in HaxeFlixel.
    rt::registerClass<FlxFramesCollection>();
    rt::registerClass<FlxAtlasFrames>();
    rt::registerClass<BitmapFrontEnd>();
    rt::registerClass<FlxAnimation>();
    rt::registerClass<FlxAnimationController>();
    // In HaxeFlixel FlxGroup and FlxSpriteGroup are typedefs of generic groups, without a class of
    // their own. The aliases tie those two full names to the Base classes, both of which have been
    // registered by this point.
    rt::registry().addAlias("flixel.group.FlxGroup", FlxGroupBase::staticClass());
    rt::registry().addAlias("flixel.group.FlxSpriteGroup", FlxSpriteGroupBase::staticClass());
    registerInputStatics();
    rt::registerClass<FlxGraphicsShader>();
    rt::registerClass<FlxButtonEvent>();
    // FlxButton builds on FlxTypedButton in HaxeFlixel, so the typed class is listed first.
    rt::registerClass<FlxTypedButton>();
    rt::registerClass<FlxButton>();
    rt::registerClass<FlxUIGroup>();
    rt::registerClass<FlxUI>();
    rt::registerClass<FlxUIText>();
    rt::registerClass<FlxUIButton>();
    rt::registerClass<FlxUISpriteButton>();
    rt::registerClass<FlxUI9SliceSprite>();
    rt::registerClass<StrNameLabel>();
    rt::registerClass<FlxUIInputText>();
    rt::registerClass<FlxUICheckBox>();
    rt::registerClass<FlxUINumericStepper>();
    rt::registerClass<FlxUITabMenu>();
    rt::registerClass<FlxTrail>();
    rt::registerClass<FlxTypeText>();
    rt::registerClass<FlxGridOverlay>();
    rt::registerClass<TransitionData>();
    rt::registerClass<FlxBackdrop>();
    rt::registerClass<FlxUISlider>();
    rt::registerClass<FlxUITooltip>();
    // The order does not follow library boundaries: FlxAssets belongs to core HaxeFlixel but comes
    // after the UI and add-on classes. Search the whole list before adding an entry, as the class
    // may already be in it.
    rt::registerClass<FlxAssets>();
}

}  // namespace flixel
