/*
 * Builds an interpreter preset with game names and runs snippet text in it. Class names are
 * resolved once, in the constructor, while setVar, getVar and removeVar look up the gameplay
 * screen again at each call and work on its `variables`, not on the interpreter's own table.
 * execute passes text through the parser common to all runners, then through this runner's
 * interpreter, so names left in that interpreter's table are there for later snippets.
 */
#include "source/scripting/HScript.h"

#include <string_view>
#include <utility>

#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "source/gameplay/PlayState.h"

namespace {

// The class registered under [fullName] as a value, or null for an unknown name: snippets
// reach classes by their script-visible names.
rt::Value classValue(std::string_view fullName) {
    const rt::ClassInfo* cls = rt::resolveClass(fullName);
    return cls ? rt::Value(cls) : rt::Value();
}

// The `variables` map of the gameplay screen live now (looked up on every call), or null.
rt::Value liveVariables() {
    if (PlayState::liveInstance().isNull()) return rt::Value();
    return rt::Value(PlayState::instance->variables);
}

// Gives a null value for a missing argument, so a snippet may pass too few. The fallback is static
// because a reference is returned; a local would be gone by then.
const rt::Value& argAt(std::span<const rt::Value> args, std::size_t i) {
    static const rt::Value none;
    return i < args.size() ? args[i] : none;
}

// Without a live screen the write is dropped silently. A `variables` that is not a plain map is
// reached through its own "set" method, whose result, failure included, is ignored. A missing
// second argument stores null.
rt::Value setVar(std::span<const rt::Value> args) {
    rt::Value vars = liveVariables();
    const std::string name = rt::toText(argAt(args, 0));
    if (vars.isMap())
        vars.asMap()->set(name, argAt(args, 1));
    else if (!vars.isNull())
        rt::callMethod(vars, "set", {rt::Value(name), argAt(args, 1)});
    return rt::Value();
}

rt::Value getVar(std::span<const rt::Value> args) {
    rt::Value vars = liveVariables();
    const std::string name = rt::toText(argAt(args, 0));
    if (vars.isMap()) return vars.asMap()->get(name);
    if (vars.isNull()) return rt::Value();
    // A failed call reads as null, the same answer as when no screen is live.
    rt::CallResult r = rt::callMethod(vars, "get", {rt::Value(name)});
    return r.ok() ? r.value : rt::Value();
}

rt::Value removeVar(std::span<const rt::Value> args) {
    rt::Value vars = liveVariables();
    const std::string name = rt::toText(argAt(args, 0));
    if (vars.isMap()) return rt::Value(vars.asMap()->remove(name));
    if (vars.isNull()) return rt::Value(false);
    rt::CallResult r = rt::callMethod(vars, "remove", {rt::Value(name)});
    // Both a failed call and a false answer give false, so the caller gets a Bool on every path.
    return rt::Value(r.ok() && rt::toBool(r.value));
}

}  // namespace

HScript::HScript() : interp_(hscript::Interp::create()) {
    rt::ValueMap& vars = *interp_->variables();
    vars.set("FlxG", classValue("flixel.FlxG"));
    vars.set("FlxSprite", classValue("flixel.FlxSprite"));
    vars.set("FlxCamera", classValue("flixel.FlxCamera"));
    vars.set("FlxTimer", classValue("flixel.util.FlxTimer"));
    vars.set("FlxTween", classValue("flixel.tweens.FlxTween"));
    vars.set("FlxEase", classValue("flixel.tweens.FlxEase"));
    vars.set("PlayState", classValue("PlayState"));
    // Taken once: this entry keeps the value from construction, null if no screen was live, even
    // after the screen changes.
    vars.set("game", PlayState::liveInstance());
    vars.set("Paths", classValue("Paths"));
    vars.set("Conductor", classValue("Conductor"));
    vars.set("ClientPrefs", classValue("ClientPrefs"));
    vars.set("Character", classValue("Character"));
    vars.set("Alphabet", classValue("Alphabet"));
    vars.set("CustomSubstate", classValue("CustomSubstate"));
    vars.set("FlxRuntimeShader", classValue("flixel.addons.display.FlxRuntimeShader"));
    vars.set("ShaderFilter", classValue("openfl.filters.ShaderFilter"));
    vars.set("StringTools", classValue("StringTools"));
    vars.set("setVar", rt::Value(rt::Function::make("setVar", &setVar)));
    vars.set("getVar", rt::Value(rt::Function::make("getVar", &getVar)));
    vars.set("removeVar", rt::Value(rt::Function::make("removeVar", &removeVar)));
}

const std::shared_ptr<hscript::Parser>& HScript::sharedParser() {
    // Made on the first call and kept from then on, so settings changed on it carry over to other
    // runners.
    static const std::shared_ptr<hscript::Parser> shared = std::make_shared<hscript::Parser>();
    return shared;
}

rt::Value HScript::execute(const std::string& code) {
    // The limit counts bytes, not characters, and is inclusive: 1048576 bytes pass, 1048577 are
    // refused.
    if (code.size() > kMaxSnippetBytes) {
        // Refused before any work: a huge text would cost its length in lexing and parsing.
        const std::string message =
            fmt::format("a snippet of {} bytes is refused: longer than {} bytes", code.size(), kMaxSnippetBytes);
        RT_LOG("HSCRIPT: {}", message);
        throw hscript::ScriptError::parse({message});
    }
    // The parser is shared, so both settings are made again for every snippet.
    hscript::Parser& p = parser();
    p.line = 1;
    p.allowTypes = true;
    // Parsing ends before the run begins, so a snippet that starts another one while running does
    // not disturb its own parse.
    return interp_->execute(p.parseString(code));
}

void HScript::reflect(rt::ClassBuilder<HScript>& c) {
    c.constructor<>()
        .property("interp", [](HScript& h) { return h.interp(); })
        .property("variables", [](HScript& h) { return h.variables(); })
        .method("execute", &HScript::execute)
        .staticProperty("parser", [] { return sharedParser(); });
}
