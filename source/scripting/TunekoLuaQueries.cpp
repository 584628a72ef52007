// Utilities for scripts: the centre and screen position of a sprite, colour texts as numbers,
// random numbers with exclusion lists, a debug line that is always shown and the chat
// client's presence.
#include <cctype>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/DiscordClient.h"
#include "source/scripting/TunekoLuaShared.h"

namespace luacallbacks {

namespace {

// The sprite named by a dotted path, or null (the sprite queries give 0 then).
Body spritePoint(flixel::FlxPointRef (*read)(const flixel::FlxSprite&), bool isX) {
    return [read, isX](Call& c) -> rt::Value {
        auto sprite = spriteAtPath(c.str(0));
        if (!sprite) return 0.0;
        auto point = read(*sprite);
        return point ? (isX ? point->x : point->y) : 0.0;
    };
}

flixel::FlxPointRef midpoint(const flixel::FlxSprite& s) { return s.getMidpoint(); }
flixel::FlxPointRef graphicMidpoint(const flixel::FlxSprite& s) { return s.getGraphicMidpoint(); }
flixel::FlxPointRef screenPosition(const flixel::FlxSprite& s) { return s.getScreenPosition(); }

// The pieces of an exclusion text, trimmed, that start like a number (sign, digits or a point).
std::vector<std::string> numberPieces(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& raw : split(text, ",")) {
        const auto first = raw.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) continue;
        const std::string piece = raw.substr(first, raw.find_last_not_of(" \t\r\n") - first + 1);
        std::size_t i = piece[0] == '-' || piece[0] == '+' ? 1 : 0;
        if (i < piece.size() && piece[i] == '.') ++i;
        if (i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i]))) out.push_back(piece);
    }
    return out;
}

}  // namespace

void addQueryBodies(Bodies& b) {
    b.def(107, "getMidpointX", "s") = spritePoint(&midpoint, true);
    b.def(108, "getMidpointY", "s") = spritePoint(&midpoint, false);
    b.def(109, "getGraphicMidpointX", "s") = spritePoint(&graphicMidpoint, true);
    b.def(110, "getGraphicMidpointY", "s") = spritePoint(&graphicMidpoint, false);
    b.def(111, "getScreenPositionX", "s") = spritePoint(&screenPosition, true);
    b.def(112, "getScreenPositionY", "s") = spritePoint(&screenPosition, false);

    b.def(69, "getColorFromHex", "s") = [](Call& c) -> rt::Value { return colorFromText(c.str(0)); };

    b.def(140, "getRandomInt", "i,i=2147483647,s") = [](Call& c) -> rt::Value {
        std::vector<std::int32_t> excludes;
        for (const std::string& piece : numberPieces(c.str(2))) excludes.push_back(rt::leadingInt(piece));
        return flixel::FlxG::random->randInt(c.integer(0), c.integer(1), excludes);
    };
    b.def(141, "getRandomFloat", "f,f=1,s") = [](Call& c) -> rt::Value {
        std::vector<double> excludes;
        for (const std::string& piece : numberPieces(c.str(2))) excludes.push_back(rt::leadingFloat(piece));
        return flixel::FlxG::random->randFloat(c.number(0), c.number(1), excludes);
    };
    b.def(142, "getRandomBool", "f=50") = [](Call& c) -> rt::Value {
        return flixel::FlxG::random->randBool(c.number(0));
    };

    b.def(157, "debugPrint", "d,d,d,d,d") = [](Call& c) -> rt::Value {
        std::size_t given = 0, last = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            if (c.isNull(i)) continue;
            ++given;
            last = i;
        }
        // One text alone is shown as it is, without a copy of it (luaTrace cuts a long one).
        if (given == 1 && c.value(last).isString()) {
            c.script.luaTrace(c.value(last).asString(), true, false);
            return rt::Value();
        }
        std::string line;
        for (std::size_t i = 0; i < 5; ++i) {
            if (c.isNull(i)) continue;
            if (c.value(i).isString()) line += c.value(i).asString();
            else line += rt::toText(c.value(i));
        }
        c.script.luaTrace(line, true, false);
        return rt::Value();
    };
    b.def(159, "changePresence", "s,s,s,d,d") = [](Call& c) -> rt::Value {
        DiscordClient::changePresence(c.str(0), c.value(1), c.value(2), c.flag(3), c.value(4));
        return rt::Value();
    };
}

}  // namespace luacallbacks
