/*
 * Loads a dialogue portrait from a JSON record and plays its expressions. The constructor reads
 * the record, takes the sprite atlas it names, then registers two animations per expression, and
 * playAnim later picks one and applies the matching offset. The record and the expression map are
 * shared state: reloadCharacterJson replaces the first, reloadAnimations rebuilds the second from
 * it, so a reload needs both, in that order. Fields that are absent or of the wrong type read as
 * empty text or zero, while an unreadable or malformed file throws.
 */
#include "source/overlays/DialogueCharacter.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentError.h"
#include "source/shell/Paths.h"

std::string DialogueCharacter::IDLE_SUFFIX = "-IDLE";
std::string DialogueCharacter::DEFAULT_CHARACTER = "bf";
double DialogueCharacter::DEFAULT_SCALE = 0.7;

namespace {

std::string textField(const rt::MapRef& map, const char* key) {
    const rt::Value v = map ? map->get(key) : rt::Value();
    return v.isString() ? v.asString() : std::string();
}

// Entry i of an offset pair, or 0 when the value is no array, is too short or holds a non-number
// there: [12] gives 12 for index 0 and 0 for index 1.
double pairAt(const rt::Value& pair, std::size_t i) {
    if (!pair.isArray() || !pair.asArray() || i >= pair.asArray()->size()) return 0;
    const rt::Value& v = (*pair.asArray())[i];
    return v.isNumber() ? rt::toNumber(v) : 0;
}

}  // namespace

// The order matters: the atlas name comes from the record, and the animation prefixes are matched
// against the atlas frames. A ContentError from the first step leaves no portrait constructed.
DialogueCharacter::DialogueCharacter(double x, double y, const std::string& character) : flixel::FlxSprite(x, y) {
    curCharacter = character.empty() ? DEFAULT_CHARACTER : character;
    reloadCharacterJson(curCharacter);
    frames = Paths::getSparrowAtlas("dialogue/" + textField(jsonFile, "image"));
    reloadAnimations();
    antialiasing = ClientPrefs::globalAntialiasing;
    const rt::Value noAA = jsonFile->get("no_antialiasing");
    if (noAA.isBool() && noAA.asBool()) antialiasing = false;
}

DialogueCharacter::~DialogueCharacter() = default;

void DialogueCharacter::reloadCharacterJson(const std::string& character) {
    const std::string key = "images/dialogue/" + character + ".json";
    std::string path = Paths::modFolders(key);
    // Each test replaces the path only if the previous candidate is not a file. curCharacter is
    // not touched here, so it keeps the requested name even when the fallback's record is loaded.
    if (!rt::fs::isFile(path)) path = "assets/" + key;
    if (!rt::fs::isFile(path)) path = "assets/images/dialogue/" + DEFAULT_CHARACTER + ".json";
    auto text = rt::fs::readText(path);
    if (!text.ok()) throw ContentError("Missing dialogue portrait file: " + path + rt::fs::refusalNote(key));
    auto parsed = rt::json::parse(text.value(), path);
    if (!parsed.ok()) throw ContentError(parsed.error().describe());
    if (!parsed.value().isMap()) throw ContentError("Dialogue portrait file is not an object: " + path);
    jsonFile = parsed.value().asMap();
}

void DialogueCharacter::reloadAnimations() {
    // A fresh map drops the expressions of an earlier record, and it stays empty if the record has
    // no "animations" array.
    dialogueAnimations = std::make_shared<rt::ValueMap>();
    const rt::Value list = jsonFile ? jsonFile->get("animations") : rt::Value();
    if (!list.isArray() || !list.asArray()) return;
    for (const rt::Value& entry : *list.asArray()) {
        if (!entry.isMap()) continue;
        const auto anim = entry.asMap();
        const std::string name = textField(anim, "anim");
        // isGhost is read at registration, so changing it later has no effect on looping until
        // reloadAnimations runs again. The idle animation loops regardless.
        animation->addByPrefix(name, textField(anim, "loop_name"), 24, isGhost);
        animation->addByPrefix(name + IDLE_SUFFIX, textField(anim, "idle_name"), 24, true);
        dialogueAnimations->set(name, entry);
    }
}

void DialogueCharacter::playAnim(const std::string& animName, bool playIdle) {
    std::string chosen = animName;
    if (animName.empty() || !dialogueAnimations->has(animName)) {
        std::vector<std::string> names;
        for (const auto& [name, _] : *dialogueAnimations) names.push_back(name);
        // randInt includes both ends, hence size - 1: three names give an index of 0 to 2. With no
        // expressions at all, chosen stays as requested and the lookup below finds no record.
        if (!names.empty())
            chosen = names[static_cast<std::size_t>(
                flixel::FlxG::random->randInt(0, static_cast<std::int32_t>(names.size()) - 1))];
    }
    const rt::Value expr = dialogueAnimations->get(chosen);
    if (expr.isMap()) {
        const std::string loop = textField(expr.asMap(), "loop_name");
        // An expression without its own talking animation is played as idle. If "loop_name" and
        // "idle_name" are both "smile", a request for the talking form of "happy" plays
        // "happy-IDLE" with "idle_offsets". This must be settled before the play call and the
        // offset lookup, which both depend on playIdle.
        if (loop.empty() || loop == textField(expr.asMap(), "idle_name")) playIdle = true;
    }
    // Not forced, so asking for the animation that is already running lets it continue instead of
    // restarting it.
    animation->play(playIdle ? chosen + IDLE_SUFFIX : chosen, false);
    if (expr.isMap()) {
        const rt::Value off = expr.asMap()->get(playIdle ? "idle_offsets" : "loop_offsets");
        offset->set(pairAt(off, 0), pairAt(off, 1));
    } else {
        offset->set(0, 0);
        RT_LOG("Offsets not found! Dialogue character is badly formatted, anim: {}, {}", chosen,
               playIdle ? "idle anim" : "loop anim");
    }
}

bool DialogueCharacter::animationIsLoop() const {
    auto cur = animation->curAnim();
    // Judged by name alone, so it relies on the suffix added in reloadAnimations; with no current
    // animation the answer is false.
    return cur && !rt::str::endsWith(cur->name, IDLE_SUFFIX);
}

std::string DialogueCharacter::dialoguePos() const { return textField(jsonFile, "dialogue_pos"); }

#include "runtime/reflect/ClassBuilder.h"

// The defaults of playAnim are repeated here because a member pointer does not carry default
// arguments; keep them equal to the header's.
void DialogueCharacter::reflect(rt::ClassBuilder<DialogueCharacter>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double, std::string>({"x", "y", "character"})
        .staticField("IDLE_SUFFIX", &DialogueCharacter::IDLE_SUFFIX)
        .staticField("DEFAULT_CHARACTER", &DialogueCharacter::DEFAULT_CHARACTER)
        .staticField("DEFAULT_SCALE", &DialogueCharacter::DEFAULT_SCALE)
        .field("jsonFile", &DialogueCharacter::jsonFile)
        .field("dialogueAnimations", &DialogueCharacter::dialogueAnimations)
        .field("startingPos", &DialogueCharacter::startingPos)
        .field("isGhost", &DialogueCharacter::isGhost)
        .field("curCharacter", &DialogueCharacter::curCharacter)
        .field("skiptimer", &DialogueCharacter::skiptimer)
        .field("skipping", &DialogueCharacter::skipping)
        .method("reloadCharacterJson", &DialogueCharacter::reloadCharacterJson)
        .method("reloadAnimations", &DialogueCharacter::reloadAnimations)
        .method("playAnim", &DialogueCharacter::playAnim, rt::defaults(std::string(), false))
        .method("animationIsLoop", &DialogueCharacter::animationIsLoop);
}
