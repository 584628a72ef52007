/*
 * Holds the shared difficulty list and a set of independent helpers for text, numbers, sprites and
 * web addresses. The difficulty functions read the list through one bounds-checked lookup, so a
 * bad number gives an empty text instead of an out-of-range read. The other helpers keep no state
 * of their own. The reflect function at the end exposes them to by-name callers, turning null
 * arguments into absent optionals on the way.
 */
#include "source/shell/CoolUtil.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/openfl/Lib.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Strings.h"
#include "source/gameplay/PlayStateStatics.h"
#include "source/shell/Paths.h"

namespace {

// Builds a new array on each call, so a reset does not hand back a list that a caller has changed
// in the meantime.
rt::ArrayRef builtInDifficulties() {
    return std::make_shared<rt::Array>(rt::Array{rt::Value("Easy"), rt::Value("Normal"), rt::Value("Hard")});
}

// The name at [index] of the current difficulties, or nullopt outside the list (or for a
// value that is not text).
std::optional<std::string> difficultyAt(std::int32_t index) {
    const rt::ArrayRef& list = CoolUtil::difficulties;
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return std::nullopt;
    const rt::Value& name = (*list)[static_cast<std::size_t>(index)];
    if (!name.isString()) return std::nullopt;
    return name.asString();
}

}  // namespace

// The difficulty statics with their built-in values: defined from this list, and reset() restores it.
#define COOL_UTIL_STATICS(X)                                     \
    X(rt::ArrayRef, defaultDifficulties, builtInDifficulties())  \
    X(std::string, defaultDifficulty, "Normal")                  \
    X(rt::ArrayRef, difficulties, std::make_shared<rt::Array>())
#define COOL_UTIL_STATICS_DEFINE(Type, name, value) Type CoolUtil::name = value;
COOL_UTIL_STATICS(COOL_UTIL_STATICS_DEFINE)
#undef COOL_UTIL_STATICS_DEFINE

void CoolUtil::reset() {
// Inside the member function the bare name resolves to the class static, so each list entry
// becomes a plain assignment.
#define COOL_UTIL_STATICS_RESET(Type, name, value) name = value;
    COOL_UTIL_STATICS(COOL_UTIL_STATICS_RESET)
#undef COOL_UTIL_STATICS_RESET
}

// ---- difficulties

std::string CoolUtil::getDifficultyFilePath(std::optional<std::int32_t> num) {
    // An explicit number wins, including 0, because the test is on the optional and not on the
    // number it holds.
    auto name = difficultyAt(num ? *num : PlayStateStatics::storyDifficulty);
    // A number outside the list names no difficulty; the chart and score names then carry no
    // suffix rather than a made-up one.
    if (!name || *name == defaultDifficulty) return "";
    // The dash is joined on before formatting, so dash and name go through the same path rule
    // together.
    return Paths::formatToSongPath("-" + *name);
}

std::string CoolUtil::difficultyString() {
    auto name = difficultyAt(PlayStateStatics::storyDifficulty);
    return name ? rt::str::toUpper(*name) : std::string();
}

void CoolUtil::precacheSound(std::string_view sound, const std::optional<std::string>& library) {
    // The returned sound is dropped; the call is made only for the loading it causes.
    Paths::sound(sound, library);
}

void CoolUtil::precacheMusic(std::string_view sound, const std::optional<std::string>& library) {
    Paths::returnSound("music", sound, library);
}

// ---- small utilities

double CoolUtil::boundTo(double value, double min, double max) {
    // The upper limit is applied first, which is why min wins when the limits cross: boundTo(5,
    // 10, 3) is cut to 3 and then raised to 10.
    double r = std::min(value, max);
    return r < min ? min : r;
}

std::vector<std::string> CoolUtil::coolTextFile(std::string_view path) {
    // Paths here come from content and scripts: they stay inside the working directory.
    auto inside = rt::fs::confine("", path);
    if (!inside.ok()) {
        RT_LOG("COOLUTIL: [{}] refused: {}", path, inside.error().reason);
        return {};
    }
    if (!rt::fs::isFile(inside.value())) return {};
    // The read can still fail after the file test, and then the caller gets the same empty list as
    // for a missing file, plus a log line.
    auto text = rt::fs::readText(inside.value());
    if (!text.ok()) {
        RT_LOG("COOLUTIL: {}", text.error().message());
        return {};
    }
    return listFromString(text.value());
}

std::vector<std::string> CoolUtil::listFromString(std::string_view text) {
    // Trimming the whole text first drops blank lines at both ends, while a blank line in the
    // middle stays as an empty entry: "a\n\n b \n" gives "a", "" and "b".
    std::vector<std::string> lines = rt::str::split(rt::str::trim(text), "\n");
    for (std::string& line : lines) line = rt::str::trim(line);
    return lines;
}

std::vector<std::int32_t> CoolUtil::numberArray(std::int32_t max, std::int32_t min) {
    std::vector<std::int32_t> out;
    if (max <= min) return out;
    // The difference is taken in 64 bits because a range from a large negative min to a large
    // positive max does not fit in 32.
    const std::int64_t count = std::int64_t{max} - min;
    if (count > NUMBER_ARRAY_MAX) {
        RT_LOG("COOLUTIL: numberArray of {} numbers cut to {}", count, NUMBER_ARRAY_MAX);
        // The sum is below the old max whenever this branch runs, so it fits back into 32 bits.
        max = static_cast<std::int32_t>(min + NUMBER_ARRAY_MAX);
    }
    out.reserve(static_cast<std::size_t>(std::int64_t{max} - min));
    for (std::int32_t i = min; i < max; ++i) out.push_back(i);
    return out;
}

double CoolUtil::quantize(double value, double snap) {
    // Adding 0.5 before the floor sends halves up for negative values too. With snap 4, 1.3
    // becomes floor(5.7) / 4 = 1.25, and -0.125 becomes floor(0) / 4 = 0.
    double result = std::floor(value * snap + 0.5) / snap;
    RT_LOG("{}", rt::Value(snap).toString());
    return result;
}

// Counts each colour in one pass over the pixels, forces the count of opaque black to zero, then
// picks the highest count. A null sprite or one without a bitmap skips the counting and ends up as
// opaque black.
std::int32_t CoolUtil::dominantColor(const std::shared_ptr<flixel::FlxSprite>& sprite) {
    constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
    // Colours in the order first seen, so ties resolve the same way on every run: among equal
    // counts the colour met last in that order wins.
    std::vector<std::pair<std::uint32_t, int>> counts;
    // Maps a colour to its position in counts, which gives quick lookups while counts itself keeps
    // the order of first sight.
    std::unordered_map<std::uint32_t, std::size_t> index;
    auto bitmap = sprite ? sprite->getPixels() : nullptr;
    if (bitmap) {
        for (int x = 0; x < sprite->frameWidth; ++x) {
            for (int y = 0; y < sprite->frameHeight; ++y) {
                const std::uint32_t argb = bitmap->getPixel32(x, y);
                // Only the all-zero value is skipped; a fully transparent pixel with some colour
                // left in it is still counted.
                if (argb == 0) continue;
                // The current size is the position the new entry is about to take, so it must be
                // read before the entry is appended.
                auto [it, added] = index.try_emplace(argb, counts.size());
                if (added)
                    counts.emplace_back(argb, 1);
                else
                    ++counts[it->second].second;
            }
        }
    }
    // Black ends up in the list with count 0 whether or not it was seen, so the list is never
    // empty and black can win only when no other colour was counted.
    if (auto it = index.find(kOpaqueBlack); it != index.end())
        counts[it->second].second = 0;
    else
        counts.emplace_back(kOpaqueBlack, 0);
    std::uint32_t best = 0;
    int bestCount = 0;
    for (const auto& [colour, count] : counts) {
        // The >= makes the later of two equal counts win, and also lets black's count of 0 replace
        // the starting value. With red 5, blue 5 and black 0, red is taken first, then blue, and
        // black fails 0 >= 5.
        if (count >= bestCount) {
            best = colour;
            bestCount = count;
        }
    }
    // The bits are kept and read as signed, so opaque black comes back as -16777216.
    return static_cast<std::int32_t>(best);
}

void CoolUtil::browserLoad(std::string_view site) {
    rt::Regex scheme("^https?://");
    std::string url(site);
    // The prefix is added before the address check, so the check judges the exact text that would
    // be opened.
    if (!scheme.match(url)) url = "http://" + url;
    // The same rule as the by-name getURL: the address comes from a mod's credits or a script,
    // and the system opener would start whatever an odd address points at.
    RT_FAIL_IF(!openfl::Lib::isWebAddress(url), ,
               "CoolUtil.browserLoad: '{}' is not a well-formed http or https address; not opened",
               std::string_view(url).substr(0, 200));
    openfl::Lib::getURL(url, "_blank");
}

// ---- reflection

void CoolUtil::reflect(rt::ClassBuilder<CoolUtil>& c) {
    using S = const std::string&;
    using V = const rt::Value&;
    // Null means no library was named; anything else is turned into text. Both precache wrappers
    // keep their own copy of this lambda.
    auto library = [](V v) { return v.isNull() ? std::nullopt : std::optional<std::string>(rt::toText(v)); };
    c.staticField("defaultDifficulties", &CoolUtil::defaultDifficulties)
        .staticField("defaultDifficulty", &CoolUtil::defaultDifficulty)
        .staticField("difficulties", &CoolUtil::difficulties)
        .staticMethod("getDifficultyFilePath",
                      [](V num) {
                          // Null must stay distinct from 0 here: null falls back to the current
                          // story difficulty, while 0 names the first entry.
                          return getDifficultyFilePath(num.isNull() ? std::nullopt
                                                                    : std::optional<std::int32_t>(rt::toInt(num)));
                      },
                      rt::defaults(rt::Value()))
        .staticMethod("difficultyString", [] { return difficultyString(); })
        .staticMethod("precacheSound", [library](S s, V lib) { precacheSound(s, library(lib)); },
                      rt::defaults(rt::Value()))
        .staticMethod("precacheMusic", [library](S s, V lib) { precacheMusic(s, library(lib)); },
                      rt::defaults(rt::Value()))
        .staticMethod("boundTo", [](double v, double lo, double hi) { return boundTo(v, lo, hi); })
        .staticMethod("coolTextFile", [](S p) { return coolTextFile(p); })
        .staticMethod("listFromString", [](S t) { return listFromString(t); })
        .staticMethod("numberArray", [](std::int32_t hi, std::int32_t lo) { return numberArray(hi, lo); },
                      rt::defaults(0))
        .staticMethod("quantize", [](double v, double snap) { return quantize(v, snap); })
        .staticMethod("dominantColor", [](const std::shared_ptr<flixel::FlxSprite>& s) { return dominantColor(s); })
        .staticMethod("browserLoad", [](S site) { browserLoad(site); });
}
