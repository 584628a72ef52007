// The older host-function names that old scripts still call: narrower forms of the newer
// functions, mostly for script sprites by tag, each giving a deprecation note (shown only while
// the script has both luaDebugMode and luaDeprecatedWarnings on) on every call.
#include <algorithm>
#include <cctype>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/scripting/ModchartSprite.h"
#include "source/scripting/TunekoLuaShared.h"

namespace luacallbacks {

namespace {

// The second argument is false and the third true; that third flag is what marks the text as a
// deprecation note rather than an ordinary trace.
void note(Call& c, const std::string& text) { c.script.luaTrace(text, false, true); }

// Builds the shared wording, so `noteUse(c, "scaleLuaSprite", "scaleObject")` gives
// "scaleLuaSprite is deprecated! Use scaleObject instead". The two music fades call `note` with
// their own text, which ends in a full stop.
void noteUse(Call& c, const char* old, const char* newer) {
    note(c, std::string(old) + " is deprecated! Use " + newer + " instead");
}

// Looks only in the `modchartSprites` map, so variables and instance fields are not found here.
// The result is null with no screen, no map, an unknown tag or an entry that is not a sprite, so
// callers must test it before use.
flixel::FlxSpriteRef tagSprite(const std::string& tag) {
    auto screen = game();
    if (!screen || !screen->modchartSprites || !screen->modchartSprites->has(tag)) return nullptr;
    return screen->modchartSprites->get(tag).asObjectOf<flixel::FlxSprite>();
}

// Turns a comma list into frame numbers. "0,1,1,2" becomes 0, 1, 1, 2: each piece adds one entry,
// so order and repeats are kept and a script can hold a frame by naming it twice.
std::vector<int> indexList(const std::string& text) {
    std::vector<int> out;
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks leaves `first` at npos, and `substr` would throw on that start,
    // hence the separate empty case. Only the outer blanks go here; a blank after a comma is left
    // for `leadingInt`.
    const std::string trimmed =
        first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    for (const std::string& piece : split(trimmed, ",")) out.push_back(rt::leadingInt(piece, true));
    return out;
}

}  // namespace

// In each signature the letters give the arguments in order and "=" gives a default. The bodies
// read them by position, so in "s,s,b=false,i=0" the flag is argument 2 and the integer argument
// 3; reordering a signature means renumbering its reads.
void addDeprecatedBodies(Bodies& b) {
    b.def(183, "objectPlayAnimation", "s,s,b=false,i=0") = [](Call& c) -> rt::Value {
        noteUse(c, "objectPlayAnimation", "playAnim");
        flixel::FlxSpriteRef sprite = game() ? game()->getLuaObject(c.str(0), false) : nullptr;
        // The fallback reads one field of the current instance by its plain name; a dotted path is
        // not split here.
        if (!sprite) sprite = rt::getField(TunekoLua::getInstance(), c.str(0)).asObjectOf<flixel::FlxSprite>();
        if (!sprite) return false;
        // The flag forces a restart of an animation that is already playing, the fixed false keeps
        // it running forwards, and the integer is the starting frame.
        sprite->animation->play(c.str(1), c.flag(2), false, c.integer(3));
        return true;
    };
    b.def(184, "characterPlayAnim", "s,s,b=false") = [](Call& c) -> rt::Value {
        noteUse(c, "characterPlayAnim", "playAnim");
        auto screen = game();
        if (!screen) return rt::Value();
        std::string who = c.str(0);
        // The `unsigned char` parameter matters: `std::tolower` is undefined for negative values,
        // which plain `char` can give for non-ASCII bytes.
        std::transform(who.begin(), who.end(), who.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        // Boyfriend is the starting choice, so a name that matches neither test below, even an
        // unknown one, plays on him.
        std::shared_ptr<Character> character = screen->boyfriend;
        if (who == "dad") character = screen->dad;
        else if (who == "gf" || who == "girlfriend") character = screen->gf;
        // Only animations with an entry in the offsets map are played; for others the call ends
        // silently.
        if (character && character->animOffsets && character->animOffsets->has(c.str(1)))
            character->playAnim(c.str(1), c.flag(2));
        return rt::Value();
    };
    b.def(185, "luaSpriteMakeGraphic", "s,i,i,s") = [](Call& c) -> rt::Value {
        noteUse(c, "luaSpriteMakeGraphic", "makeGraphic");
        if (auto s = tagSprite(c.str(0))) s->makeGraphic(c.integer(1), c.integer(2), colorFromText(c.str(3)));
        return rt::Value();
    };
    b.def(186, "luaSpriteAddAnimationByPrefix", "s,s,s,i=24,b=true") = [](Call& c) -> rt::Value {
        noteUse(c, "luaSpriteAddAnimationByPrefix", "addAnimationByPrefix");
        if (auto s = tagSprite(c.str(0))) {
            s->animation->addByPrefix(c.str(1), c.str(2), c.integer(3), c.flag(4));
            // Starts the new animation only when none is current. Adding "idle" and then "hit" to
            // a fresh sprite leaves "idle" current, so later additions do not interrupt it.
            if (!s->animation->curAnim()) s->animation->play(c.str(1), true);
        }
        return rt::Value();
    };
    b.def(187, "luaSpriteAddAnimationByIndices", "s,s,s,s,i=24") = [](Call& c) -> rt::Value {
        noteUse(c, "luaSpriteAddAnimationByIndices", "addAnimationByIndices");
        if (auto s = tagSprite(c.str(0))) {
            // The closing false makes the animation play once without looping; the by-prefix form
            // above takes that choice from the script and loops by default.
            s->animation->addByIndices(c.str(1), c.str(2), indexList(c.str(3)), "", c.integer(4), false);
            if (!s->animation->curAnim()) s->animation->play(c.str(1), true);
        }
        return rt::Value();
    };
    b.def(188, "luaSpritePlayAnimation", "s,s,b=false") = [](Call& c) -> rt::Value {
        noteUse(c, "luaSpritePlayAnimation", "playAnim");
        if (auto s = tagSprite(c.str(0))) s->animation->play(c.str(1), c.flag(2));
        return rt::Value();
    };
    b.def(189, "setLuaSpriteCamera", "s,s") = [](Call& c) -> rt::Value {
        noteUse(c, "setLuaSpriteCamera", "setObjectCamera");
        auto s = tagSprite(c.str(0));
        if (!s) {
            c.script.luaTrace("Lua sprite with tag: " + c.str(0) + " doesn't exist!");
            return false;
        }
        // Replaces the sprite's whole camera list with this single camera, so it stops drawing on
        // the ones it had.
        s->setCameras({c.script.cameraFromString(c.str(1))});
        return true;
    };
    b.def(190, "setLuaSpriteScrollFactor", "s,f,f") = [](Call& c) -> rt::Value {
        noteUse(c, "setLuaSpriteScrollFactor", "setScrollFactor");
        auto s = tagSprite(c.str(0));
        if (!s) return false;
        s->scrollFactor->set(c.number(1), c.number(2));
        return true;
    };
    b.def(191, "scaleLuaSprite", "s,f,f") = [](Call& c) -> rt::Value {
        noteUse(c, "scaleLuaSprite", "scaleObject");
        auto s = tagSprite(c.str(0));
        if (!s) return false;
        s->scale->set(c.number(1), c.number(2));
        // Setting the scale alone changes only the drawing. This must come after it to take the
        // new size: a frame 100 wide at scale 2 gets a hit box 200 wide.
        s->updateHitbox();
        return true;
    };
    b.def(192, "getPropertyLuaSprite", "s,s") = [](Call& c) -> rt::Value {
        noteUse(c, "getPropertyLuaSprite", "getProperty");
        auto s = tagSprite(c.str(0));
        if (!s) return c.orNil(rt::Value());
        rt::Value v(s);
        // Walks the path one field at a time: "scale.x" goes from the sprite to its `scale`, then
        // to that object's `x`.
        for (const std::string& part : split(c.str(1), ".")) v = rt::getField(v, part);
        return c.orNil(v);
    };
    b.def(193, "setPropertyLuaSprite", "s,s,d") = [](Call& c) -> rt::Value {
        noteUse(c, "setPropertyLuaSprite", "setProperty");
        auto s = tagSprite(c.str(0));
        if (!s) {
            c.script.luaTrace("setPropertyLuaSprite: Lua sprite with tag: " + c.str(0) + " doesn't exist!");
            return false;
        }
        const std::vector<std::string> parts = split(c.str(1), ".");
        rt::Value target(s);
        // Stops one part short, since the last part is the field to write. For "scale.x" it runs
        // once, leaving `target` at `scale`, and `x` is then set on it. Writing `i + 1 <` avoids
        // subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) target = rt::getField(target, parts[i]);
        rt::setField(target, parts.back(), c.value(2));
        return true;
    };
    // The music fades with no music track do nothing but give the note.
    b.def(194, "musicFadeIn", "f,f=0,f=1") = [](Call& c) -> rt::Value {
        // Arguments are the duration, then the start and end volumes, which by default run from
        // silence to full.
        if (flixel::FlxG::sound && flixel::FlxG::sound->music)
            flixel::FlxG::sound->music->fadeIn(c.number(0), c.number(1), c.number(2));
        note(c, "musicFadeIn is deprecated! Use soundFadeIn instead.");
        return rt::Value();
    };
    b.def(195, "musicFadeOut", "f,f=0") = [](Call& c) -> rt::Value {
        if (flixel::FlxG::sound && flixel::FlxG::sound->music)
            flixel::FlxG::sound->music->fadeOut(c.number(0), c.number(1));
        note(c, "musicFadeOut is deprecated! Use soundFadeOut instead.");
        return rt::Value();
    };
}

}  // namespace luacallbacks
