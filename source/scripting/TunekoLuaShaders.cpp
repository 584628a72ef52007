// Shaders for scripts: a shader's sources loaded by name from the mods' shaders/ folders into
// the screen's cache, a runtime shader of its own for each sprite that gets one, and the
// uniforms read and written by name. With the shaders setting off nothing loads or attaches.
#include "platform/flixel/graphics/FlxGraphic.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"
#include "source/scripting/TunekoLuaShared.h"
#include "source/flixel/addons/display/FlxRuntimeShader.h"

namespace luacallbacks {

namespace {

using flixel::addons::display::FlxRuntimeShader;

// Loads the sources of [name] for the calling script, with its messages.
bool loadShader(Call& c, const std::string& name) {
    auto screen = game();
    if (!ClientPrefs::shaders || !screen) return false;
    if (screen->runtimeShaders && screen->runtimeShaders->has(name)) {
        c.script.luaTrace("Shader " + name + " was already initialized!");
        return true;
    }
    if (screen->initLuaShader(name)) return true;
    c.script.luaTrace("Missing shader " + name + " .frag AND .vert files!", false, false, kRedColor);
    return false;
}

// A uniform setter: nothing without a runtime shader on the sprite.
Body uniformSetter(std::function<void(FlxRuntimeShader&, Call&)> set) {
    return [set](Call& c) -> rt::Value {
        if (auto shader = c.script.getShader(c.str(0))) set(*shader, c);
        return rt::Value();
    };
}

// A single-value getter: nil without a runtime shader.
Body uniformGetter(rt::Value (FlxRuntimeShader::*read)(const std::string&)) {
    return [read](Call& c) -> rt::Value {
        auto shader = c.script.getShader(c.str(0));
        return c.orNil(shader ? ((*shader).*read)(c.str(1)) : rt::Value());
    };
}

}  // namespace

void addShaderBodies(Bodies& b) {
    b.def(2, "initLuaShader", "s,i=120") = [](Call& c) -> rt::Value { return loadShader(c, c.str(0)); };
    b.def(3, "setSpriteShader", "s,s") = [](Call& c) -> rt::Value {
        auto screen = game();
        if (!ClientPrefs::shaders || !screen) return false;
        const std::string name = c.str(1);
        if ((!screen->runtimeShaders || !screen->runtimeShaders->has(name)) && !loadShader(c, name)) {
            c.script.luaTrace("setSpriteShader: Shader " + name + " is missing!", false, false, kRedColor);
            return false;
        }
        auto sprite = spriteAtPath(c.str(0));
        if (!sprite) return false;
        sprite->shader = screen->createRuntimeShader(name);
        return true;
    };
    b.def(4, "removeSpriteShader", "s") = [](Call& c) -> rt::Value {
        auto sprite = spriteAtPath(c.str(0));
        if (!sprite) return false;
        sprite->shader = nullptr;
        return true;
    };
    b.def(5, "getShaderBool", "s,s") = uniformGetter(&FlxRuntimeShader::getBool);
    b.def(7, "getShaderInt", "s,s") = uniformGetter(&FlxRuntimeShader::getInt);
    b.def(9, "getShaderFloat", "s,s") = uniformGetter(&FlxRuntimeShader::getFloat);
    b.def(11, "setShaderBool", "s,s,b") =
        uniformSetter([](FlxRuntimeShader& s, Call& c) { s.setBool(c.str(1), c.flag(2)); });
    b.def(12, "setShaderBoolArray", "s,s,d") =
        uniformSetter([](FlxRuntimeShader& s, Call& c) { s.setBoolArray(c.str(1), c.value(2)); });
    b.def(13, "setShaderInt", "s,s,i") =
        uniformSetter([](FlxRuntimeShader& s, Call& c) { s.setInt(c.str(1), c.integer(2)); });
    b.def(14, "setShaderIntArray", "s,s,d") =
        uniformSetter([](FlxRuntimeShader& s, Call& c) { s.setIntArray(c.str(1), c.value(2)); });
    b.def(15, "setShaderFloat", "s,s,f") =
        uniformSetter([](FlxRuntimeShader& s, Call& c) { s.setFloat(c.str(1), c.number(2)); });
    b.def(16, "setShaderFloatArray", "s,s,d") =
        uniformSetter([](FlxRuntimeShader& s, Call& c) { s.setFloatArray(c.str(1), c.value(2)); });
    b.def(17, "setShaderSampler2D", "s,s,s") = uniformSetter([](FlxRuntimeShader& s, Call& c) {
        auto graphic = Paths::returnGraphic(c.str(2));
        if (graphic && graphic->bitmap) s.setSampler2D(c.str(1), graphic->bitmap);
    });
}

}  // namespace luacallbacks
