/*
 * Checks that a wiggle effect built by name forwards each field to its shader uniform. Fields are
 * written through reflection, as a script would, and read back from the shader's parameter data,
 * so both ends of a setter are covered. The steps share one effect and build on each other, and
 * the shader is removed last because every uniform read needs it.
 */
#include "source/objects/WiggleEffect.h"

#include <gtest/gtest.h>

#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "tests/source/support/SongDataFixture.h"

namespace {

class WiggleEffectTest : public testsupport::SongDataFixture {};

// Yields the first element of the parameter's value array, or null when the parameter, the array
// or its content is absent. EXPECT_NE does not stop the function, so the return line tests the
// pointer again.
rt::Value uniform(WiggleEffect& e, const char* name) {
    auto p = e.shader->data().getAs<openfl::ShaderParameter>(name);
    EXPECT_NE(p, nullptr) << name;
    return p && p->value.isArray() && !p->value.asArray()->empty() ? p->value.asArray()->front() : rt::Value();
}

}  // namespace

TEST_F(WiggleEffectTest, SendsEachValueToItsUniform) {
    auto made = rt::createInstance("WiggleEffect", {});
    ASSERT_TRUE(made.ok());
    const rt::Value effect = made.value;
    auto& e = *effect.asObjectOf<WiggleEffect>();
    // New: DREAMY and zeros, with only the time sent.
    EXPECT_EQ(rt::getField(effect, "effectType"), rt::toValue(WiggleEffectType::DREAMY));
    EXPECT_EQ(uniform(e, "uTime"), rt::Value(0.0));
    for (const char* unset : {"effectType", "uSpeed", "uFrequency", "uWaveAmplitude"})
        EXPECT_TRUE(uniform(e, unset).isNull()) << unset;

    const std::pair<const char*, const char*> fields[] = {
        {"waveSpeed", "uSpeed"}, {"waveFrequency", "uFrequency"}, {"waveAmplitude", "uWaveAmplitude"}};
    for (const auto& [field, name] : fields) {
        ASSERT_TRUE(rt::setField(effect, field, rt::Value(0.75)));
        EXPECT_EQ(rt::getField(effect, field), rt::Value(0.75));
        EXPECT_EQ(uniform(e, name), rt::Value(0.75)) << name;
    }
    const std::pair<rt::Value, int> kinds[] = {{rt::toValue(WiggleEffectType::FLAG), 4},
                                               {rt::toValue(WiggleEffectType::WAVY), 1},
                                               {rt::Value(), -1}};
    for (const auto& [kind, index] : kinds) {
        ASSERT_TRUE(rt::setField(effect, "effectType", kind));
        EXPECT_EQ(uniform(e, "effectType"), rt::Value(index));
    }

    // Update adds up elapsed time: 0.125 + 0.125 = 0.25, which binary floating point holds
    // exactly, so plain equality works.
    e.update(0.125);
    e.update(0.125);
    EXPECT_EQ(uniform(e, "uTime"), rt::Value(0.25));
    ASSERT_TRUE(rt::callMethod(effect, "setValue", {rt::Value(0)}).ok());
    EXPECT_EQ(uniform(e, "uTime"), rt::Value(0.0));

    // Without its shader (taken away by a script) the effect still updates and sets harmlessly.
    ASSERT_TRUE(rt::setField(effect, "shader", rt::Value()));
    // Nothing is read back here; the call only has to return.
    e.update(0.5);
    EXPECT_TRUE(rt::setField(effect, "waveSpeed", rt::Value(1.0)));
}
