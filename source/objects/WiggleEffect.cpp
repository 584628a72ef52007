/*
 * Feeds a wave shader from a small set of values that scripts can write. Each setter stores its
 * field and passes the value to send, which puts it into the shader's parameter of that name; the
 * fragment program then reads it as a uniform. Shader time has no field of its own: it lives in
 * uTime, which update reads back, advances and stores again. The wave kinds must be registered
 * before set_effectType can turn a value into its number.
 */
#include "source/objects/WiggleEffect.h"

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/EnumInfo.h"
#include "runtime/reflect/Registry.h"

namespace {

// The texture coordinate each pixel samples is shifted by A·sin(F·t + T·S), with t running
// down (DREAMY, HEAT_WAVE_VERTICAL), across (WAVY, HEAT_WAVE_HORIZONTAL) or both ways (FLAG).
// The colour is the texture's as sampled: no alpha or colour transform.
constexpr const char* kWaveFragment = R"(#pragma header
uniform float uTime;

const int EFFECT_TYPE_DREAMY = 0;
const int EFFECT_TYPE_WAVY = 1;
const int EFFECT_TYPE_HEAT_WAVE_HORIZONTAL = 2;
const int EFFECT_TYPE_HEAT_WAVE_VERTICAL = 3;
const int EFFECT_TYPE_FLAG = 4;

uniform int effectType;
uniform float uSpeed;
uniform float uFrequency;
uniform float uWaveAmplitude;

vec2 shifted(vec2 p) {
	float phase = uTime * uSpeed;
	if (effectType == EFFECT_TYPE_DREAMY) {
		return vec2(p.x + uWaveAmplitude * sin(uFrequency * p.y + phase), p.y);
	} else if (effectType == EFFECT_TYPE_WAVY) {
		return vec2(p.x, p.y + uWaveAmplitude * sin(uFrequency * p.x + phase));
	} else if (effectType == EFFECT_TYPE_HEAT_WAVE_HORIZONTAL) {
		return vec2(p.x + uWaveAmplitude * sin(uFrequency * p.x + phase), p.y);
	} else if (effectType == EFFECT_TYPE_HEAT_WAVE_VERTICAL) {
		return vec2(p.x, p.y + uWaveAmplitude * sin(uFrequency * p.y + phase));
	} else if (effectType == EFFECT_TYPE_FLAG) {
		return vec2(p.x + uWaveAmplitude * sin(uFrequency * p.x + 5.0 * p.y + phase),
		            p.y + uWaveAmplitude * sin(uFrequency * p.y + 10.0 * p.x + phase));
	}
	return p;
}

void main() {
	gl_FragColor = texture2D(bitmap, shifted(openfl_TextureCoordv));
}
)";

// Stores [v] as the one value of the shader parameter [name].
void send(const std::shared_ptr<WiggleShader>& shader, const char* name, rt::Value v) {
    // Parameters hold arrays, so even a single number is wrapped in one. A name the shader does
    // not have is skipped.
    if (!shader) return;  // a script may have taken the shader away
    if (auto p = shader->data().getAs<openfl::ShaderParameter>(name)) p->value = rt::Value::array({std::move(v)});
}

// Gives 0 when the shader, the parameter or its value is absent, so time then counts from 0.
double current(const std::shared_ptr<WiggleShader>& shader, const char* name) {
    if (!shader) return 0;
    auto p = shader->data().getAs<openfl::ShaderParameter>(name);
    if (!p || !p->value.isArray() || p->value.asArray()->empty()) return 0;
    return rt::toNumber(p->value.asArray()->front());
}

}  // namespace

// The order here has to match the EFFECT_TYPE constants in the fragment program, because
// set_effectType sends the position found in this list. "FLAG" is fifth and goes out as 4.
void registerWiggleEffectTypeEnum() {
    using T = WiggleEffectType;
    rt::registerEnum<T>("WiggleEffectType", {{"DREAMY", T::DREAMY},
                                             {"WAVY", T::WAVY},
                                             {"HEAT_WAVE_HORIZONTAL", T::HEAT_WAVE_HORIZONTAL},
                                             {"HEAT_WAVE_VERTICAL", T::HEAT_WAVE_VERTICAL},
                                             {"FLAG", T::FLAG}});
}

WiggleShader::WiggleShader() : FlxGraphicsShader(kWaveFragment) {}

// The field is written directly, so uTime is the one parameter sent here; the others go out when
// their setters are called.
WiggleEffect::WiggleEffect() : shader(std::make_shared<WiggleShader>()) {
    effectType = rt::toValue(WiggleEffectType::DREAMY);
    send(shader, "uTime", rt::Value(0.0));
}

void WiggleEffect::update(double elapsed) { send(shader, "uTime", rt::Value(current(shader, "uTime") + elapsed)); }

// The wave's phase is time times speed, so a jump in time also jumps the wave unless the speed is
// 0.
void WiggleEffect::setValue(double value) { send(shader, "uTime", rt::Value(value)); }

// The lookup goes by name in the registered enum. The shader has no branch for -1 and samples the
// texture unshifted, so null turns the wave off.
rt::Value WiggleEffect::set_effectType(const rt::Value& value) {
    effectType = value;
    // The position of the value's name among the kinds' names; -1 for null or a stranger.
    int index = -1;
    if (value.isEnum() && value.asEnum())
        if (const rt::EnumInfo* kinds = rt::enumOf<WiggleEffectType>())
            index = kinds->findConstructor(value.asEnum()->name);
    send(shader, "effectType", rt::Value(index));
    return value;
}

// A new speed applies to all the time already counted, so the wave jumps: at time 10, going from
// speed 2 to 3 moves the phase from 20 to 30.
double WiggleEffect::set_waveSpeed(double value) {
    waveSpeed = value;
    send(shader, "uSpeed", rt::Value(value));
    return value;
}

// A frequency of about 6.28 fits one full wave across the texture; doubling it fits two.
double WiggleEffect::set_waveFrequency(double value) {
    waveFrequency = value;
    send(shader, "uFrequency", rt::Value(value));
    return value;
}

// An amplitude of 0.1 moves a sample by up to a tenth of the texture, and 0 leaves the image
// unbent along both axes.
double WiggleEffect::set_waveAmplitude(double value) {
    waveAmplitude = value;
    send(shader, "uWaveAmplitude", rt::Value(value));
    return value;
}

// [SECTION] Reflection

void WiggleShader::reflect(rt::ClassBuilder<WiggleShader>& c) {
    c.base<flixel::FlxGraphicsShader>().constructor<>();
}

// The wave properties write through the setters, so a script's assignment reaches the shader too.
// shader is a plain field that a script can replace; a replacement receives values as they are
// next set, since a setter sends even an unchanged value.
void WiggleEffect::reflect(rt::ClassBuilder<WiggleEffect>& c) {
    using W = WiggleEffect;
    using V = const rt::Value&;
    c.base<rt::Object>()
        .constructor<>()
        .field("shader", &W::shader)
        .property("effectType", [](W& w) { return w.effectType; }, [](W& w, V v) { w.set_effectType(v); })
        .property("waveSpeed", [](W& w) { return w.waveSpeed; }, [](W& w, double v) { w.set_waveSpeed(v); })
        .property("waveFrequency", [](W& w) { return w.waveFrequency; }, [](W& w, double v) { w.set_waveFrequency(v); })
        .property("waveAmplitude", [](W& w) { return w.waveAmplitude; }, [](W& w, double v) { w.set_waveAmplitude(v); })
        .method("update", &W::update)
        .method("setValue", &W::setValue)
        .method("set_effectType", &W::set_effectType)
        .method("set_waveSpeed", &W::set_waveSpeed)
        .method("set_waveFrequency", &W::set_waveFrequency)
        .method("set_waveAmplitude", &W::set_waveAmplitude);
}
