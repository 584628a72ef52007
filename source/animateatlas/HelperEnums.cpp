/*
 * Tests a dynamic value against a closed set of texts and publishes both sets to reflection. The
 * two isValid() methods differ just in the list they pass to one shared helper.
 */
#include "source/animateatlas/HelperEnums.h"

#include "runtime/reflect/ClassBuilder.h"

namespace animateatlas {

namespace {

bool isOneOf(const rt::Value& value, std::initializer_list<std::string_view> set) {
    // Checked first so that null or a number is a plain false and asString() is reached with text
    // alone. The comparison is exact, so "Loop" does not match "loop".
    if (!value.isString()) return false;
    for (auto s : set)
        if (value.asString() == s) return true;
    return false;
}

}  // namespace

bool LoopMode::isValid(const rt::Value& value) { return isOneOf(value, {LOOP, PLAY_ONCE, SINGLE_FRAME}); }

bool SymbolType::isValid(const rt::Value& value) { return isOneOf(value, {GRAPHIC, MOVIE_CLIP, BUTTON}); }

// [SECTION] Reflection

void LoopMode::reflect(rt::ClassBuilder<LoopMode>& c) {
    // The constants are string views; each getter returns its own std::string copy.
    c.staticProperty("LOOP", [] { return std::string(LOOP); })
        .staticProperty("PLAY_ONCE", [] { return std::string(PLAY_ONCE); })
        .staticProperty("SINGLE_FRAME", [] { return std::string(SINGLE_FRAME); })
        .staticMethod("isValid", &LoopMode::isValid);
}

void SymbolType::reflect(rt::ClassBuilder<SymbolType>& c) {
    c.staticProperty("GRAPHIC", [] { return std::string(GRAPHIC); })
        .staticProperty("MOVIE_CLIP", [] { return std::string(MOVIE_CLIP); })
        .staticProperty("BUTTON", [] { return std::string(BUTTON); })
        .staticMethod("isValid", &SymbolType::isValid);
}

}  // namespace animateatlas
