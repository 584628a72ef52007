/*
 * Turns elapsed milliseconds into frame steps on the held symbol and answers questions about
 * frames, labels and layers by asking that symbol. create builds the clip and then adds the symbol
 * to the display list, which the constructor alone does not do. Each update looks up the rate
 * anew, adds the time to frameElapsed and steps while more than one frame's worth is left. The
 * playing position lives in the symbol, not here. Without a symbol the getters give neutral
 * values.
 */
#include "source/animateatlas/displayobject/SpriteMovieClip.h"

#include <cmath>

#include "runtime/reflect/ClassBuilder.h"
#include "source/animateatlas/displayobject/SpriteAnimationLibrary.h"

namespace animateatlas::displayobject {

SpriteMovieClip::SpriteMovieClip(SpriteSymbolRef s) : symbol(std::move(s)) {
    if (!symbol) return;
    library_ = symbol->library();
}

std::shared_ptr<SpriteMovieClip> SpriteMovieClip::create(SpriteSymbolRef symbol) {
    auto clip = std::make_shared<SpriteMovieClip>(std::move(symbol));
    // Attaching waits until make_shared has returned, because an object has no owning shared_ptr
    // while its constructor runs.
    clip->attachSymbol();
    return clip;
}

void SpriteMovieClip::attachSymbol() {
    if (symbol && symbol->parent().get() != this) addChild(symbol);
}

void SpriteMovieClip::update(int dt) {
    const double rate = get_framerate();
    // Returns before dt is added, so time spent at an unusable rate is not made up later.
    if (!symbol || !std::isfinite(rate) || rate <= 0) return;
    const double step = 1000.0 / rate;
    frameElapsed += dt;
    // At most kMaxStepsPerUpdate steps per call: the whole steps beyond are dropped (their time
    // too), so a huge frame rate from a file cannot keep one call stepping for millions of frames.
    const int most = kMaxStepsPerUpdate;
    // A step needs more than step milliseconds, not exactly that many. At rate 25 the step is 40:
    // dt 100 from 0 leaves 60, then 20, with two steps taken, while dt 40 alone takes none until a
    // later call brings more.
    for (int n = 0; frameElapsed > step; ++n) {
        if (n == most) {
            // fmod keeps the part below one step. At rate 100000 the step is 0.01 ms, so dt 16
            // asks for about 1600 steps; 1000 are taken and the other whole steps vanish here.
            frameElapsed = std::fmod(frameElapsed, step);
            break;
        }
        frameElapsed -= step;
        symbol->nextFrame();
    }
    for (int n = 0; frameElapsed < -step; ++n) {
        if (n == most) {
            frameElapsed = std::fmod(frameElapsed, step);
            break;
        }
        frameElapsed += step;
        symbol->prevFrame();
    }
}

std::vector<std::string> SpriteMovieClip::getFrameLabels() const {
    return symbol ? symbol->getFrameLabels() : std::vector<std::string>{};
}

int SpriteMovieClip::getFrame(const std::string& label) const { return symbol ? symbol->getFrame(label) : -1; }

int SpriteMovieClip::get_currentFrame() const { return symbol ? symbol->_currentFrame : 0; }

int SpriteMovieClip::set_currentFrame(int value) {
    // The symbol wraps or clamps the frame, yet the return is the value as asked: 12 on a looping
    // 10-frame symbol moves to frame 2 and returns 12.
    if (symbol) symbol->set_currentFrame(value);
    return value;
}

rt::Value SpriteMovieClip::get_currentLabel() const { return symbol ? symbol->get_currentLabel() : rt::Value(); }

std::string SpriteMovieClip::set_currentLabel(const std::string& label) {
    // An unknown label gives -1, which setFrame counts from the end: on 10 frames it lands on 9.
    if (symbol) symbol->set_currentFrame(symbol->getFrame(label));
    return label;
}

double SpriteMovieClip::get_framerate() const {
    if (_framerate) return *_framerate;
    auto lib = symbol ? symbol->library() : nullptr;
    return lib ? lib->frameRate : 24;
}

double SpriteMovieClip::set_framerate(double value) {
    _framerate = value;
    return value;
}

std::vector<std::shared_ptr<openfl::DisplayObjectContainer>> SpriteMovieClip::get_layers() const {
    return symbol ? symbol->layers() : std::vector<std::shared_ptr<openfl::DisplayObjectContainer>>{};
}

std::string SpriteMovieClip::get_loopMode() const { return symbol ? symbol->_loopMode : std::string(); }

void SpriteMovieClip::set_loopMode(const rt::Value& value) {
    if (symbol) symbol->set_loopMode(value);
}

// 0 means there is no symbol, since a symbol counts at least 1 frame.
int SpriteMovieClip::get_numFrames() const { return symbol ? symbol->_numFrames : 0; }

int SpriteMovieClip::get_numLayers() const { return symbol ? symbol->_numLayers : 0; }

std::string SpriteMovieClip::get_symbolName() const { return symbol ? symbol->_symbolName : std::string(); }

std::string SpriteMovieClip::get_type() const { return symbol ? symbol->_type : std::string(); }

void SpriteMovieClip::set_type(const rt::Value& value) {
    if (symbol) symbol->set_type(value);
}

// [SECTION] Reflection

void SpriteMovieClip::reflect(rt::ClassBuilder<SpriteMovieClip>& c) {
    using M = SpriteMovieClip;
    using V = const rt::Value&;
    c.base<openfl::Sprite>()
        .factory({"symbol"}, [](const SpriteSymbolRef& s) { return create(s); })
        .field("symbol", &M::symbol)
        .property("_framerate", [](M& m) { return m._framerate ? rt::Value(*m._framerate) : rt::Value(); },
                  [](M& m, V v) {
                      // Null drops the clip's own rate, so get_framerate falls back to the
                      // library's. The getter above likewise gives null while none is set, whereas
                      // framerate gives the rate in effect.
                      if (v.isNull()) m._framerate.reset();
                      else m._framerate = rt::toNumber(v);
                  })
        .field("frameElapsed", &M::frameElapsed)
        .property("currentFrame", &M::get_currentFrame, [](M& m, int v) { m.set_currentFrame(v); })
        .property("currentLabel", &M::get_currentLabel, [](M& m, const std::string& v) { m.set_currentLabel(v); })
        .property("framerate", &M::get_framerate, [](M& m, double v) { m.set_framerate(v); })
        .property("layers", [](M& m) { return rt::toValue(m.get_layers()); })
        .property("loopMode", &M::get_loopMode, [](M& m, V v) { m.set_loopMode(v); })
        .property("numFrames", &M::get_numFrames)
        .property("numLayers", &M::get_numLayers)
        .property("symbolName", &M::get_symbolName)
        .property("type", &M::get_type, [](M& m, V v) { m.set_type(v); })
        .method("update", &M::update)
        .method("getFrameLabels", &M::getFrameLabels)
        .method("getFrame", &M::getFrame)
        .method("get_currentFrame", &M::get_currentFrame)
        .method("set_currentFrame", &M::set_currentFrame)
        .method("get_currentLabel", &M::get_currentLabel)
        .method("set_currentLabel", &M::set_currentLabel)
        .method("get_framerate", &M::get_framerate)
        .method("set_framerate", &M::set_framerate)
        .method("get_layers", [](M& m) { return rt::toValue(m.get_layers()); })
        .method("get_loopMode", &M::get_loopMode)
        .method("set_loopMode", [](M& m, V v) {
            m.set_loopMode(v);
            return v;
        })
        .method("get_numFrames", &M::get_numFrames)
        .method("get_numLayers", &M::get_numLayers)
        .method("get_symbolName", &M::get_symbolName)
        .method("get_type", &M::get_type)
        .method("set_type", [](M& m, V v) {
            m.set_type(v);
            return v;
        });
}

}  // namespace animateatlas::displayobject
