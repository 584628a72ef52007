// Objects and fields by name for scripts: a tag of a script-made object, a name in the
// gameplay screen's shared `variables`, or a field of the current instance, followed by a
// dotted path whose steps may carry item indices in brackets ("members[2]"). The `variables`
// map is consulted at every step. Also the camera and blend names and the nine property host
// functions that read and write fields and the draw order. Nothing is cached: every call
// resolves against the screen as it is.
#include <algorithm>
#include <cctype>

#include "platform/flixel/FlxState.h"
#include "platform/flixel/group/FlxGroupBase.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/gameplay/PlayState.h"
#include "source/overlays/GameOverSubstate.h"
#include "source/scripting/TunekoLua.h"
#include "source/scripting/TunekoLuaCallbacks.h"

namespace {

constexpr std::int32_t kRed = static_cast<std::int32_t>(0xFFFF0000);

// Null without a gameplay screen, so users must test the result before looking anything up.
rt::MapRef liveVariables() { return PlayState::instance ? PlayState::instance->variables : nullptr; }

// The item index of one bracket part: its last character (the "]") dropped, the rest read as
// a decimal whole number.
std::int32_t bracketIndex(const std::string& piece) {
    // "members[2]" is split at "[" into "members" and "2]"; dropping the last character leaves
    // "2". The empty test keeps size() - 1 from wrapping round.
    return rt::leadingInt(piece.empty() ? std::string_view() : std::string_view(piece).substr(0, piece.size() - 1));
}

std::string lowered(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Lets the last step of a group path be a map key as well as a field name.
rt::Value mapEntryOrField(const rt::Value& v, const std::string& name) {
    if (v.isMap()) return v.asMap()->get(name);
    return rt::getField(v, name);
}

}  // namespace

// [SECTION] the current instance and objects by name

rt::Value TunekoLua::getInstance() {
    const auto& screen = PlayState::instance;
    if (!screen) return rt::Value();
    // Once the player is dead, names resolve against the game over overlay instead of the gameplay
    // screen.
    if (screen->isDead) return rt::Value(GameOverSubstate::instance);
    return rt::Value(screen);
}

std::shared_ptr<flixel::FlxText> TunekoLua::getTextObject(const std::string& name) {
    const auto& screen = PlayState::instance;
    if (!screen) return nullptr;
    // A script text's tag hides a screen field of the same name. The fallback reads the gameplay
    // screen itself, even when getInstance would answer with the game over overlay.
    if (screen->modchartTexts && screen->modchartTexts->has(name))
        return screen->modchartTexts->get(name).asObjectOf<flixel::FlxText>();
    return rt::getField(rt::Value(screen), name).asObjectOf<flixel::FlxText>();
}

// True on the first class that matches. Entries that aren't classes are skipped, and an empty list
// gives false.
bool TunekoLua::isOfTypes(const rt::Value& value, const rt::Array& types) {
    for (const rt::Value& type : types)
        if (type.isClass() && rt::isOfType(value, type.asClass())) return true;
    return false;
}

// Looks for a script-made object first, then leaves the name to getVarInArray, which tries the
// variables map and then the current instance. A tag therefore hides a field of the same name.
rt::Value TunekoLua::getObjectDirectly(const std::string& name, bool checkForTextsToo) {
    if (PlayState::instance)
        if (auto object = PlayState::instance->getLuaObject(name, checkForTextsToo)) return rt::Value(object);
    return getVarInArray(getInstance(), name);
}

// Resolves the first part as an object and each later part from the result before it. An empty
// path gives null.
rt::Value TunekoLua::getPropertyLoopThingWhatever(const std::vector<std::string>& parts, bool checkForTextsToo,
                                                  bool getProperty) {
    if (parts.empty()) return rt::Value();
    rt::Value value = getObjectDirectly(parts[0], checkForTextsToo);
    // With getProperty the walk stops one part early, so the caller can read or write the last one
    // itself: "boyfriend.scale.x" ends on scale. Without it x is resolved too. A single part gives
    // its own object either way.
    const std::size_t end = getProperty ? parts.size() - 1 : parts.size();
    for (std::size_t i = 1; i < end; ++i) value = getVarInArray(value, parts[i]);
    return value;
}

rt::Value TunekoLua::getVarInArray(const rt::Value& instance, const std::string& variable) {
    const rt::MapRef vars = liveVariables();
    const std::vector<std::string> pieces = luacallbacks::split(variable, "[");
    if (pieces.size() == 1) {
        // The map is asked before the instance, whatever the instance is: if it holds "x", then a
        // step "x" on any object yields that entry. An entry that is null falls through to the
        // field.
        if (vars && vars->has(variable)) {
            rt::Value held = vars->get(variable);
            if (!held.isNull()) return held;
        }
        return rt::getField(instance, variable);
    }
    // For an indexed name an existing map entry is taken even when it is null.
    rt::Value current = vars && vars->has(pieces[0]) ? vars->get(pieces[0]) : rt::getField(instance, pieces[0]);
    // "grid[1][2]" gives the pieces "grid", "1]" and "2]", so item 1 of grid is read first, then
    // item 2 of that.
    for (std::size_t i = 1; i < pieces.size(); ++i) current = rt::getIndex(current, bracketIndex(pieces[i]));
    return current;
}

rt::Value TunekoLua::setVarInArray(const rt::Value& instance, const std::string& variable, const rt::Value& value) {
    const rt::MapRef vars = liveVariables();
    const std::vector<std::string> pieces = luacallbacks::split(variable, "[");
    if (pieces.size() == 1) {
        // Only a key that already exists is overwritten in the map, even if its value is null; a
        // new name goes to the instance's field and never creates an entry.
        if (vars && vars->has(variable))
            vars->set(variable, value);
        else
            rt::setField(instance, variable, value);
        return true;
    }
    rt::Value container = vars && vars->has(pieces[0]) ? vars->get(pieces[0]) : rt::getField(instance, pieces[0]);
    // Stops before the last index, which is the one to write: for "grid[1][2]" it reads grid[1],
    // then setIndex stores into its item 2. The result is that inner container, whereas a plain
    // name returns true.
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) container = rt::getIndex(container, bracketIndex(pieces[i]));
    rt::setIndex(container, bracketIndex(pieces.back()), value);
    return container;
}

// [SECTION] group members, cameras and blend modes

rt::Value TunekoLua::getGroupStuff(const rt::Value& leArray, const std::string& variable) {
    const std::vector<std::string> parts = luacallbacks::split(variable, ".");
    if (parts.size() == 1) return mapEntryOrField(leArray, variable);
    // The steps in between are plain field reads that consult neither the variables map nor
    // bracket indices; only the last part may be a map key.
    rt::Value value = rt::getField(leArray, parts[0]);
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) value = rt::getField(value, parts[i]);
    return mapEntryOrField(value, parts.back());
}

void TunekoLua::setGroupStuff(const rt::Value& leArray, const std::string& variable, const rt::Value& value) {
    const std::vector<std::string> parts = luacallbacks::split(variable, ".");
    rt::Value target = leArray;
    // For "scale.x" this reads scale from the item and then sets x on it. With a single part the
    // loop doesn't run and the field is set on leArray itself.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) target = rt::getField(target, parts[i]);
    rt::setField(target, parts.back(), value);
}

flixel::FlxCameraRef TunekoLua::cameraFromString(const std::string& cam) {
    const auto& screen = PlayState::instance;
    // Null is returned only without a screen; a name that isn't recognised, even an empty one,
    // means camGame.
    if (!screen) return nullptr;
    const std::string name = lowered(cam);
    if (name == "camhud" || name == "hud") return screen->camHUD;
    if (name == "camother" || name == "other") return screen->camOther;
    return screen->camGame;
}

backend::BlendMode TunekoLua::blendModeFromString(const std::string& blend) {
    using backend::BlendMode;
    std::string name = lowered(blend);
    // Trims the blanks at both ends: in " ADD " the first letter is at 1 and the last at 3, so
    // three characters remain. A name of blanks only becomes empty, matches no entry and ends as
    // Normal.
    const auto first = name.find_first_not_of(" \t\r\n");
    name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1);
    static const std::pair<const char*, BlendMode> kNames[] = {
        {"add", BlendMode::Add},         {"alpha", BlendMode::Alpha},       {"darken", BlendMode::Darken},
        {"difference", BlendMode::Difference}, {"erase", BlendMode::Erase}, {"hardlight", BlendMode::Hardlight},
        {"invert", BlendMode::Invert},   {"layer", BlendMode::Layer},       {"lighten", BlendMode::Lighten},
        {"multiply", BlendMode::Multiply}, {"overlay", BlendMode::Overlay}, {"screen", BlendMode::Screen},
        {"shader", BlendMode::Shader},   {"subtract", BlendMode::Subtract},
    };
    for (const auto& [text, mode] : kNames)
        if (name == text) return mode;
    return BlendMode::Normal;
}

// [SECTION] property host functions

namespace luacallbacks {

namespace {

// The object a path names: its lone first part, or the last part read from the walk.
rt::Value objectAt(const std::string& path) {
    const std::vector<std::string> parts = split(path, ".");
    // The walk leaves out the last part, so it is read here. A lone name takes the other route,
    // which also finds script-made objects by tag.
    if (parts.size() > 1) return TunekoLua::getVarInArray(TunekoLua::getPropertyLoopThingWhatever(parts), parts.back());
    return TunekoLua::getObjectDirectly(parts[0]);
}

// The collection of the group functions: the current instance's field, or with a "." every
// part of the path resolved.
rt::Value collectionAt(const std::string& path) {
    const std::vector<std::string> parts = split(path, ".");
    if (parts.size() > 1) return TunekoLua::getPropertyLoopThingWhatever(parts, true, false);
    // Goes through getField rather than getVarInArray, so a lone name is not looked up in the
    // variables map.
    return rt::getField(TunekoLua::getInstance(), path);
}

// A null result sends the group functions down their branch for arrays and other indexable
// collections.
std::shared_ptr<flixel::FlxGroupBase> asGroup(const rt::Value& v) { return v.asObjectOf<flixel::FlxGroupBase>(); }

}  // namespace

// Registers each host function under its script name. The string after the name lists the
// arguments in the order the body reads them: s through str, i through integer, b through flag and
// d through value, which keeps the script's own type.
void addPropertyBodies(Bodies& b) {
    b.def(31, "getProperty", "s") = [](Call& c) -> rt::Value {
        const std::string path = c.str(0);
        const std::vector<std::string> parts = split(path, ".");
        // For "stage.members[2].x" the walk ends on item 2 of members, and x is read from that.
        if (parts.size() > 1)
            return c.orNil(TunekoLua::getVarInArray(TunekoLua::getPropertyLoopThingWhatever(parts), parts.back()));
        // A lone name is tried in the variables map and on the instance, without the tag lookup
        // that the first part of a longer path gets.
        return c.orNil(TunekoLua::getVarInArray(TunekoLua::getInstance(), path));
    };
    b.def(32, "setProperty", "s,d") = [](Call& c) -> rt::Value {
        const std::string path = c.str(0);
        const std::vector<std::string> parts = split(path, ".");
        // Splits the path as getProperty does, so both reach the same owner before the last part
        // is handled.
        if (parts.size() > 1)
            TunekoLua::setVarInArray(TunekoLua::getPropertyLoopThingWhatever(parts), parts.back(), c.value(1));
        else
            TunekoLua::setVarInArray(TunekoLua::getInstance(), path, c.value(1));
        return true;
    };
    b.def(33, "getPropertyFromGroup", "s,i,d") = [](Call& c) -> rt::Value {
        const rt::Value collection = collectionAt(c.str(0));
        const std::int32_t index = c.integer(1);
        const rt::Value& field = c.value(2);
        // In a group the third argument is turned into text and used as a field path, even when it
        // is a number.
        if (auto group = asGroup(collection))
            return c.orNil(c.script.getGroupStuff(rt::Value(group->basicAt(index)), rt::toText(field)));
        const rt::Value item = rt::getIndex(collection, index);
        if (item.isNull()) {
            c.script.luaTrace("getPropertyFromGroup: Object #" + std::to_string(index) + " from group: " + c.str(0) +
                                  " doesn't exist!",
                              false, false, kRed);
            return c.orNil(rt::Value());
        }
        // For an array of arrays a whole number picks a slot: index 3 with field 1 reads item 3,
        // then its item 1.
        if (field.isInt()) return c.orNil(rt::getIndex(item, field.asInt()));
        return c.orNil(c.script.getGroupStuff(item, rt::toText(field)));
    };
    b.def(34, "setPropertyFromGroup", "s,i,d,d") = [](Call& c) -> rt::Value {
        const rt::Value collection = collectionAt(c.str(0));
        const std::int32_t index = c.integer(1);
        const rt::Value& field = c.value(2);
        if (auto group = asGroup(collection)) {
            c.script.setGroupStuff(rt::Value(group->basicAt(index)), rt::toText(field), c.value(3));
            return rt::Value();
        }
        const rt::Value item = rt::getIndex(collection, index);
        // A missing item ends the call quietly, where getPropertyFromGroup would trace a message.
        if (item.isNull()) return rt::Value();
        if (field.isInt())
            rt::setIndex(item, field.asInt(), c.value(3));
        else
            c.script.setGroupStuff(item, rt::toText(field), c.value(3));
        return rt::Value();
    };
    b.def(35, "removeFromGroup", "s,i,b=false") = [](Call& c) -> rt::Value {
        // The name is read as one field of the current instance; dotted paths aren't split here.
        const rt::Value collection = rt::getField(TunekoLua::getInstance(), c.str(0));
        const std::int32_t index = c.integer(1);
        const bool keep = c.flag(2);
        if (auto group = asGroup(collection)) {
            // The local reference keeps the member usable after the group has let go of it, since
            // destroy comes last. With the keep flag set the member is only taken out, neither
            // killed nor destroyed.
            flixel::FlxBasicRef member = group->basicAt(index);
            if (!member) return rt::Value();
            if (!keep) member->kill();
            group->removeBasic(member, true);
            if (!keep) member->destroy();
            return rt::Value();
        }
        // The item is fetched first because remove is given the item itself, not its index.
        rt::callMethod(collection, "remove", {rt::getIndex(collection, index)});
        return rt::Value();
    };
    // The two class-property calls name their class as scripts see it.
    b.def(36, "getPropertyFromClass", "s,s") = [](Call& c) -> rt::Value {
        const rt::ClassInfo* cls = rt::resolveClass(c.str(0));
        if (!cls) return c.orNil(rt::Value());
        rt::Value value(cls);
        // The walk starts from the class, so its static fields are reached like instance fields,
        // and the variables map still goes first at each part.
        for (const std::string& part : split(c.str(1), ".")) value = TunekoLua::getVarInArray(value, part);
        return c.orNil(value);
    };
    b.def(37, "setPropertyFromClass", "s,s,d") = [](Call& c) -> rt::Value {
        const rt::ClassInfo* cls = rt::resolveClass(c.str(0));
        // An unknown class still answers true, though nothing was set.
        if (!cls) return true;
        const std::vector<std::string> parts = split(c.str(1), ".");
        rt::Value value(cls);
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) value = TunekoLua::getVarInArray(value, parts[i]);
        TunekoLua::setVarInArray(value, parts.back(), c.value(2));
        return true;
    };
    b.def(38, "getObjectOrder", "s") = [](Call& c) -> rt::Value {
        auto object = objectAt(c.str(0)).asObjectOf<flixel::FlxBasic>();
        if (!object) {
            c.script.luaTrace("getObjectOrder: Object " + c.str(0) + " doesn't exist!", false, false, kRed);
            return -1;
        }
        auto instance = asGroup(TunekoLua::getInstance());
        // The position counts within the current instance's own list. A result of -1 also covers
        // an instance that isn't a group.
        return instance ? instance->indexOfBasic(object) : -1;
    };
    b.def(39, "setObjectOrder", "s,i") = [](Call& c) -> rt::Value {
        auto object = objectAt(c.str(0)).asObjectOf<flixel::FlxBasic>();
        if (!object) {
            c.script.luaTrace("setObjectOrder: Object " + c.str(0) + " doesn't exist!", false, false, kRed);
            return rt::Value();
        }
        if (auto instance = asGroup(TunekoLua::getInstance())) {
            // Removing first means the new position counts without the object. Moving a to 2 in a,
            // b, c, d leaves b, c, d and then gives b, c, a, d, so the object lands on the index
            // asked for.
            instance->removeBasic(object, true);
            instance->insertBasic(c.integer(1), object);
        }
        return rt::Value();
    };
}

}  // namespace luacallbacks
