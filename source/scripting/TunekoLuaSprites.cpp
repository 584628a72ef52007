// Script sprites: made under a tag (dots dropped) from an image, a sprite sheet, a packer
// export or a texture-atlas folder, given animations and per-animation offsets, placed in front
// of or just behind the character groups once, and taken out again. Also the helpers the other
// host-function sources share (TunekoLuaShared.h).
#include <algorithm>
#include <cctype>

#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/overlays/GameOverSubstate.h"
#include "source/scripting/ModchartSprite.h"
#include "source/shell/Paths.h"
#include "source/scripting/TunekoLuaShared.h"
#include "source/animateatlas/AtlasFrameMaker.h"

namespace luacallbacks {

// [SECTION] shared helpers

std::int32_t colorFromText(const std::string& text) {
    // Text without "0x" is taken as plain RGB and gets an opaque alpha: "FF0000" becomes
    // "0xffFF0000". Text that already has "0x" keeps its digits as they are, so "0x80FF0000" stays
    // half transparent. The prefix test is case sensitive.
    const std::string full = text.starts_with("0x") ? text : "0xff" + text;
    // Both branches above leave a two-character prefix, so the digits start at index 2.
    std::size_t i = 2;
    while (i < full.size() && (full[i] == ' ' || (full[i] >= 9 && full[i] <= 13))) ++i;
    std::uint32_t value = 0;
    // Reading stops at the first character that is not a hex digit. Unsigned arithmetic wraps, so
    // of more than eight digits the last eight remain.
    for (; i < full.size() && std::isxdigit(static_cast<unsigned char>(full[i])); ++i) {
        const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(full[i])));
        value = value * 16 + static_cast<std::uint32_t>(ch <= '9' ? ch - '0' : ch - 'a' + 10);
    }
    // The cast keeps the bits, so opaque colours come out negative: 0xFFFF0000 is -65536.
    return static_cast<std::int32_t>(value);
}

// Makes names typed in scripts comparable: " Tex " and "TEX" both give "tex". The lambda takes
// unsigned char because std::tolower is undefined for negative values, which a plain char can
// hold.
std::string trimmedLower(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, since substr would throw with npos as its start.
    if (first == std::string::npos) return "";
    std::string out = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A dotted path is walked to the object before its last part, and that part is then read from it;
// a single name is looked up directly. The result is null when the value found is not a sprite, so
// callers test it.
flixel::FlxSpriteRef spriteAtPath(const std::string& path) {
    const std::vector<std::string> parts = split(path, ".");
    const rt::Value v = parts.size() > 1
                            ? TunekoLua::getVarInArray(TunekoLua::getPropertyLoopThingWhatever(parts), parts.back())
                            : TunekoLua::getObjectDirectly(parts[0]);
    return v.asObjectOf<flixel::FlxSprite>();
}

// A script object under the name wins over a field of the same name. With no gameplay screen, or
// no such object, the field of the current instance is read instead.
rt::Value tagOrField(const std::string& name, bool texts) {
    if (game())
        if (auto object = game()->getLuaObject(name, texts)) return rt::Value(object);
    return rt::getField(TunekoLua::getInstance(), name);
}

// Null when the current instance is not a group; the add and remove functions check for that.
std::shared_ptr<flixel::FlxGroupBase> instanceGroup() {
    return TunekoLua::getInstance().asObjectOf<flixel::FlxGroupBase>();
}

namespace {

// [SECTION] sprite helpers

std::shared_ptr<ModchartSprite> spriteOfTag(const std::string& tag) {
    // Null also covers a tag whose entry is some other kind of object, so a null result does not
    // prove that the tag is free.
    if (!game() || !game()->modchartSprites || !game()->modchartSprites->has(tag)) return nullptr;
    return game()->modchartSprites->get(tag).asObjectOf<ModchartSprite>();
}

// Dots separate the parts of a path in spriteAtPath, so a tag that kept one could not be found
// there as a single name. "my.sprite" is stored as "mysprite", and since later calls look up the
// tag as given, scripts must use the shortened form with them.
std::string withoutDots(std::string tag) {
    tag.erase(std::remove(tag.begin(), tag.end(), '.'), tag.end());
    return tag;
}

// Drops the sprite of [tag]: killed, out of the screen when it was added, destroyed, forgotten.
void resetSpriteTag(const std::string& tag) {
    auto sprite = spriteOfTag(tag);
    // The map is tested again, apart from the sprite, so that an entry that is not a
    // ModchartSprite is still forgotten below.
    if (!game() || !game()->modchartSprites || !game()->modchartSprites->has(tag)) return;
    if (sprite) {
        sprite->kill();
        // A sprite that was made but never added has no place in the screen's member list, hence
        // the flag. The local pointer keeps the object alive through the removal and destroy().
        if (sprite->wasAdded) game()->remove(sprite, true);
        sprite->destroy();
    }
    game()->modchartSprites->remove(tag);
}

// The frames of [image] by the sprite type (lower-cased and trimmed).
void loadFrames(flixel::FlxSprite& sprite, const std::string& image, const std::string& type) {
    // Any name not matched below, "sparrow" included, ends at the Sparrow atlas. The "_noaa" names
    // differ from the plain texture ones only in the extra true passed to construct.
    const std::string kind = trimmedLower(type);
    if (kind == "texture" || kind == "textureatlas" || kind == "tex")
        sprite.frames = animateatlas::AtlasFrameMaker::construct(image);
    else if (kind == "texture_noaa" || kind == "textureatlas_noaa" || kind == "tex_noaa")
        sprite.frames = animateatlas::AtlasFrameMaker::construct(image, {}, true);
    else if (kind == "packer" || kind == "packeratlas" || kind == "pac")
        sprite.frames = Paths::getPackerAtlas(image);
    else
        sprite.frames = Paths::getSparrowAtlas(image);
}

// The whole numbers of a text separated by ",": trimmed, each piece read with a "0x" prefix
// as hexadecimal.
std::vector<int> indexList(const std::string& text) {
    // "0,1,0x10" gives 0, 1 and 16. Order and duplicates are kept, so a frame can be repeated in
    // an animation.
    std::vector<int> out;
    const auto first = text.find_first_not_of(" \t\r\n");
    const std::string trimmed =
        first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    for (const std::string& piece : split(trimmed, ",")) out.push_back(rt::leadingInt(piece, true));
    return out;
}

// The object of the animation functions: a script sprite or variable, else a sprite field.
flixel::FlxSpriteRef animTarget(const std::string& name) {
    return tagOrField(name).asObjectOf<flixel::FlxSprite>();
}

// Called after each animation is added, so the first one starts at once and later ones do not
// interrupt what is already playing.
void playIfNone(flixel::FlxSprite& sprite, const std::string& name) {
    if (!sprite.animation->curAnim()) sprite.animation->play(name, true);
}

// Shared body of the two by-indices functions, which differ only in the loop flag. The script gets
// false when the object is missing and true otherwise, whether or not the prefix matched any
// frames.
bool addAnimByIndices(const Call& c, bool loop) {
    auto sprite = animTarget(c.str(0));
    if (!sprite) return false;
    sprite->animation->addByIndices(c.str(1), c.str(2), indexList(c.str(3)), "", c.integer(4), loop);
    playIfNone(*sprite, c.str(1));
    return true;
}

// Writes the cleaned tag to the out parameter, which the caller must pass on to store(). The
// earlier holder of the tag is dropped first, so making a sprite twice replaces it. The new sprite
// is not registered until store() runs.
std::shared_ptr<ModchartSprite> makeSprite(const Call& c, std::string& tag) {
    tag = withoutDots(c.str(0));
    resetSpriteTag(tag);
    auto sprite = std::make_shared<ModchartSprite>(c.number(2), c.number(3));
    return sprite;
}

// The map entry is what keeps the sprite alive after the host function returns. It is not drawn
// yet; addLuaSprite does that.
void store(const std::string& tag, const std::shared_ptr<ModchartSprite>& sprite) {
    sprite->antialiasing = ClientPrefs::globalAntialiasing;
    if (game() && game()->modchartSprites) game()->modchartSprites->set(tag, rt::Value(sprite));
}

// Where a sprite added behind goes: before the girlfriend group, or before the boyfriend group
// when that comes first, else before the opponent group when that comes first.
int behindCharacters(PlayState& screen) {
    // A lower index is drawn earlier, so inserting at the chosen index puts the sprite behind that
    // group. With the girlfriend group at 4, boyfriend at 5 and opponent at 2, the result is 2.
    // The opponent is compared only when the boyfriend group is not ahead of the girlfriend group.
    int position = screen.indexOfBasic(screen.gfGroup);
    const int bf = screen.indexOfBasic(screen.boyfriendGroup);
    const int dad = screen.indexOfBasic(screen.dadGroup);
    if (bf < position) position = bf;
    else if (dad < position) position = dad;
    return position;
}

}  // namespace

// [SECTION] host functions

void addSpriteBodies(Bodies& b) {
    // The signature text has one entry per argument, counted from 0 by the body, with a default
    // after "=". The body reads s with c.str, f with c.number, i with c.integer and b with c.flag.
    b.def(114, "makeLuaSprite", "s,s,f,f") = [](Call& c) -> rt::Value {
        if (!game()) return rt::Value();
        std::string tag;
        auto sprite = makeSprite(c, tag);
        // An empty image name skips loading, which lets a script make the sprite first and fill it
        // with makeGraphic afterwards.
        if (!c.str(1).empty()) sprite->loadGraphic(rt::Value(Paths::image(c.str(1))));
        store(tag, sprite);
        sprite->active = true;
        return rt::Value();
    };
    b.def(115, "makeAnimatedLuaSprite", "s,s,f,f,s") = [](Call& c) -> rt::Value {
        if (!game()) return rt::Value();
        std::string tag;
        auto sprite = makeSprite(c, tag);
        // The null test comes first so that an omitted type means "sparrow".
        if (!c.str(1).empty()) loadFrames(*sprite, c.str(1), c.isNull(4) ? "sparrow" : c.str(4));
        store(tag, sprite);
        return rt::Value();
    };
    b.def(29, "loadGraphic", "s,s,i=0,i=0") = [](Call& c) -> rt::Value {
        // Accepts dotted paths, unlike the animation functions, which take a plain tag or field
        // name.
        auto sprite = spriteAtPath(c.str(0));
        if (sprite && !c.str(1).empty()) {
            const int w = c.integer(2), h = c.integer(3);
            // A non-zero width or height makes the image a sheet cut into frames of that size;
            // with both left at 0 the whole image is one frame.
            sprite->loadGraphic(rt::Value(Paths::image(c.str(1))), w != 0 || h != 0, w, h);
        }
        return rt::Value();
    };
    b.def(30, "loadFrames", "s,s,s") = [](Call& c) -> rt::Value {
        auto sprite = spriteAtPath(c.str(0));
        if (sprite && !c.str(1).empty()) loadFrames(*sprite, c.str(1), c.isNull(2) ? "sparrow" : c.str(2));
        return rt::Value();
    };
    b.def(116, "makeGraphic", "s,i,i,s") = [](Call& c) -> rt::Value {
        // A missing object is passed over silently, without a trace or a return value.
        if (auto sprite = animTarget(c.str(0))) sprite->makeGraphic(c.integer(1), c.integer(2), colorFromText(c.str(3)));
        return rt::Value();
    };
    b.def(117, "addAnimationByPrefix", "s,s,s,i=24,b=true") = [](Call& c) -> rt::Value {
        if (auto sprite = animTarget(c.str(0))) {
            sprite->animation->addByPrefix(c.str(1), c.str(2), c.integer(3), c.flag(4));
            playIfNone(*sprite, c.str(1));
        }
        return rt::Value();
    };
    b.def(118, "addAnimation", "s,s,ai,i=24,b=true") = [](Call& c) -> rt::Value {
        if (auto sprite = animTarget(c.str(0))) {
            std::vector<int> frames;
            // The list arrives as script values, so each entry is converted to a whole frame
            // number.
            for (const rt::Value& v : c.list(2)) frames.push_back(rt::toInt(v));
            sprite->animation->add(c.str(1), frames, c.integer(3), c.flag(4));
            playIfNone(*sprite, c.str(1));
        }
        return rt::Value();
    };
    b.def(119, "addAnimationByIndices", "s,s,s,s,i=24") =
        [](Call& c) -> rt::Value { return addAnimByIndices(c, false); };
    b.def(120, "addAnimationByIndicesLoop", "s,s,s,s,i=24") =
        [](Call& c) -> rt::Value { return addAnimByIndices(c, true); };
    // Looks among the script objects first, then among the fields of the current instance. The
    // result tells whether the object was found, not whether the animation exists: an unknown
    // animation name on a known object still returns true.
    b.def(121, "playAnim", "s,s,b=false,b=false,i=0") = [](Call& c) -> rt::Value {
        const std::string name = c.str(1);
        if (game())
            if (auto object = game()->getLuaObject(c.str(0), false)) {
                if (object->animation->getByName(name)) {
                    object->animation->play(name, c.flag(2), c.flag(3), c.integer(4));
                    auto modchart = std::dynamic_pointer_cast<ModchartSprite>(object);
                    // Offsets come from addOffset. An animation with none recorded leaves the
                    // sprite's current offset unchanged, so it keeps the one set by the previous
                    // animation.
                    if (modchart && modchart->animOffsets && modchart->animOffsets->has(name)) {
                        const rt::Value at = modchart->animOffsets->get(name);
                        object->offset->set(rt::toNumber(rt::getIndex(at, 0)), rt::toNumber(rt::getIndex(at, 1)));
                    }
                }
                return true;
            }
        auto sprite = rt::getField(TunekoLua::getInstance(), c.str(0)).asObjectOf<flixel::FlxSprite>();
        if (!sprite) return false;
        if (sprite->animation->getByName(name)) {
            // Character is tested first because it is a sprite too, and the plain branch would
            // bypass its own playAnim.
            if (auto character = std::dynamic_pointer_cast<Character>(sprite))
                character->playAnim(name, c.flag(2), c.flag(3), c.integer(4));
            else
                sprite->animation->play(name, c.flag(2), c.flag(3), c.integer(4));
        }
        return true;
    };
    b.def(122, "addOffset", "s,s,f,f") = [](Call& c) -> rt::Value {
        // A tag hides a field of the same name, as in playAnim, so the field is not tried once the
        // tag exists.
        if (game() && game()->modchartSprites && game()->modchartSprites->has(c.str(0))) {
            if (auto sprite = spriteOfTag(c.str(0)))
                sprite->animOffsets->set(c.str(1), rt::Value::array({c.number(2), c.number(3)}));
            return true;
        }
        if (auto character = rt::getField(TunekoLua::getInstance(), c.str(0)).asObjectOf<Character>()) {
            character->addOffset(c.str(1), c.number(2), c.number(3));
            return true;
        }
        return false;
    };
    b.def(124, "addLuaSprite", "s,b=false") = [](Call& c) -> rt::Value {
        auto sprite = spriteOfTag(c.str(0));
        // A second call does nothing, so a sprite cannot enter the member list twice.
        // removeLuaSprite clears the flag, after which the sprite can be added again.
        if (!sprite || sprite->wasAdded) return rt::Value();
        // Not null here: spriteOfTag returns a sprite only while the screen exists.
        auto screen = game();
        // True puts the sprite into the current instance in front; false picks a place behind the
        // characters.
        if (c.flag(1)) {
            if (auto group = instanceGroup()) group->addBasic(sprite);
        } else if (screen->isDead && GameOverSubstate::instance) {
            auto& over = *GameOverSubstate::instance;
            // While the game-over screen is up, the sprite goes into that screen, just behind its
            // boyfriend.
            over.insertBasic(over.indexOfBasic(over.boyfriend), sprite);
        } else {
            screen->insertBasic(behindCharacters(*screen), sprite);
        }
        sprite->wasAdded = true;
        return rt::Value();
    };
    b.def(129, "removeLuaSprite", "s,b=true") = [](Call& c) -> rt::Value {
        auto sprite = spriteOfTag(c.str(0));
        if (!sprite) return rt::Value();
        // With false the sprite only leaves the screen: it stays in the map, neither killed nor
        // destroyed, and addLuaSprite can show it again. With true, the default, the tag becomes
        // free.
        const bool destroy = c.flag(1);
        if (destroy) sprite->kill();
        if (sprite->wasAdded) {
            if (auto group = instanceGroup()) group->removeBasic(sprite, true);
            // Cleared only after the sprite has left the group, which lets addLuaSprite accept it
            // again.
            sprite->wasAdded = false;
        }
        if (destroy) {
            sprite->destroy();
            // Comes last, since the tag is the script's only handle to the sprite. The local
            // pointer keeps the object valid until the function returns.
            game()->modchartSprites->remove(c.str(0));
        }
        return rt::Value();
    };
}

}  // namespace luacallbacks
