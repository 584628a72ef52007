/*
 * Loads a story menu character by name. The constructor goes through changeCharacter, which first
 * resets what the last character left on the sprite, then reads the JSON file, loads the atlas and
 * starts the idle animation. A file that can't be read or parsed raises ContentError, while a
 * missing scale, flip or confirm prefix falls back to a default.
 */
#include "source/objects/MenuCharacter.h"

#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentError.h"
#include "source/shell/ContentPath.h"
#include "source/shell/Paths.h"

std::string MenuCharacter::DEFAULT_CHARACTER = "bf";

namespace {
constexpr std::string_view kTag = "MENU CHARACTER";

// The character file: the mods first, then the assets, else the default character's own.
std::string characterFile(const std::string& name) {
    // The folder and extension are added before the check, so the whole relative path is tested; a
    // refused name falls through to the default character.
    const std::string relative = "images/menucharacters/" + name + ".json";
    if (ContentPath::isSafe(relative, kTag)) {
        const std::string mod = Paths::modFolders(relative);
        if (rt::fs::isFile(mod)) return mod;
        if (auto asset = ContentPath::findFile("assets/" + relative, kTag)) return *asset;
    }
    return "assets/images/menucharacters/" + MenuCharacter::DEFAULT_CHARACTER + ".json";
}
}  // namespace

MenuCharacter::MenuCharacter(double x, const std::string& name) : flixel::FlxSprite(x, 0) { changeCharacter(name); }

void MenuCharacter::changeCharacter(const std::string& name) {
    // An unset character equals no name, so the first call goes through even for the empty one.
    if (character && *character == name) return;
    character = name;
    antialiasing = ClientPrefs::globalAntialiasing;
    visible = true;
    // The sprite is reused and a file may leave out its scale, so the previous character's factor
    // must not linger.
    scale->set(1, 1);
    updateHitbox();
    hasConfirmAnimation = false;
    if (name.empty()) {
        visible = false;
        return;
    }

    const std::string path = characterFile(name);
    auto text = rt::fs::readText(path);
    if (!text.ok()) throw ContentError("Missing menu character file: " + path + rt::fs::refusalNote(path));
    auto parsed = rt::json::parse(text.value(), path);
    if (!parsed.ok()) throw ContentError(parsed.error().describe());
    const rt::Value file = parsed.value();
    if (!file.isMap()) throw ContentError(path + ": not a JSON object");
    const auto& data = file.asMap();

    const std::string idle = data->get("idle_anim").isString() ? data->get("idle_anim").asString() : "";
    // The atlas comes before the animations, whose prefixes are looked up among its frames.
    frames = Paths::getSparrowAtlas("menucharacters/" + data->get("image").toString());
    animation->addByPrefix("idle", idle, 24);
    const rt::Value confirm = data->get("confirm_anim");
    // A confirm prefix equal to the idle one counts as none. The flag is then read back from the
    // animation list, because a prefix may match no frames.
    if (confirm.isString() && !confirm.asString().empty() && confirm.asString() != idle) {
        animation->addByPrefix("confirm", confirm.asString(), 24, false);
        hasConfirmAnimation = animation->exists("confirm");
    }
    const rt::Value flip = data->get("flipX");
    flipX = flip.isBool() && flip.asBool();

    const rt::Value s = data->get("scale");
    const double factor = s.isNumber() ? rt::toNumber(s) : 1;
    if (factor != 1) {
        scale->set(factor, factor);
        updateHitbox();
    }
    const rt::Value pos = data->get("position");
    // Comes after the last updateHitbox, which would overwrite the offset.
    if (pos.isArray() && pos.asArray()->size() >= 2)
        offset->set(rt::toNumber((*pos.asArray())[0]), rt::toNumber((*pos.asArray())[1]));
    else
        RT_LOG("{}: [{}] has no \"position\" pair; drawn without an offset", kTag, path);
    animation->play("idle", true);
}

#include "runtime/reflect/ClassBuilder.h"

// Scripts can read character but not assign it; before the first load it reads as null.
void MenuCharacter::reflect(rt::ClassBuilder<MenuCharacter>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, std::string>({"x", "character"}, rt::defaults(0.0, std::string("bf")))
        .property("character", [](MenuCharacter& m) { return m.character ? rt::Value(*m.character) : rt::Value(); })
        .field("hasConfirmAnimation", &MenuCharacter::hasConfirmAnimation)
        .staticField("DEFAULT_CHARACTER", &MenuCharacter::DEFAULT_CHARACTER)
        .method("changeCharacter", &MenuCharacter::changeCharacter, rt::defaults(std::string("bf")));
}
