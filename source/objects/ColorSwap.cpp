#include "source/objects/ColorSwap.h"

#include <string>
#include <vector>

#include "platform/openfl/display/ShaderInput.h"
#include "platform/openfl/display/ShaderParameter.h"
#include "runtime/reflect/ClassBuilder.h"

// RGB → HSV and back in the branch-free form (K constants, epsilon 1e-10 in both divisions).
// Saturation is clamped after the shift; hue wraps through fract() on the way back and the
// value is left unclamped. The outline looks 3 texels right, left, down and up (no diagonals).
const char* const ColorSwapShader::kFragmentSource = R"(#pragma header
uniform vec3 uTime;
uniform bool awesomeOutline;

vec3 rgb2hsv(vec3 c) {
	vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
	vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
	vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
	float d = q.x - min(q.w, q.y);
	float e = 1.0e-10;
	return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 hsv2rgb(vec3 c) {
	vec4 K = vec4(1.0, 2.0 / 3.0, 1.0 / 3.0, 3.0);
	vec3 p = abs(fract(c.xxx + K.xyz) * 6.0 - K.www);
	return c.z * mix(K.xxx, clamp(p - K.xxx, 0.0, 1.0), c.y);
}

void main() {
	vec4 color = flixel_texture2D(bitmap, openfl_TextureCoordv);
	vec3 hsv = rgb2hsv(color.rgb);
	hsv.x += uTime.x;
	hsv.y = clamp(hsv.y + uTime.y, 0.0, 1.0);
	hsv.z *= 1.0 + uTime.z;
	vec4 result = vec4(hsv2rgb(hsv), color.a);

	if (awesomeOutline && result.a <= 0.5) {
		vec2 step3 = vec2(3.0) / openfl_TextureSize;
		if (flixel_texture2D(bitmap, openfl_TextureCoordv + vec2(step3.x, 0.0)).a != 0.0
			|| flixel_texture2D(bitmap, openfl_TextureCoordv - vec2(step3.x, 0.0)).a != 0.0
			|| flixel_texture2D(bitmap, openfl_TextureCoordv + vec2(0.0, step3.y)).a != 0.0
			|| flixel_texture2D(bitmap, openfl_TextureCoordv - vec2(0.0, step3.y)).a != 0.0)
			result = vec4(1.0, 1.0, 1.0, 1.0);
	}
	gl_FragColor = result;
}
)";

namespace {

// The engine's default vertex text, expanded once (every colour-swap shader uses it).
const std::string& defaultVertex() {
    static const std::string text = openfl::GraphicsShader::defaultVertexSource();
    return text;
}

// The class's fragment text as a string, made once (every colour-swap shader copies it).
const std::string& ownFragment() {
    static const std::string text = ColorSwapShader::kFragmentSource;
    return text;
}

// What the scan of the class's own texts finds, taken from the first colour-swap shader that
// scanned them: the entries of its `data` in order, as they stood before anything used them, with
// the standard member each became, and the final texts its program is built from. The texts never
// change, so neither does this.
struct Declarations {
    bool taken = false;
    // False when the scan's lists hold something `data` does not show once (a name declared
    // twice): the copy could not rebuild them exactly, so every shader scans.
    bool usable = false;
    struct Entry {
        std::shared_ptr<openfl::ShaderInput> input;  // one of the two is set
        std::shared_ptr<openfl::ShaderParameter> parameter;
        openfl::ShaderInputRef openfl::Shader::*standardInput = nullptr;
        openfl::ShaderParameterRef openfl::Shader::*standardParameter = nullptr;
    };
    std::vector<Entry> entries;
    std::size_t inputs = 0, bools = 0, floats = 0, ints = 0;
    std::string finalVertex, finalFragment;
    // The key of the program on its context (the two final texts).
    std::string programKey;
    // The program whose locations the entries' `index` hold (none until a shader found them).
    std::weak_ptr<openfl::Program3D> locatedIn;
};

Declarations& declarations() {
    static Declarations d;
    return d;
}

std::shared_ptr<openfl::ShaderInput> copyOf(const openfl::ShaderInput& in) {
    auto c = std::make_shared<openfl::ShaderInput>();
    c->name = in.name;
    c->isUniform = in.isUniform;
    return c;
}

std::shared_ptr<openfl::ShaderParameter> copyOf(const openfl::ShaderParameter& p) {
    auto c = std::make_shared<openfl::ShaderParameter>();
    c->name = p.name;
    c->type = p.type;
    c->arrayLength = p.arrayLength;
    c->length = p.length;
    c->isBool = p.isBool;
    c->isInt = p.isInt;
    c->isFloat = p.isFloat;
    c->isUniform = p.isUniform;
    c->uniformMatrix = p.uniformMatrix;
    return c;
}

// The standard member of [shader] that holds [in] (null: none).
openfl::ShaderInputRef openfl::Shader::*standardMemberOf(const openfl::Shader& shader, const openfl::ShaderInputRef& in) {
    for (auto member : {&openfl::Shader::bitmap, &openfl::Shader::texture})
        if (shader.*member == in) return member;
    return nullptr;
}

openfl::ShaderParameterRef openfl::Shader::*standardMemberOf(const openfl::Shader& shader,
                                                              const openfl::ShaderParameterRef& p) {
    for (auto member : {&openfl::Shader::hasColorTransformParam, &openfl::Shader::alphaParam,
                        &openfl::Shader::colorMultiplierParam, &openfl::Shader::colorOffsetParam,
                        &openfl::Shader::matrixParam, &openfl::Shader::positionParam,
                        &openfl::Shader::textureCoordParam, &openfl::Shader::textureSizeParam})
        if (shader.*member == p) return member;
    return nullptr;
}

}  // namespace

ColorSwapShader::ColorSwapShader() : FlxGraphicsShader(DeferInit{}, ownFragment(), defaultVertex()) { initGL(); }

void ColorSwapShader::initGL() {
    Declarations& d = declarations();
    const bool rescan = glSourceDirty || !paramBool;
    const bool ownTexts = glFragmentSource == ownFragment() && glVertexSource == defaultVertex() &&
                          precisionHint == kPrecisionFull;
    if (!rescan || !ownTexts || !d.usable) {
        FlxGraphicsShader::initGL();
        if (!rescan || !ownTexts || d.taken) return;
        // The first scan of the class's texts: keep what it found. Reading `data` may run the
        // initialisation again; the lists exist by now, so that does not scan.
        d.taken = true;
        d.inputs = inputBitmapData->size();
        d.bools = paramBool->size();
        d.floats = paramFloat->size();
        d.ints = paramInt->size();
        for (const std::string& name : data().names()) {
            const rt::ObjectRef entry = data().get(name);
            if (auto in = std::dynamic_pointer_cast<openfl::ShaderInput>(entry))
                d.entries.push_back({copyOf(*in), nullptr, standardMemberOf(*this, in), nullptr});
            else if (auto p = std::dynamic_pointer_cast<openfl::ShaderParameter>(entry))
                d.entries.push_back({nullptr, copyOf(*p), nullptr, standardMemberOf(*this, p)});
        }
        d.usable = d.entries.size() == d.inputs + d.bools + d.floats + d.ints;
        d.finalVertex = finalText(glVertexSource, true);
        d.finalFragment = finalText(glFragmentSource, false);
        d.programKey = d.finalVertex + d.finalFragment;
        return;
    }
    // Each declaration appears once in `data`, so adding fresh copies in its order, each to the
    // standard member it became, rebuilds the lists, the standard members and `data` as the scan
    // would.
    resetGLData();
    reserveDeclarations(d.inputs, d.bools, d.floats, d.ints);
    for (const Declarations::Entry& entry : d.entries) {
        if (entry.input) appendInput(copyOf(*entry.input), entry.standardInput);
        else appendParameter(copyOf(*entry.parameter), entry.standardParameter);
    }
    if (!context || program) return;
    if (!takeProgram(d.finalVertex, d.finalFragment, d.programKey)) return;
    // A program gives every shader of the same texts the same locations: found once, copied after.
    const auto located = d.locatedIn.lock();
    if (located && located == program) {
        std::size_t i = 0, b = 0, f = 0, n = 0;
        for (const Declarations::Entry& entry : d.entries) {
            if (entry.input) {
                (*inputBitmapData)[i++]->index = entry.input->index;
            } else {
                const openfl::ShaderParameter& model = *entry.parameter;
                auto& list = model.isBool ? *paramBool : model.isInt ? *paramInt : *paramFloat;
                std::size_t& at = model.isBool ? b : model.isInt ? n : f;
                list[at++]->index = model.index;
            }
        }
        return;
    }
    locateDeclarations();
    std::size_t i = 0, b = 0, f = 0, n = 0;
    for (Declarations::Entry& entry : d.entries) {
        if (entry.input) {
            entry.input->index = (*inputBitmapData)[i++]->index;
        } else {
            openfl::ShaderParameter& model = *entry.parameter;
            const auto& list = model.isBool ? *paramBool : model.isInt ? *paramInt : *paramFloat;
            std::size_t& at = model.isBool ? b : model.isInt ? n : f;
            model.index = list[at++]->index;
        }
    }
    d.locatedIn = program;
}

ColorSwap::ColorSwap() = default;

std::shared_ptr<ColorSwapShader> ColorSwap::shader() const {
    if (shaderChosen_) return shader_;
    shaderChosen_ = true;
    // Made now, it carries the values written so far, as one made at construction would.
    shader_ = std::make_shared<ColorSwapShader>();
    auto& data = shader_->data();
    if (auto uTime = data.getAs<openfl::ShaderParameter>("uTime"))
        uTime->value = rt::Value::array({hue.get(), saturation.get(), brightness.get()});
    if (auto outline = data.getAs<openfl::ShaderParameter>("awesomeOutline"))
        outline->value = rt::Value::array({false});
    return shader_;
}

void ColorSwap::setShader(std::shared_ptr<ColorSwapShader> shader) {
    shaderChosen_ = true;
    shader_ = std::move(shader);
}

void ColorSwap::setShift(int index, double v) {
    // Not made yet: the value reaches the shader when it is made. Scripts can write the shader
    // field; without a shader only the value is kept.
    if (!shaderChosen_ || !shader_) return;
    auto uTime = shader_->data().getAs<openfl::ShaderParameter>("uTime");
    if (!uTime) return;
    // A script may have replaced the list with something shorter or of another kind: start a
    // fresh one that carries the three current values.
    if (!uTime->value.isArray() || uTime->value.asArray()->size() < 3)
        uTime->value = rt::Value::array({hue.get(), saturation.get(), brightness.get()});
    (*uTime->value.asArray())[static_cast<std::size_t>(index)] = rt::Value(v);
}

void ColorSwap::set_hue(double v) {
    hue.raw(v);
    setShift(0, v);
}

void ColorSwap::set_saturation(double v) {
    saturation.raw(v);
    setShift(1, v);
}

void ColorSwap::set_brightness(double v) {
    brightness.raw(v);
    setShift(2, v);
}

void ColorSwapShader::reflect(rt::ClassBuilder<ColorSwapShader>& c) {
    c.base<flixel::FlxGraphicsShader>().constructor<>();
}

void ColorSwap::reflect(rt::ClassBuilder<ColorSwap>& c) {
    c.constructor<>()
        .property("shader", &ColorSwap::shader, &ColorSwap::setShader)
        .property(RT_FLX_PROPERTY(ColorSwap, hue))
        .property(RT_FLX_PROPERTY(ColorSwap, saturation))
        .property(RT_FLX_PROPERTY(ColorSwap, brightness))
        .method("set_hue", rt::assigner(&ColorSwap::hue))
        .method("set_saturation", rt::assigner(&ColorSwap::saturation))
        .method("set_brightness", rt::assigner(&ColorSwap::brightness));
}
