/*
 * Builds one glyph of an Alphabet text as a looping animated sprite. The constructor looks the
 * character up in a shared table, joins the animation name found there with a style suffix, plays
 * it and then corrects the vertical position. Assigning the image reloads the atlas at the owner's
 * scale and replays the current animation, so the owner has to be set first. The owner is not kept
 * alive by its glyphs: parent() gives null once it is gone. Scripts read the same table through a
 * separate copy.
 */
#include "source/widgets/AlphaCharacter.h"

#include "runtime/text/Strings.h"
#include "source/widgets/Alphabet.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

namespace {

using Shift = std::array<double, 2>;

LetterInfo entry(std::optional<std::string> anim, std::optional<Shift> offsets, std::optional<Shift> bold) {
    return LetterInfo{std::move(anim), offsets, bold};
}

std::map<std::string, std::optional<LetterInfo>, std::less<>> buildTable() {
    std::map<std::string, std::optional<LetterInfo>, std::less<>> t;
    // An empty entry marks a character that is known but needs no special name or shift. That
    // differs from a key missing from the table, which is drawn as the question mark.
    for (char c = 'a'; c <= 'z'; ++c) t[std::string(1, c)] = std::nullopt;
    for (char c = '0'; c <= '9'; ++c) t[std::string(1, c)] = std::nullopt;
    for (const char* k : {"_", "#", "$", "%", "@", "[", "|"}) t[k] = std::nullopt;
    const auto none = std::nullopt;
    // Without an animation name the key itself is used, so this one plays "& bold" or "& normal".
    // The first shift applies to the normal style and the second to bold.
    t["&"] = entry(none, none, Shift{0, 2});
    t["("] = entry(none, none, Shift{0, 5});
    t[")"] = entry(none, none, Shift{0, 5});
    t["*"] = entry(none, Shift{0, 28}, none);
    t["+"] = entry(none, Shift{0, 7}, Shift{0, -12});
    t["-"] = entry(none, Shift{0, 16}, Shift{0, -30});
    t["<"] = entry(none, none, Shift{0, 4});
    t[">"] = entry(none, none, Shift{0, 4});
    t["'"] = entry("apostrophe", Shift{0, 32}, none);
    // A shift of {0, 0} is still an entry: allLetters lists it as "offsetsBold", whereas none
    // leaves that member out.
    t["\""] = entry("quote", Shift{0, 32}, Shift{0, 0});
    t["!"] = entry("exclamation", none, Shift{0, 10});
    t["?"] = entry("question", none, Shift{0, 4});
    t["."] = entry("period", none, Shift{0, -44});
    t["\u275D"] = entry("start quote", Shift{0, 24}, Shift{0, -5});
    t["\u275E"] = entry("end quote", Shift{0, 24}, Shift{0, -5});
    t[":"] = entry(none, Shift{0, 2}, none);
    t[";"] = entry(none, Shift{0, -2}, none);
    t["]"] = entry(none, Shift{0, -1}, none);
    t["^"] = entry(none, Shift{0, 28}, none);
    t[","] = entry("comma", Shift{0, -6}, none);
    t["\\"] = entry("back slash", Shift{0, 0}, none);
    t["/"] = entry("forward slash", Shift{0, 0}, none);
    t["~"] = entry(none, Shift{0, 16}, none);
    return t;
}

rt::Value shiftValue(const std::optional<Shift>& s) {
    if (!s) return rt::Value();
    return rt::Value::array(rt::Array{rt::Value((*s)[0]), rt::Value((*s)[1])});
}

}  // namespace

AlphaCharacter::AlphaCharacter(double nx, double ny, const std::string& character, bool bold, Alphabet* owner)
    : FlxSprite(nx, ny) {
    // This has to come before the image is assigned, because set_image takes the scale from the
    // owner.
    setParent(owner);
    image = std::string("alphabet");
    antialiasing = ClientPrefs::globalAntialiasing;

    // Characters outside the table are drawn as the question mark.
    const std::string key = rt::str::toLower(character);
    std::optional<LetterInfo> info = letters().at("?");
    // For a letter this replaces the question mark's entry with an empty one, so the base name
    // below falls back to the key.
    if (auto it = letters().find(key); it != letters().end()) info = it->second;

    std::string suffix;
    if (bold) {
        // Bold has no separate cases: "A" and "a" both play "a bold".
        suffix = " bold";
        if (info && info->offsetsBold) letterOffset = {(*info->offsetsBold)[0], (*info->offsetsBold)[1]};
    } else if (isTypeAlphabet(key)) {
        // The key is the lower-cased character, so equality means it was lower case already: "a"
        // gives "a lowercase" and "A" gives "a uppercase".
        suffix = character == key ? " lowercase" : " uppercase";
    } else {
        suffix = " normal";
        if (info && info->offsets) letterOffset = {(*info->offsets)[0], (*info->offsets)[1]};
    }
    // "." plays "period normal", while a character outside the table still carries the question
    // mark's entry and plays "question normal", or "question bold" in bold.
    const std::string base = info && info->anim ? *info->anim : key;

    playLooped(base + suffix);
    // No current animation means the atlas has no frames under that name. The question mark has no
    // lowercase or uppercase form, so those suffixes become " normal". A letterOffset set above
    // for the original character stays.
    if (!animation->curAnim()) {
        if (suffix != " bold") suffix = " normal";
        playLooped("question" + suffix);
    }
    // updateHitbox sets the height and the offset afresh, and updateLetterOffset then works from
    // both, so the order matters.
    updateHitbox();
    updateLetterOffset();
}

AlphaCharacter::~AlphaCharacter() = default;

// The raw pointer may only be used while the owner's token lives; reading parent_ directly would
// skip that test.
Alphabet* AlphaCharacter::parent() const { return parentAlive_.expired() ? nullptr : parent_; }

void AlphaCharacter::setParent(Alphabet* owner) {
    parent_ = owner;
    // The token exists from the owner's first line on, so glyphs made while it is still being
    // built are covered too.
    parentAlive_ = owner ? std::weak_ptr<const bool>(owner->lifeToken) : std::weak_ptr<const bool>();
}

void AlphaCharacter::playLooped(const std::string& name) {
    // The name doubles as the frame prefix, so the current animation's name is enough for
    // set_image to replay it and for updateLetterOffset to recognise bold.
    animation->addByPrefix(name, name, 24, true);
    animation->play(name, true);
}

void AlphaCharacter::set_image(std::string name) {
    std::optional<std::string> current;
    // The name is copied before the frames change, since assigning frames discards the existing
    // animations.
    if (auto anim = animation->curAnim()) current = anim->name;
    // This stores the value directly; assigning image here would call this setter again.
    image.raw(name);
    frames = Paths::getSparrowAtlas(name);
    // Without an owner the glyph keeps its natural size.
    const Alphabet* owner = parent();
    scale->set(owner ? owner->scaleX.get() : 1.0, owner ? owner->scaleY.get() : 1.0);
    alignOffset = 0;
    // In the constructor nothing is playing yet, so the first assignment only loads frames and
    // scale, and the constructor itself does the playing and placing.
    if (current) {
        playLooped(*current);
        updateHitbox();
        updateLetterOffset();
    }
}

void AlphaCharacter::updateLetterOffset() {
    auto anim = animation->curAnim();
    if (!anim || rt::str::endsWith(anim->name, "bold")) return;
    // A glyph 70 high gets 40 taken from offset.y, which draws it 40 pixels lower; one 110 high
    // does not move. Glyphs of different heights thus end on the same line. The change is
    // relative, so calling this twice without updateHitbox in between shifts the glyph twice.
    offset->y -= 110 - height;
}

const std::map<std::string, std::optional<LetterInfo>, std::less<>>& AlphaCharacter::letters() {
    // Built on the first call and shared by all glyphs afterwards.
    static const auto table = buildTable();
    return table;
}

bool AlphaCharacter::hasLetter(std::string_view key) { return letters().find(key) != letters().end(); }

rt::MapRef AlphaCharacter::allLetters() {
    // Built once from letters() and handed out as the same record each time. A script that changes
    // it affects later readers of allLetters, but not the glyphs, which use letters().
    static const rt::MapRef map = [] {
        auto m = std::make_shared<rt::ValueMap>();
        for (const auto& [key, info] : letters()) {
            if (!info) {
                m->set(key, rt::Value());
                continue;
            }
            auto e = std::make_shared<rt::ValueMap>();
            if (info->anim) e->set("anim", rt::Value(*info->anim));
            if (info->offsets) e->set("offsets", shiftValue(info->offsets));
            if (info->offsetsBold) e->set("offsetsBold", shiftValue(info->offsetsBold));
            m->set(key, rt::Value(e));
        }
        return m;
    }();
    return map;
}

bool AlphaCharacter::isTypeAlphabet(std::string_view c) {
    if (c.empty()) return false;
    // Only the first byte counts, and only ASCII letters pass (65 to 90 and 97 to 122): "A1" gives
    // true, while a character whose UTF-8 form starts at 128 or above gives false.
    const unsigned char code = static_cast<unsigned char>(c.front());
    return (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
}

#include "runtime/reflect/ClassBuilder.h"

void AlphaCharacter::reflect(rt::ClassBuilder<AlphaCharacter>& c) {
    c.base<flixel::FlxSprite>()
        .factory({"x", "y", "character", "bold", "parent"},
                 [](double x, double y, const std::string& character, bool bold, const std::shared_ptr<Alphabet>& p) {
                     // Only the raw pointer is passed on, so a glyph made by a script does not
                     // keep its owner alive. The defaults below cover the last two arguments: not
                     // bold and no owner.
                     return std::make_shared<AlphaCharacter>(x, y, character, bold, p.get());
                 },
                 rt::defaults(false, rt::Value()))
        .property(RT_FLX_PROPERTY(AlphaCharacter, image))
        .method("set_image", rt::assigner(&AlphaCharacter::image))
        .property("parent",
                  [](AlphaCharacter& a) { return rt::objectValue(a.parent()); },
                  [](AlphaCharacter& a, const std::shared_ptr<Alphabet>& p) { a.setParent(p.get()); })
        .field("alignOffset", &AlphaCharacter::alignOffset)
        .field("letterOffset", &AlphaCharacter::letterOffset)
        .field("spawnPos", &AlphaCharacter::spawnPos)
        .field("spawnScale", &AlphaCharacter::spawnScale)
        .field("row", &AlphaCharacter::row)
        .field("rowWidth", &AlphaCharacter::rowWidth)
        .method("updateLetterOffset", &AlphaCharacter::updateLetterOffset)
        .staticProperty("allLetters", [] { return AlphaCharacter::allLetters(); })
        .staticMethod("isTypeAlphabet", [](const std::string& s) { return AlphaCharacter::isTypeAlphabet(s); });
}
