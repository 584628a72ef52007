/*
 * Turns mouse input into button states and keeps the picture and label in step with them. Each
 * update works out whether the pointer is over the button, moves status along, and fires the
 * matching event. The same status picks the frame, label offset, label alpha and label tint. A
 * nine-slice skin is stored apart from the pixels made from it, so a resize can redraw the three
 * states from the source images.
 */
#include "platform/flixel/ui/FlxTypedButton.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/text/FlxText.h"

namespace flixel {

FlxTypedButton::FlxTypedButton(double x, double y, std::function<void()> onClick) : FlxSprite(x, y) {
    onUp->callback = std::move(onClick);
}

void FlxTypedButton::setAllLabelOffsets(double ox, double oy) {
    for (auto& p : labelOffsets) p->set(ox, oy);
}

bool FlxTypedButton::mouseOverlaps() const {
    return FlxG::mouse->overlapsOnScreen(*this);
}

void FlxTypedButton::setStatus(int next) {
    status = next;
    showStatusFrame();
}

void FlxTypedButton::update(double elapsed) {
    FlxSprite::update(elapsed);
    // Stops if the button is already destroyed when the base update returns.
    if (isDestroyed()) return;
    if (skipButtonUpdate) {
        syncLabel();
        return;
    }
    // The null test on the mouse must come before its enabled flag is read. An unusable button
    // counts as not over, so one that was highlighted or pressed drops to NORMAL and fires onOut.
    const bool usable = exists && visible && FlxG::mouse && FlxG::mouse->enabled && !FlxUI::isBlocked(*this);
    const bool over = usable && mouseOverlaps();
    auto self = shared_from_this();  // a callback may drop the last other reference
    // Status changes before its event fires, so a callback sees the new state. A click needs the
    // press to survive until release: leaving while pressed resets to NORMAL, and coming back with
    // the mouse button still held gives only HIGHLIGHT, so that release fires no onUp.
    if (!over) {
        if (status != NORMAL) {
            setStatus(NORMAL);
            onOut->fire();
        }
    } else if (FlxG::mouse->justPressed()) {
        setStatus(PRESSED);
        onDown->fire();
    } else if (status == PRESSED && FlxG::mouse->justReleased()) {
        setStatus(HIGHLIGHT);
        onUp->fire();
    } else if (status == NORMAL) {
        setStatus(HIGHLIGHT);
        onOver->fire();
    }
    // A callback may have destroyed the button, and its label with it.
    if (!isDestroyed()) syncLabel();
}

void FlxTypedButton::showStatusFrame() {
    auto fc = frames.get();
    if (!fc || fc->numFrames() < 3) return;
    // Frame order matches the status constants. Status is a public, reflected field, so it is
    // clamped before use as an index: 5 shows frame 2.
    const int index = toggled ? PRESSED : std::clamp(status, 0, 2);
    if (auto f = fc->getByIndex(index); f && f != frame.get()) frame = f;
}

void FlxTypedButton::syncLabel() {
    if (!label_) return;
    const int s = std::clamp(status, 0, 2);
    label_->x = x + labelOffsets[static_cast<std::size_t>(s)]->x;
    label_->y = y + labelOffsets[static_cast<std::size_t>(s)]->y;
    // A button at alpha 0.5 in NORMAL gives its label 0.5 × 0.8 = 0.4.
    label_->alpha = alpha * labelAlphas[static_cast<std::size_t>(s)];
    label_->scrollFactor->set(scrollFactor->x, scrollFactor->y);
    if (hasOwnCameras()) label_->setCameras(getCameras());
    else label_->resetCameras();
    const std::optional<std::int32_t>& tint = s == PRESSED ? down_color : s == HIGHLIGHT ? over_color : up_color;
    // The comparison ignores the tint's alpha byte: 0xFF333333 equals a label colour of 0x333333,
    // and the assignment is skipped.
    if (tint && label_->color.get() != (*tint & 0xFFFFFF)) label_->color = *tint;
}

void FlxTypedButton::draw() {
    FlxSprite::draw();
    if (!label_ || !visible) return;
    // Synced again here so that a move made after update does not leave the label a frame behind.
    syncLabel();
    if (label_->visible && label_->exists) label_->draw();
}

void FlxTypedButton::destroy() {
    if (label_) label_->destroy();
    // Dropping the callbacks frees what they captured, which also breaks the cycle when one of
    // them holds the button.
    onUp->callback = onDown->callback = onOver->callback = onOut->callback = nullptr;
    skin_.reset();
    FlxSprite::destroy();
}

bool FlxTypedButton::loadGraphicSlice9(const rt::Value& images, int w, int h, const rt::Value& slices, bool,
                                       double, bool, int srcW, int srcH) {
    // Filled locally, so a call that fails to resolve its images leaves the previous skin in
    // place.
    SliceSkin skin;
    if (images.isArray())
        for (const auto& v : *images.asArray())
            if (auto g = FlxUIAssets::resolve(v)) skin.images.push_back(g);
    if (!images.isArray() && !images.isNull())
        if (auto g = FlxUIAssets::resolve(images)) skin.images.push_back(g);
    if (skin.images.empty()) {
        // Images that were given but did not resolve are a failure; only null or an empty array
        // gets the built-in skin.
        if (images.isArray() && !images.asArray()->empty()) return false;
        if (!images.isNull() && !images.isArray()) return false;
        skin.images.push_back(FlxUIAssets::graphic(FlxUIAssets::IMG_BUTTON_THIN));
        skin.builtin = true;
        srcW = srcH = 18;
    }
    skin.srcW = srcW;
    skin.srcH = srcH;
    skin.slices = skin.builtin && slices.isNull() ? rt::Value("6,6,11,11") : slices;
    skin_ = std::move(skin);
    // The skin is already stored here, so even if this size is refused, a later resize can still
    // build it.
    return buildSliceSkin(w, h);
}

bool FlxTypedButton::buildSliceSkin(int w, int h) {
    if (!skin_ || w <= 0 || h <= 0) return false;
    // The states are stacked in one bitmap: at 80 × 20 the sheet is 80 × 60, with states starting
    // at y 0, 20 and 40.
    auto sheet = std::make_shared<openfl::BitmapData>(w, h * 3, true, 0);
    const auto& imgs = skin_->images;
    for (int s = 0; s < 3; ++s) {
        int sx = 0, sy = 0, sw = 0, sh = 0;
        openfl::BitmapDataRef src;
        if (imgs.size() == 1 && skin_->srcH > 0) {
            src = imgs[0]->bitmap;
            if (!src) return false;
            sw = skin_->srcW > 0 ? skin_->srcW : src->width();
            sh = skin_->srcH;
            // A sheet with fewer stacked states than three repeats its last one.
            const int states = std::max(1, src->height() / sh);
            // With a source 36 high and states 18 high there are two states, so the third takes
            // min(2, 1) × 18 = 18, the second one again.
            sy = std::min(s, states - 1) * sh;
        } else {
            // Two images serve the three states as 0, 1, 1.
            src = imgs[std::min<std::size_t>(static_cast<std::size_t>(s), imgs.size() - 1)]->bitmap;
            if (!src) return false;
            sw = skin_->srcW > 0 ? std::min(skin_->srcW, src->width()) : src->width();
            sh = skin_->srcH > 0 ? std::min(skin_->srcH, src->height()) : src->height();
        }
        const Slice9Grid grid = parseSlice9(skin_->slices, s).value_or(Slice9Grid{0, 0, sw, sh});
        slice9Into(*sheet, 0, s * h, *src, sx, sy, sw, sh, w, h, grid);
    }
    auto g = std::make_shared<FlxGraphic>("", sheet, true);
    auto fc = std::make_shared<FlxFramesCollection>(g, FlxFrameCollectionType::IMAGE);
    for (int s = 0; s < 3; ++s) fc->addAtlasFrame(0, s * h, w, h, "");
    // Position is put back after the frames, size and offset change, so a new skin does not move
    // the button.
    const double keepX = x, keepY = y;
    frames = fc;
    scale->set(1, 1);
    width = w;
    height = h;
    offset->set(0, 0);
    x = keepX;
    y = keepY;
    showStatusFrame();
    return true;
}

void FlxTypedButton::resize(double w, double h) {
    const int iw = static_cast<int>(std::floor(w)), ih = static_cast<int>(std::floor(h));
    // Sizes are floored first, so a width under 1 becomes 0, the skin build refuses it and the
    // picture is scaled instead.
    if (!skin_ || !buildSliceSkin(iw, ih)) {
        setGraphicSize(w, h);
        updateHitbox();
    }
    autoCenterLabel();
}

void FlxTypedButton::autoCenterLabel() {
    if (!label_) return;
    // Set before the label's width is read, so the centring below uses the size that goes with the
    // new field.
    if (auto text = std::dynamic_pointer_cast<FlxText>(label_)) text->fieldWidth = width.get();
    const double cx = std::floor((width - label_->width) / 2), cy = std::floor((height - label_->height) / 2);
    // Copied before the loop, which overwrites offset 0 first. For a button 20 high, a label 12
    // high and y offsets 3, 3, 4, cy is 4 and the new offsets are 4, 4, 5.
    const double baseX = labelOffsets[0]->x, baseY = labelOffsets[0]->y;
    for (auto& p : labelOffsets) p->set(cx + (p->x - baseX), cy + (p->y - baseY));
    syncLabel();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {
// Makes a new array on each read, so replacing an element in it does not change the button's own
// array.
rt::Value pointsValue(const std::array<FlxPointRef, 3>& points) {
    auto a = std::make_shared<rt::Array>();
    for (const auto& p : points) a->push_back(rt::Value(p));
    return rt::Value(a);
}
}  // namespace

void FlxTypedButton::reflect(rt::ClassBuilder<FlxTypedButton>& c) {
    c.base<FlxSprite>()
        .constructor<double, double, std::function<void()>>({"x", "y", "onClick"}, rt::defaults(0, 0, rt::Value()))
        .staticProperty("NORMAL", [] { return NORMAL; })
        .staticProperty("HIGHLIGHT", [] { return HIGHLIGHT; })
        .staticProperty("PRESSED", [] { return PRESSED; })
        .field("status", &FlxTypedButton::status)
        .property("labelOffsets", [](FlxTypedButton& b) { return pointsValue(b.labelOffsets); })
        .property("labelAlphas",
                  [](FlxTypedButton& b) {
                      // A copy as well: changing an element has no effect until the whole array is
                      // assigned back.
                      auto a = std::make_shared<rt::Array>(b.labelAlphas.begin(), b.labelAlphas.end());
                      return rt::Value(a);
                  },
                  [](FlxTypedButton& b, const rt::Value& v) {
                      // Anything but an array is ignored, and a short array leaves the remaining
                      // states alone: one element changes only NORMAL.
                      if (!v.isArray()) return;
                      for (std::size_t i = 0; i < 3 && i < v.asArray()->size(); ++i)
                          b.labelAlphas[i] = (*v.asArray())[i].toFloat();
                  })
        .property("label", [](FlxTypedButton& b) { return b.labelSprite(); })
        .property("onUp", [](FlxTypedButton& b) { return b.onUp; })
        .property("onDown", [](FlxTypedButton& b) { return b.onDown; })
        .property("onOver", [](FlxTypedButton& b) { return b.onOver; })
        .property("onOut", [](FlxTypedButton& b) { return b.onOut; })
        .field("toggled", &FlxTypedButton::toggled)
        .field("skipButtonUpdate", &FlxTypedButton::skipButtonUpdate);
}

}  // namespace flixel
