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
    b["getMidpointX"] = spritePoint(&midpoint, true);
    b["getMidpointY"] = spritePoint(&midpoint, false);
    b["getGraphicMidpointX"] = spritePoint(&graphicMidpoint, true);
    b["getGraphicMidpointY"] = spritePoint(&graphicMidpoint, false);
    b["getScreenPositionX"] = spritePoint(&screenPosition, true);
    b["getScreenPositionY"] = spritePoint(&screenPosition, false);

    b["getColorFromHex"] = [](Call& c) -> rt::Value { return colorFromText(c.str(0)); };

    b["getRandomInt"] = [](Call& c) -> rt::Value {
        std::vector<std::int32_t> excludes;
        for (const std::string& piece : numberPieces(c.str(2))) excludes.push_back(rt::leadingInt(piece));
        return flixel::FlxG::random->randInt(c.integer(0), c.integer(1), excludes);
    };
    b["getRandomFloat"] = [](Call& c) -> rt::Value {
        std::vector<double> excludes;
        for (const std::string& piece : numberPieces(c.str(2))) excludes.push_back(rt::leadingFloat(piece));
        return flixel::FlxG::random->randFloat(c.number(0), c.number(1), excludes);
    };
    b["getRandomBool"] = [](Call& c) -> rt::Value { return flixel::FlxG::random->randBool(c.number(0)); };

    b["debugPrint"] = [](Call& c) -> rt::Value {
        std::string line;
        for (std::size_t i = 0; i < 5; ++i)
            if (!c.isNull(i)) line += rt::toText(c.value(i));
        c.script.luaTrace(line, true, false);
        return rt::Value();
    };
    b["changePresence"] = [](Call& c) -> rt::Value {
        DiscordClient::changePresence(c.str(0), c.value(1), c.value(2), c.flag(3), c.value(4));
        return rt::Value();
    };
}

}  // namespace luacallbacks
