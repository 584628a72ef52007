// How objects show: scroll factor, size and scale with the hit box, camera, blend mode,
// centring, overlap, one pixel's colour and the colours of the health and time bars. Objects
// are found by tag (script sprites, texts where noted, variables) or by field path.
#include "platform/flixel/FlxG.h"
#include "platform/flixel/ui/FlxBar.h"
#include "runtime/reflect/Reflect.h"
#include "source/scripting/TunekoLuaShared.h"

namespace luacallbacks {

namespace {

// A script sprite, text or variable by tag, else the sprite a path names.
flixel::FlxSpriteRef taggedOrAtPath(const std::string& path) {
    // The tag is tried first, so a script object hides a field of the same name on the instance.
    if (game())
        if (auto object = game()->getLuaObject(path, true)) return object;
    return spriteAtPath(path);
}

// A script sprite, text or variable by tag, else the current instance's sprite field.
flixel::FlxSpriteRef taggedOrField(const std::string& name) {
    if (game())
        if (auto object = game()->getLuaObject(name, true)) return object;
    // Takes a single field name, unlike `taggedOrAtPath`, which hands its fallback to
    // `spriteAtPath`.
    return rt::getField(TunekoLua::getInstance(), name).asObjectOf<flixel::FlxSprite>();
}

// Sends an ordinary red trace, with the deprecation flag off. Callers still have to return
// afterwards.
void missing(Call& c, const std::string& text) { c.script.luaTrace(text, false, false, kRedColor); }

}  // namespace

void addDisplayBodies(Bodies& b) {
    b.def(123, "setScrollFactor", "s,f,f") = [](Call& c) -> rt::Value {
        // Held as `FlxObject` rather than `FlxSprite`, so the field lookup can also accept objects
        // that have a scroll factor but no graphic. Finding nothing is silent here.
        std::shared_ptr<flixel::FlxObject> object;
        if (game()) object = game()->getLuaObject(c.str(0), false);
        if (!object) object = rt::getField(TunekoLua::getInstance(), c.str(0)).asObjectOf<flixel::FlxObject>();
        if (object) object->scrollFactor->set(c.number(1), c.number(2));
        return rt::Value();
    };
    b.def(125, "setGraphicSize", "s,i,i=0,b=true") = [](Call& c) -> rt::Value {
        auto sprite = taggedOrAtPath(c.str(0));
        if (!sprite) {
            missing(c, "setGraphicSize: Couldnt find object: " + c.str(0));
            return rt::Value();
        }
        // A height of 0, the default, keeps the proportions: a 100 by 50 frame given width 200
        // gets scale 2 on both axes and shows at 200 by 100.
        sprite->setGraphicSize(c.integer(1), c.integer(2));
        // On by default. A script that passes false keeps the old hit box, which then differs from
        // the drawn size until `updateHitbox` is called.
        if (c.flag(3)) sprite->updateHitbox();
        return rt::Value();
    };
    b.def(126, "scaleObject", "s,f,f,b=true") = [](Call& c) -> rt::Value {
        auto sprite = taggedOrAtPath(c.str(0));
        if (!sprite) {
            missing(c, "scaleObject: Couldnt find object: " + c.str(0));
            return rt::Value();
        }
        // The scale is replaced, not multiplied, so calling this twice with 2 still leaves the
        // sprite at twice its frame size.
        sprite->scale->set(c.number(1), c.number(2));
        if (c.flag(3)) sprite->updateHitbox();
        return rt::Value();
    };
    b.def(127, "updateHitbox", "s") = [](Call& c) -> rt::Value {
        if (auto sprite = taggedOrField(c.str(0)))
            sprite->updateHitbox();
        else
            missing(c, "updateHitbox: Couldnt find object: " + c.str(0));
        return rt::Value();
    };
    // A missing group or member does nothing.
    b.def(128, "updateHitboxFromGroup", "s,i") = [](Call& c) -> rt::Value {
        const rt::Value holder = rt::getField(TunekoLua::getInstance(), c.str(0));
        rt::Value member;
        // A group is asked for its member through `basicAt`; another non-null holder, such as a
        // plain array, is indexed directly. Both routes end in `member`, which stays null when
        // nothing was found and then fails the sprite test below.
        if (auto group = holder.asObjectOf<flixel::FlxGroupBase>()) {
            if (auto basic = group->basicAt(c.integer(1))) member = rt::Value(basic);
        } else if (!holder.isNull()) {
            member = rt::getIndex(holder, c.integer(1));
        }
        if (auto sprite = member.asObjectOf<flixel::FlxSprite>()) sprite->updateHitbox();
        return rt::Value();
    };
    b.def(135, "setObjectCamera", "s,s") = [](Call& c) -> rt::Value {
        auto sprite = taggedOrAtPath(c.str(0));
        if (!sprite) {
            missing(c, "setObjectCamera: Object " + c.str(0) + " doesn't exist!");
            return false;
        }
        // The list is replaced, so the sprite draws on this one camera only.
        sprite->setCameras({c.script.cameraFromString(c.str(1))});
        return true;
    };
    b.def(136, "setBlendMode", "s,s") = [](Call& c) -> rt::Value {
        auto sprite = taggedOrAtPath(c.str(0));
        if (!sprite) {
            missing(c, "setBlendMode: Object " + c.str(0) + " doesn't exist!");
            return false;
        }
        sprite->blend = c.script.blendModeFromString(c.str(1));
        return true;
    };
    b.def(137, "screenCenter", "s,s") = [](Call& c) -> rt::Value {
        auto sprite = taggedOrAtPath(c.str(0));
        if (!sprite) {
            missing(c, "screenCenter: Object " + c.str(0) + " doesn't exist!");
            return rt::Value();
        }
        // A nil axis means both, and the text is trimmed and lower-cased first, so " X " counts as
        // "x".
        const std::string axes = trimmedLower(c.isNull(1) ? "xy" : c.str(1));
        // Text other than "x" or "y" centres on both axes; a misspelt axis is not reported.
        sprite->screenCenter(axes == "x" ? flixel::FlxAxes::X : axes == "y" ? flixel::FlxAxes::Y : flixel::FlxAxes::XY);
        return rt::Value();
    };
    b.def(138, "objectsOverlap", "s,s") = [](Call& c) -> rt::Value {
        // Asks for `FlxBasic`, the base of sprites and groups alike, so a whole group can be
        // tested against a sprite.
        const auto basic = [](const std::string& name) { return tagOrField(name, true).asObjectOf<flixel::FlxBasic>(); };
        auto first = basic(c.str(0));
        auto second = basic(c.str(1));
        if (!first || !second) return false;
        return flixel::FlxG::overlap(first, second);
    };
    b.def(139, "getPixelColor", "s,i,i") = [](Call& c) -> rt::Value {
        auto sprite = spriteAtPath(c.str(0));
        // A missing sprite gives 0, which a script cannot tell from a fully transparent black
        // pixel.
        if (!sprite) return 0;
        // The colour is 32 bits with alpha on top, so opaque colours come out negative as a signed
        // integer: opaque red, 0xFFFF0000, reaches the script as -65536.
        return static_cast<std::int32_t>(sprite->getPixel32(c.integer(1), c.integer(2)));
    };
    b.def(133, "setHealthBarColors", "s,s") = [](Call& c) -> rt::Value {
        if (game() && game()->healthBar) {
            // `createFilledBar` takes the empty colour first and the fill colour second; the
            // script's colours go in that same order.
            game()->healthBar->createFilledBar(colorFromText(c.str(0)), colorFromText(c.str(1)));
            game()->healthBar->updateBar();
        }
        return rt::Value();
    };
    b.def(134, "setTimeBarColors", "s,s") = [](Call& c) -> rt::Value {
        if (game() && game()->timeBar) {
            // The order is swapped against the health bar: the script's first colour becomes the
            // fill and its second the empty part.
            game()->timeBar->createFilledBar(colorFromText(c.str(1)), colorFromText(c.str(0)));
            // Redraws the bar at its current value after its graphics were rebuilt.
            game()->timeBar->updateBar();
        }
        return rt::Value();
    };
}

}  // namespace luacallbacks
