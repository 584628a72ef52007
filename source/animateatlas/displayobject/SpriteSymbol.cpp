// Index: Frame map, Construction, Timeline length and labels, Frames and composition,
// Setting up from an element, Reflection
#include "source/animateatlas/displayobject/SpriteSymbol.h"

#include <algorithm>
#include <limits>

#include "platform/openfl/errors/Error.h"
#include "runtime/reflect/ClassBuilder.h"
#include "source/animateatlas/HelperEnums.h"
#include "source/animateatlas/displayobject/AtlasRecord.h"
#include "source/animateatlas/displayobject/SpriteAnimationLibrary.h"

namespace animateatlas::displayobject {

using namespace record;

namespace {

// Names of the symbols being composed, outermost first. An instance of a symbol that is already
// being composed above it (a symbol that contains itself, directly or further down) is skipped,
// as is any instance nested deeper than kMaxNesting: either would recurse without end.
std::vector<std::string>& composing() {
    // One list shared by all symbols, which is how a nested symbol sees the names above it. It has
    // no lock, so compositions must run on one thread.
    static std::vector<std::string> names;
    return names;
}
constexpr std::size_t kMaxNesting = 128;

// Keeps a name on the list for exactly as long as its symbol is being composed. The destructor
// pops it even when composing throws; a copy would pop a second time, so copying is deleted.
struct ComposeScope {
    explicit ComposeScope(const std::string& name) { composing().push_back(name); }
    ~ComposeScope() { composing().pop_back(); }
    ComposeScope(const ComposeScope&) = delete;
    ComposeScope& operator=(const ComposeScope&) = delete;
};

// With A and then B being composed, C may nest but A and B may not. updateLayer asks this before
// it touches the container, so a refused instance leaves no trace.
bool mayNest(const std::string& name) {
    const auto& names = composing();
    return names.size() < kMaxNesting && std::find(names.begin(), names.end(), name) == names.end();
}

// Limits instead of wrapping round: 3000000000 becomes 2147483647.
int clampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// [SECTION] Frame map

rt::MapRef FrameMap::get(std::int64_t frame) const {
    // Spans are half open and searched from the back, so where two overlap the later keyframe
    // wins. With spans 0 to 5 and 5 to 8, frame 5 belongs to the second and frame 8 to none, which
    // gives null.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        if (frame >= it->first && frame < it->end) return it->keyframe;
    return nullptr;
}

// [SECTION] Construction

openfl::MatrixRef SpriteSymbol::sMatrix = std::make_shared<openfl::Matrix>();

SpriteSymbol::SpriteSymbol(rt::MapRef data, const std::shared_ptr<SpriteAnimationLibrary>& library,
                           openfl::BitmapDataRef texture)
    : _data(std::move(data)), _texture(std::move(texture)), library_(library) {
    rt::ArrayRef layers = list(map(_data, "TIMELINE"), "LAYERS");
    // Counts and labels are worked out once here and kept, so a later change to the timeline data
    // does not reach them.
    _numLayers = layers ? static_cast<int>(layers->size()) : 0;
    _numFrames = getNumFrames();
    _frameLabels = _getFrameLabels();
    _symbolName = text(_data, "SYMBOL_name");
}

SpriteSymbolRef SpriteSymbol::create(rt::MapRef data, const std::shared_ptr<SpriteAnimationLibrary>& library,
                                     openfl::BitmapDataRef texture) {
    auto s = std::make_shared<SpriteSymbol>(std::move(data), library, std::move(texture));
    // Done after make_shared, when the symbol has an owner, rather than in the constructor. This
    // is the one permitted call of createLayers.
    s->createLayers();
    // The frame maps live in the shared layer records: the first symbol of a name builds them.
    rt::ArrayRef layers = list(map(s->_data, "TIMELINE"), "LAYERS");
    for (std::size_t l = 0; layers && l < layers->size(); ++l) {
        rt::MapRef layer = mapAt(layers, l);
        if (!layer) continue;
        // All layers of a timeline get their maps in the same pass, so finding one on the first
        // usable layer means that the rest are done too.
        if (layer->has("FrameMap")) break;
        auto frameMap = std::make_shared<FrameMap>();
        rt::ArrayRef frames = list(layer, "Frames");
        for (std::size_t f = 0; frames && f < frames->size(); ++f) {
            rt::MapRef keyframe = mapAt(frames, f);
            std::int64_t first = integer(keyframe, "index");
            std::int64_t duration = integer(keyframe, "duration");
            // A keyframe at index 4 with duration 3 covers frames 4, 5 and 6, so its end is 7. One
            // without a positive duration covers no frame and is left out.
            if (keyframe && duration > 0) frameMap->spans.push_back({first, first + duration, keyframe});
        }
        layer->set("FrameMap", rt::Value(frameMap));
    }
    return s;
}

void SpriteSymbol::createLayers() {
    if (layersCreated_) openfl::throwError(std::make_shared<openfl::Error>("You must not call this twice"));
    // Set before the early return below, so the call counts for a symbol with fewer than two
    // layers as well. Such a symbol gets no layer sprites and serves as its own container.
    layersCreated_ = true;
    if (_numLayers < 2) return;
    for (int l = 0; l < _numLayers; ++l) {
        auto layer = std::make_shared<openfl::Sprite>();
        layer->name = text(getLayerData(l), "Layer_name");
        addChild(layer);
        layerSprites_.push_back(layer);
    }
}

std::vector<std::shared_ptr<openfl::DisplayObjectContainer>> SpriteSymbol::layers() {
    if (_numLayers >= 2) return {layerSprites_.begin(), layerSprites_.end()};
    // With fewer than two layers the instances sit directly in the symbol. shared_from_this needs
    // the symbol to be owned by a shared_ptr already.
    return {std::static_pointer_cast<openfl::DisplayObjectContainer>(shared_from_this())};
}

std::shared_ptr<openfl::DisplayObjectContainer> SpriteSymbol::getLayer(int layer) {
    auto all = layers();
    return layer >= 0 && layer < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(layer)] : nullptr;
}

rt::MapRef SpriteSymbol::getLayerData(int layer) const {
    rt::ArrayRef layers = list(map(_data, "TIMELINE"), "LAYERS");
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return layer >= 0 ? mapAt(layers, static_cast<std::size_t>(layer)) : nullptr;
}

rt::MapRef SpriteSymbol::getFrameData(int layer, int frame) const {
    rt::Value frameMap = get(getLayerData(layer), "FrameMap");
    auto fm = frameMap.isObject() ? frameMap.asObjectOf<FrameMap>() : nullptr;
    // Null also stands for a frame no keyframe covers; updateLayer then finds no elements and
    // empties the layer.
    return fm ? fm->get(frame) : nullptr;
}

// [SECTION] Timeline length and labels

int SpriteSymbol::getNumFrames() const {
    rt::ArrayRef layers = list(map(_data, "TIMELINE"), "LAYERS");
    std::int64_t longest = 0;
    for (std::size_t l = 0; layers && l < layers->size(); ++l) {
        rt::ArrayRef frames = list(mapAt(layers, l), "Frames");
        if (!frames || frames->empty()) continue;
        // A layer's length is its first index plus all its durations: a first index of 2 with
        // durations 5 and 3 gives 10. The longest layer sets the length of the symbol.
        std::int64_t length = integer(mapAt(frames, 0), "index");
        for (std::size_t f = 0; f < frames->size(); ++f) length += integer(mapAt(frames, f), "duration");
        longest = std::max(longest, length);
    }
    // Even an empty timeline counts as one frame, so frame 0 exists and the remainders taken by
    // this count have a divisor above 0.
    return longest <= 0 ? 1 : clampToInt(longest);
}

std::vector<std::shared_ptr<openfl::FrameLabel>> SpriteSymbol::_getFrameLabels() const {
    std::vector<std::shared_ptr<openfl::FrameLabel>> labels;
    rt::ArrayRef layers = list(map(_data, "TIMELINE"), "LAYERS");
    for (std::size_t l = 0; layers && l < layers->size(); ++l) {
        rt::ArrayRef frames = list(mapAt(layers, l), "Frames");
        for (std::size_t f = 0; frames && f < frames->size(); ++f) {
            rt::MapRef keyframe = mapAt(frames, f);
            if (get(keyframe, "name").isNull()) continue;
            labels.push_back(std::make_shared<openfl::FrameLabel>(text(keyframe, "name"), integer(keyframe, "index")));
        }
    }
    // Labels of all layers end up in frame order, which get_currentLabel and getNextLabel rely on.
    // The stable sort keeps labels on the same frame in layer order.
    std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return sortLabels(a, b) < 0; });
    return labels;
}

std::vector<std::string> SpriteSymbol::getFrameLabels() const {
    std::vector<std::string> names;
    for (const auto& label : _frameLabels) names.push_back(label->name);
    return names;
}

int SpriteSymbol::sortLabels(const std::shared_ptr<openfl::FrameLabel>& a, const std::shared_ptr<openfl::FrameLabel>& b) {
    // A null label compares equal to anything; the list built by _getFrameLabels holds none.
    if (!a || !b) return 0;
    return a->frame < b->frame ? -1 : a->frame > b->frame ? 1 : 0;
}

rt::Value SpriteSymbol::get_currentLabel() const {
    if (_frameLabels.empty()) return {};
    // Starts from the first label, so a frame before it still reports that label. With labels at 3
    // and 10, frame 0 gives the one at 3 and frame 12 the one at 10. Of several on one frame the
    // last is taken.
    const openfl::FrameLabel* taken = _frameLabels.front().get();
    for (std::size_t i = 1; i < _frameLabels.size() && _frameLabels[i]->frame <= _currentFrame; ++i)
        taken = _frameLabels[i].get();
    return rt::Value(taken->name);
}

rt::Value SpriteSymbol::getNextLabel(const rt::Value& label) const {
    if (_frameLabels.empty()) return {};
    rt::Value from = label.isNull() ? get_currentLabel() : label;
    // An unknown label starts from -1, so the search finds the first label at frame 0 or later.
    // Past the last label the result goes round to the first.
    int start = getFrame(rt::toText(from));
    for (const auto& l : _frameLabels)
        if (l->frame > start) return rt::Value(l->name);
    return rt::Value(_frameLabels.front()->name);
}

int SpriteSymbol::getFrame(const std::string& label) const {
    // The list is in frame order, so a name used twice gives its earliest frame.
    for (const auto& l : _frameLabels)
        if (l->name == label) return l->frame;
    return -1;
}

// [SECTION] Frames and composition

int SpriteSymbol::set_currentFrame(int value) { return setFrame(value); }

// Moves to a frame and composes it if needed. On 10 frames, -1 becomes 9 and -13 becomes 7 in
// every loop mode; 12 stops at 9 in PLAY_ONCE and becomes 2 otherwise. The result is the value
// after the negative wrap but before that limit, so 12 returns 12. Taking 64 bits lets callers add
// to a frame without overflow.
int SpriteSymbol::setFrame(std::int64_t value) {
    const std::int64_t n = std::max(1, _numFrames);
    // Counting from the end as often as needed lands in 0 .. n - 1.
    if (value < 0) value = (value % n + n) % n;
    _currentFrame = _loopMode == LoopMode::PLAY_ONCE ? clampToInt(std::min(value, n - 1)) : clampToInt(value % n);
    // Composing is skipped when this frame is already built. Children then keep their state, and
    // setting the same frame again costs little.
    if (_composedFrame != _currentFrame) update();
    return clampToInt(value);
}

void SpriteSymbol::update() {
    // The name must be listed before any layer is built, since children compose themselves from
    // within updateLayer and check it there.
    ComposeScope scope(_symbolName);
    for (int l = 0; l < _numLayers; ++l) updateLayer(l);
    // Recorded last: if a layer throws, the frame does not count as composed and the next setFrame
    // tries again.
    _composedFrame = _currentFrame;
}

// Makes the container's children match the elements of the current keyframe, position by position.
// A child of the right name is reused, another is swapped through the library, and leftovers at
// the end are handed back. Without a library or container nothing changes.
void SpriteSymbol::updateLayer(int layer) {
    auto lib = library();
    auto container = getLayer(layer);
    if (!lib || !container) return;
    rt::MapRef keyframe = getFrameData(layer, _currentFrame);
    rt::ArrayRef elements = list(keyframe, "elements");
    // A symbol that is its own layer container keeps its bitmap at position 0, apart from the
    // instances of the layer.
    const int base = container.get() == this && _bitmap && _bitmap->parent().get() == this ? 1 : 0;
    int placed = 0;
    for (std::size_t e = 0; elements && e < elements->size(); ++e) {
        rt::MapRef instance = map(mapAt(elements, e), "SYMBOL_Instance");
        // An element without an instance is skipped and uses up no position.
        if (!instance) continue;
        std::string wanted = text(instance, "SYMBOL_name");
        // A name the library does not know is shown through the bitmap symbol, whose picture comes
        // from the element's bitmap entry in setBitmap below.
        if (!lib->hasSymbol(wanted)) wanted = SpriteAnimationLibrary::BITMAP_SYMBOL_NAME;
        if (!mayNest(wanted)) continue;
        const int at = base + placed;
        SpriteSymbolRef old =
            container->numChildren() > at ? std::dynamic_pointer_cast<SpriteSymbol>(container->getChildAt(at)) : nullptr;
        SpriteSymbolRef child;
        // A reused child keeps its current frame and its own children, so a nested movie clip
        // plays on when the parent moves to another frame.
        if (old && old->_symbolName == wanted) {
            child = old;
        } else {
            if (old) {
                container->removeChild(old);
                lib->putSymbol(old);
            }
            child = lib->getSymbol(wanted);
            container->addChildAt(child, at);
        }
        // A reused child still carries the values of an earlier element, so they are set again
        // each time. Loop mode and type have to be in place before the frame is chosen below.
        child->setTransformationMatrix(map(instance, "Matrix3D"));
        child->setBitmap(map(instance, "bitmap"));
        child->setFilterData(map(instance, "filters"));
        child->setColor(map(instance, "color"));
        child->setLoop(get(instance, "loop"));
        child->setType(get(instance, "symbolType"));
        // A graphic takes its frame from the parent's. Say the keyframe starts at 10, the parent
        // is at 14, firstFrame is 3 and the child has 6 frames: the age is 4, so LOOP shows 7 % 6
        // = 1, PLAY_ONCE stops at 5 and SINGLE_FRAME stays on 3. Other types are not positioned
        // here; movie clips move through moveMovieclip_MovieClips.
        if (child->_type == SymbolType::GRAPHIC) {
            const std::int64_t first = integer(instance, "firstFrame");
            const std::int64_t age = static_cast<std::int64_t>(_currentFrame) - integer(keyframe, "index");
            if (child->_loopMode == LoopMode::SINGLE_FRAME) child->setFrame(first);
            else if (child->_loopMode == LoopMode::LOOP) child->setFrame((first + age) % std::max(1, child->_numFrames));
            else child->setFrame(first + age);
        }
        ++placed;
    }
    // Each removal shifts the rest down, so the index stays the same: with base 1, two placed and
    // five children, position 3 is removed twice.
    for (int extra = container->numChildren() - (base + placed); extra > 0; --extra) {
        auto removed = container->removeChildAt(base + placed);
        if (auto symbol = std::dynamic_pointer_cast<SpriteSymbol>(removed)) lib->putSymbol(symbol);
    }
}

void SpriteSymbol::reset() {
    sMatrix->identity();
    // sMatrix is scratch space shared by all symbols, so a clone is handed over; otherwise the
    // next use would alter this symbol's matrix too.
    setMatrix(sMatrix->clone());
    alpha = 1;
    _currentFrame = 0;
    // No real frame is -1, so the next setFrame composes even when it asks for frame 0.
    _composedFrame = -1;
}

void SpriteSymbol::nextFrame() {
    // SINGLE_FRAME skips this move, but the clips nested inside are still moved by the call below.
    if (_loopMode != LoopMode::SINGLE_FRAME) setFrame(static_cast<std::int64_t>(_currentFrame) + 1);
    moveMovieclip_MovieClips(1);
}

void SpriteSymbol::prevFrame() {
    if (_loopMode != LoopMode::SINGLE_FRAME) setFrame(static_cast<std::int64_t>(_currentFrame) - 1);
    moveMovieclip_MovieClips(-1);
}

void SpriteSymbol::moveMovieclip_MovieClips(int direction) {
    // The symbol moves before its children are gathered, because setFrame may replace them.
    // Symbols that are not movie clips stay put and just pass the direction on.
    if (_type == SymbolType::MOVIE_CLIP) setFrame(static_cast<std::int64_t>(_currentFrame) + direction);
    for (const auto& layer : layers()) {
        std::vector<SpriteSymbolRef> children;
        for (int i = 0; i < layer->numChildren(); ++i)
            if (auto s = std::dynamic_pointer_cast<SpriteSymbol>(layer->getChildAt(i))) children.push_back(s);
        // Walks a copy of the list, so the loop does not depend on the container staying unchanged
        // while children recompose.
        for (const auto& s : children) s->moveMovieclip_MovieClips(direction);
    }
}

// [SECTION] Setting up from an element

void SpriteSymbol::setTransformationMatrix(const rt::MapRef& m) {
    // Takes the flat part of a 4 by 4 matrix: the first two entries of rows 0 and 1 give a, b, c
    // and d, and row 3 holds the shift tx and ty.
    sMatrix->setTo(number(m, "m00"), number(m, "m01"), number(m, "m10"), number(m, "m11"), number(m, "m30"),
                   number(m, "m31"));
    auto now = getMatrix();
    if (now->a != sMatrix->a || now->b != sMatrix->b || now->c != sMatrix->c || now->d != sMatrix->d ||
        now->tx != sMatrix->tx || now->ty != sMatrix->ty)
        setMatrix(sMatrix->clone());
}

void SpriteSymbol::setBitmap(const rt::MapRef& bitmap) {
    auto lib = library();
    rt::MapRef sprite = bitmap && lib ? lib->getSpriteData(text(bitmap, "name")) : nullptr;
    // No bitmap, or a sprite the sheet does not have: nothing is shown.
    if (!sprite) {
        // The bitmap is taken off the display list but kept, with _tempRect still describing its
        // pixels, so showing the same sprite again copies nothing.
        if (_bitmap && _bitmap->parent()) _bitmap->parent()->removeChild(_bitmap);
        return;
    }
    if (!_bitmap) _bitmap = std::make_shared<openfl::Bitmap>(std::make_shared<openfl::BitmapData>(1, 1), "auto", smoothing);
    const double x = number(sprite, "x"), y = number(sprite, "y"), w = number(sprite, "w"), h = number(sprite, "h");
    // _tempRect remembers the sheet region last copied, and pixels are copied anew when it
    // differs. It is also the source rectangle of copyPixels, so it has to be filled in first.
    // Without a texture the new bitmap data gets no pixels.
    if (_tempRect->x != x || _tempRect->y != y || _tempRect->width != w || _tempRect->height != h) {
        auto pixels = std::make_shared<openfl::BitmapData>(rt::floatToInt(w), rt::floatToInt(h));
        _tempRect->x = x, _tempRect->y = y, _tempRect->width = w, _tempRect->height = h;
        if (_texture) pixels->copyPixels(_texture, _tempRect, _zeroPoint);
        _bitmap->bitmapData = pixels;
        _bitmap->smoothing = smoothing;
    }
    rt::MapRef position = map(bitmap, "Position");
    const rt::Value rotated = get(sprite, "rotated");
    if (rotated.isBool() && rotated.asBool()) {
        _bitmap->rotation = -90;
        _bitmap->x = number(position, "x");
        // Turning by -90 about the top left corner puts the picture above its anchor by w, and
        // adding w brings it back. A 30 by 10 region at position 5, 7 gets y 37 and covers x 5 to
        // 15 and y 7 to 37.
        _bitmap->y = number(position, "y") + w;
    } else {
        _bitmap->rotation = 0;
        _bitmap->x = number(position, "x");
        _bitmap->y = number(position, "y");
    }
    // The bitmap has to be child 0: it lies beneath the instances, and updateLayer counts its
    // positions from that.
    if (_bitmap->parent().get() == this) setChildIndex(_bitmap, 0);
    else addChildAt(_bitmap, 0);
}

void SpriteSymbol::setFilterData(const rt::MapRef&) {
    // Filters are read by the format and not drawn.
}

void SpriteSymbol::setColor(const rt::MapRef& color) {
    // Starts from a fresh transform, so an element without a colour clears the one left by an
    // earlier element. Missing offsets count as 0 and missing multipliers as 1, which change
    // nothing.
    auto ct = std::make_shared<openfl::ColorTransform>();
    if (color) {
        ct->redOffset = number(color, "redOffset", 0);
        ct->greenOffset = number(color, "greenOffset", 0);
        ct->blueOffset = number(color, "blueOffset", 0);
        ct->alphaOffset = number(color, "AlphaOffset", 0);
        ct->redMultiplier = number(color, "RedMultiplier", 1);
        ct->greenMultiplier = number(color, "greenMultiplier", 1);
        ct->blueMultiplier = number(color, "blueMultiplier", 1);
        ct->alphaMultiplier = number(color, "alphaMultiplier", 1);
    }
    setColorTransform(ct);
}

// Takes the element's mode unchecked, unlike set_loopMode. Null means LOOP, so a reused child does
// not keep an older mode.
void SpriteSymbol::setLoop(const rt::Value& mode) { _loopMode = mode.isNull() ? std::string(LoopMode::LOOP) : rt::toText(mode); }

void SpriteSymbol::setType(const rt::Value& type) {
    // Null leaves the present type as it is, whereas setLoop goes back to a default.
    if (!type.isNull()) _type = rt::toText(type);
}

void SpriteSymbol::set_type(const rt::Value& value) {
    // The check comes before the assignment, so a refused value leaves the type unchanged.
    if (!SymbolType::isValid(value))
        openfl::throwError(std::make_shared<openfl::ArgumentError>("Invalid symbol type: " + rt::toText(value)));
    _type = value.asString();
}

void SpriteSymbol::set_loopMode(const rt::Value& value) {
    if (!LoopMode::isValid(value))
        openfl::throwError(std::make_shared<openfl::ArgumentError>("Invalid loop mode: " + rt::toText(value)));
    // Nothing is recomposed here; the new mode takes effect with the next setFrame.
    _loopMode = value.asString();
}

// [SECTION] Reflection

void FrameMap::reflect(rt::ClassBuilder<FrameMap>& c) {
    c.base<rt::Object>().method("get", [](FrameMap& m, int frame) { return m.get(frame); });
}

void SpriteSymbol::reflect(rt::ClassBuilder<SpriteSymbol>& c) {
    using S = SpriteSymbol;
    using V = const rt::Value&;
    // Building by name goes through create, so layers and frame maps are ready. Writing
    // _currentFrame, _type or _loopMode by name sets the bare field, with no composing or
    // checking, while currentFrame, type and loopMode go through the setters.
    c.base<openfl::Sprite>()
        .factory({"data", "library", "texture"},
                 [](const rt::MapRef& data, const std::shared_ptr<SpriteAnimationLibrary>& library,
                    const openfl::BitmapDataRef& texture) { return create(data, library, texture); })
        .staticProperty("sMatrix", [] { return sMatrix; })
        .field("_data", &S::_data)
        .property("_library", [](S& s) { return s.library(); })
        .field("_symbolName", &S::_symbolName)
        .field("_type", &S::_type)
        .field("_loopMode", &S::_loopMode)
        .field("_currentFrame", &S::_currentFrame)
        .field("_composedFrame", &S::_composedFrame)
        .field("_bitmap", &S::_bitmap)
        // Fixed at construction and read through on every composition: read-only by name.
        .property("_numFrames", [](S& s) { return s._numFrames; })
        .property("_numLayers", [](S& s) { return s._numLayers; })
        .property("_frameLabels", [](S& s) { return rt::toValue(s._frameLabels); })
        .property("_layers", [](S& s) { return rt::toValue(s.layers()); })
        .field("_texture", &S::_texture)
        .property("_tempRect", [](S& s) { return s._tempRect; })
        .property("_zeroPoint", [](S& s) { return s._zeroPoint; })
        .field("smoothing", &S::smoothing)
        .property("currentFrame", &S::get_currentFrame, [](S& s, int v) { s.set_currentFrame(v); })
        .property("currentLabel", &S::get_currentLabel)
        .property("type", [](S& s) { return s._type; }, [](S& s, V v) { s.set_type(v); })
        .property("loopMode", [](S& s) { return s._loopMode; }, [](S& s, V v) { s.set_loopMode(v); })
        .property("symbolName", [](S& s) { return s._symbolName; })
        .property("numLayers", [](S& s) { return s._numLayers; })
        .property("numFrames", [](S& s) { return s._numFrames; })
        .method("reset", &S::reset)
        .method("nextFrame", &S::nextFrame)
        .method("prevFrame", &S::prevFrame)
        .method("moveMovieclip_MovieClips", &S::moveMovieclip_MovieClips, rt::defaults(1))
        .method("update", &S::update)
        .method("updateLayer", &S::updateLayer)
        .method("createLayers", &S::createLayers)
        .method("setBitmap", &S::setBitmap)
        .method("setFilterData", &S::setFilterData)
        .method("setTransformationMatrix", &S::setTransformationMatrix)
        .method("setColor", &S::setColor)
        .method("setLoop", &S::setLoop)
        .method("setType", &S::setType)
        .method("getNumFrames", &S::getNumFrames)
        .method("_getFrameLabels", [](S& s) { return rt::toValue(s._getFrameLabels()); })
        .method("getFrameLabels", &S::getFrameLabels)
        .staticMethod("sortLabels", &S::sortLabels)
        .method("getLayer", &S::getLayer)
        .method("getTexture", &S::getTexture)
        .method("getNextLabel", &S::getNextLabel, rt::defaults(rt::Value()))
        .method("get_currentLabel", &S::get_currentLabel)
        .method("getFrame", &S::getFrame)
        .method("get_currentFrame", &S::get_currentFrame)
        .method("set_currentFrame", &S::set_currentFrame)
        .method("get_type", [](S& s) { return s._type; })
        .method("set_type", [](S& s, V v) {
            s.set_type(v);
            return v;
        })
        .method("get_loopMode", [](S& s) { return s._loopMode; })
        .method("set_loopMode", [](S& s, V v) {
            s.set_loopMode(v);
            return v;
        })
        .method("get_symbolName", [](S& s) { return s._symbolName; })
        .method("get_numLayers", [](S& s) { return s._numLayers; })
        .method("get_numFrames", [](S& s) { return s._numFrames; })
        .method("getLayerData", &S::getLayerData)
        .method("getFrameData", &S::getFrameData);
}

}  // namespace animateatlas::displayobject
