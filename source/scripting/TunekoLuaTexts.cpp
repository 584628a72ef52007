// Script texts: made under a tag (dots dropped), changed and read back by tag or by the name
// of a text field of the gameplay screen, added on top of the current instance once and taken
// out again.
#include <algorithm>

#include "source/scripting/ModchartText.h"
#include "source/shell/Paths.h"
#include "source/scripting/TunekoLuaShared.h"

namespace luacallbacks {

namespace {

// Null for a missing screen, map or tag, and also for an entry that is not a ModchartText.
std::shared_ptr<ModchartText> textOfTag(const std::string& tag) {
    auto screen = game();
    if (!screen || !screen->modchartTexts || !screen->modchartTexts->has(tag)) return nullptr;
    return screen->modchartTexts->get(tag).asObjectOf<ModchartText>();
}

// Drops the text of [tag]: killed, out of the screen when it was added, destroyed, forgotten.
void resetTextTag(const std::string& tag) {
    auto screen = game();
    if (!screen || !screen->modchartTexts->has(tag)) return;
    // The entry is removed below even when this cast fails, so the tag is free in either case.
    if (auto text = textOfTag(tag)) {
        text->kill();
        if (text->wasAdded) screen->remove(text, true);
        text->destroy();
    }
    screen->modchartTexts->remove(tag);
}

// A setter: the text of the tag or screen field, else the function's message and false.
Body setter(const char* function, std::function<void(flixel::FlxText&, Call&)> apply) {
    // Everything is captured by value because the returned body runs long after this function
    // ends. The function name is a bare pointer, so callers must pass a string literal or other
    // text that lasts as long.
    return [function, apply](Call& c) -> rt::Value {
        auto text = TunekoLua::getTextObject(c.str(0));
        // The lookup runs on each call, so the setter follows a tag that has been remade since and
        // holds no text between calls.
        if (!text) {
            c.script.luaTrace(std::string(function) + ": Object " + c.str(0) + " doesn't exist!", false, false,
                              kRedColor);
            return false;
        }
        apply(*text, c);
        return true;
    };
}

// A getter: the function's message and [fallback] for a missing text.
Body getter(const char* function, rt::Value fallback, std::function<rt::Value(flixel::FlxText&)> read) {
    // The fallback is captured with the reader and returned only after the trace. It should have
    // the type the reader gives, so that scripts can use either result in the same way.
    return [function, fallback, read](Call& c) -> rt::Value {
        if (auto text = TunekoLua::getTextObject(c.str(0))) return c.orNil(read(*text));
        c.script.luaTrace(std::string(function) + ": Object " + c.str(0) + " doesn't exist!", false, false, kRedColor);
        return c.orNil(fallback);
    };
}

}  // namespace

void addTextBodies(Bodies& b) {
    b.def(160, "makeLuaText", "s,s,i,f,f") = [](Call& c) -> rt::Value {
        auto screen = game();
        if (!screen) return rt::Value();
        std::string tag = c.str(0);
        // "my.text" is stored as "mytext". Later calls look the tag up as given, so scripts must
        // use the form without dots.
        tag.erase(std::remove(tag.begin(), tag.end(), '.'), tag.end());
        // Must come before the new text is stored, or the reset would destroy the new one instead
        // of the earlier holder.
        resetTextTag(tag);
        // The script passes the string and the whole number before the two coordinates, while the
        // constructor takes the coordinates first, hence the index order 3, 4, 1, 2.
        auto text = std::make_shared<ModchartText>(c.number(3), c.number(4), c.str(1), c.integer(2));
        // From here the map owns the text; it is drawn only after addLuaText.
        screen->modchartTexts->set(tag, rt::Value(text));
        return rt::Value();
    };
    b.def(161, "setTextString", "s,s") =
        setter("setTextString", [](flixel::FlxText& t, Call& c) { t.text = c.str(1); });
    b.def(162, "setTextSize", "s,i") =
        setter("setTextSize", [](flixel::FlxText& t, Call& c) { t.size = c.integer(1); });
    b.def(163, "setTextWidth", "s,f") =
        setter("setTextWidth", [](flixel::FlxText& t, Call& c) { t.fieldWidth = c.number(1); });
    b.def(164, "setTextBorder", "s,i,s") = setter("setTextBorder", [](flixel::FlxText& t, Call& c) {
        t.borderSize = c.integer(1);
        // Same reading as for sprites: "000000" gives opaque black, while a "0x" text supplies its
        // own alpha.
        t.borderColor = colorFromText(c.str(2));
    });
    b.def(165, "setTextColor", "s,s") =
        setter("setTextColor", [](flixel::FlxText& t, Call& c) { t.color = colorFromText(c.str(1)); });
    b.def(166, "setTextFont", "s,s") =
        setter("setTextFont", [](flixel::FlxText& t, Call& c) { t.font = Paths::font(c.str(1)); });
    b.def(167, "setTextItalic", "s,b") =
        setter("setTextItalic", [](flixel::FlxText& t, Call& c) { t.italic = c.flag(1); });
    b.def(168, "setTextAlignment", "s,s") = setter("setTextAlignment", [](flixel::FlxText& t, Call& c) {
        // Case and outer blanks do not matter: " Center " becomes "center". Any other word, such
        // as "justify", falls back to "left", as does an omitted argument.
        const std::string wanted = trimmedLower(c.isNull(1) ? "left" : c.str(1));
        t.alignment = wanted == "center" || wanted == "right" ? wanted : "left";
    });
    b.def(169, "getTextString", "s") =
        getter("getTextString", rt::Value(), [](flixel::FlxText& t) { return rt::Value(t.text.get()); });
    b.def(170, "getTextSize", "s") =
        getter("getTextSize", rt::Value(-1), [](flixel::FlxText& t) { return rt::Value(t.size.get()); });
    b.def(171, "getTextFont", "s") =
        getter("getTextFont", rt::Value(), [](flixel::FlxText& t) { return rt::Value(t.font.get()); });
    // The fallback 0.0 is also a width that setTextWidth can assign, so only the trace tells a
    // missing text from a zero width.
    b.def(172, "getTextWidth", "s") =
        getter("getTextWidth", rt::Value(0.0), [](flixel::FlxText& t) { return rt::Value(t.fieldWidth.get()); });
    b.def(173, "addLuaText", "s") = [](Call& c) -> rt::Value {
        auto text = textOfTag(c.str(0));
        // The flag keeps a text from being added twice; removeLuaText clears it so that the text
        // can return.
        if (!text || text->wasAdded) return rt::Value();
        if (auto group = instanceGroup()) group->addBasic(text);
        text->wasAdded = true;
        return rt::Value();
    };
    b.def(174, "removeLuaText", "s,b=true") = [](Call& c) -> rt::Value {
        auto text = textOfTag(c.str(0));
        if (!text) return rt::Value();
        // False takes the text off the screen but keeps it under its tag for a later addLuaText.
        // True also kills and destroys it and frees the tag.
        const bool destroy = c.flag(1);
        if (destroy) text->kill();
        if (text->wasAdded) {
            if (auto group = instanceGroup()) group->removeBasic(text, true);
            text->wasAdded = false;
        }
        if (destroy) {
            text->destroy();
            // The screen is known to exist here, because textOfTag found the text through it.
            game()->modchartTexts->remove(c.str(0));
        }
        return rt::Value();
    };
}

}  // namespace luacallbacks
