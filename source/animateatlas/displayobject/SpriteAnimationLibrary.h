// SpriteAnimationLibrary: one parsed texture-atlas export: the frame rate, the symbol table
// (normalised symbol records, the main timeline and the bitmap pseudo-symbol included), the
// sprite table of the sheet and the sheet's pixels, with a pool of symbol display objects per
// symbol name so that timelines which swap instances reuse them. Records are the parsed JSON
// maps themselves, changed in place by normalisation. Depends on the display list (SpriteSymbol,
// SpriteMovieClip) and BitmapData.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/openfl/display/BitmapData.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace animateatlas::displayobject {

class SpriteSymbol;
class SpriteMovieClip;

class SpriteAnimationLibrary : public rt::Object {
    RT_CLASS(SpriteAnimationLibrary, "animateatlas.displayobject.SpriteAnimationLibrary")
    // The name of the bitmap pseudo-symbol, whose instances draw only their "bitmap".
    static const std::string BITMAP_SYMBOL_NAME;
    // The identity placement given to rewritten bitmap instances (one shared record).
    static rt::MapRef STD_MATRIX3D_DATA;

    // Builds the library from the animation document, the sprite map (both parsed JSON; a
    // missing part reads as empty) and the sheet's pixels.
    SpriteAnimationLibrary(const rt::Value& animationData = {}, const rt::Value& atlasData = {},
                           openfl::BitmapDataRef texture = nullptr);

    // Frames per second of the document: its "framerate" when above 0, else 24.
    double frameRate = 24;
    // Sprite name → sprite record.
    rt::MapRef _atlas;
    // Symbol name → normalised symbol record.
    rt::MapRef _symbolData;
    // Symbol name → symbols handed back and waiting for reuse (last in, first out).
    std::map<std::string, std::vector<std::shared_ptr<SpriteSymbol>>> _symbolPool;
    // "SYMBOL_name" of the main timeline.
    std::string _defaultSymbolName;
    openfl::BitmapDataRef _texture;
    // Whether bitmaps of symbols built from now on are smoothed.
    bool smoothing = true;

    bool hasAnimation(const std::string& name) const { return hasSymbol(name); }
    // A movie clip around [symbolName] (null: the main timeline); smoothing becomes the opposite
    // of [noAntialiasing]. Throws ArgumentError "Symbol not found: <name>" for an unknown name.
    std::shared_ptr<SpriteMovieClip> createAnimation(bool noAntialiasing = false, const rt::Value& symbolName = {});
    // Symbol names beginning with [prefix], the pseudo-symbol left out, sorted ignoring case.
    std::vector<std::string> getAnimationNames(const std::string& prefix = "") const;
    // The sprite record of [name], or null.
    rt::MapRef getSpriteData(const std::string& name) const;
    bool hasSymbol(const std::string& name) const;
    // A symbol of [name]: the last one handed back, else a new one.
    std::shared_ptr<SpriteSymbol> getSymbol(const std::string& name);
    // Hands [symbol] back: reset, pooled under its name, then composed at frame 0.
    void putSymbol(const std::shared_ptr<SpriteSymbol>& symbol);
    std::vector<std::shared_ptr<SpriteSymbol>>& getSymbolPool(const std::string& name);
    // Fills frameRate, _symbolData and _defaultSymbolName from the animation document.
    void parseAnimationData(const rt::Value& data);
    // Normalises [symbol] in place (layers bottom first, sprite elements rewritten); returns it.
    static rt::MapRef preprocessSymbolData(const rt::MapRef& symbol);
    // Fills _atlas from the sprite map.
    void parseAtlasData(const rt::Value& data);
    rt::MapRef getSymbolData(const std::string& name) const;

    // Why the two documents cannot be played, or nullopt when they can: a key the format
    // requires is missing, a bitmap record names a sprite the sprite map lacks, or a sprite is
    // larger than the engine's largest bitmap.
    static std::optional<std::string> checkDocuments(const rt::Value& animationData, const rt::Value& atlasData);
};

using SpriteAnimationLibraryRef = std::shared_ptr<SpriteAnimationLibrary>;

}  // namespace animateatlas::displayobject
