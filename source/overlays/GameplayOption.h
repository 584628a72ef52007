// GameplayOption: one row of the gameplay modifiers overlay, bound by its variable name to a key
// of ClientPrefs.gameplaySettings. The value lives in that map; the row says how it is shown
// (displayFormat with "%v" for the value and "%d" for the default) and how it steps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"
#include "source/widgets/Alphabet.h"

class GameplayOption : public rt::Object {
    RT_CLASS(GameplayOption, "GameplayOption")
    // "null variable value" as [defaultValue] stands for "none given": the type's own default.
    GameplayOption(std::string name, std::string variable, std::string type = "bool",
                   rt::Value defaultValue = rt::Value("null variable value"), std::vector<std::string> options = {});

    // The text showing the value (not owned).
    std::shared_ptr<Alphabet> child;
    std::function<void()> onChange;
    std::string type = "bool";
    double scrollSpeed = 50;
    std::string variable;
    rt::Value defaultValue;
    std::int32_t curOption = 0;
    std::vector<std::string> options;
    double changeValue = 1;
    std::optional<double> minValue;
    std::optional<double> maxValue;
    std::int32_t decimals = 1;
    std::string displayFormat = "%v";
    std::string name = "Unknown";

    rt::Value getValue() const;
    void setValue(const rt::Value& value);
    void setChild(std::shared_ptr<Alphabet> text) { child = std::move(text); }
    void change();
    // The normalised kind ("bool", "int", "float", "percent", "string"), stored back into type.
    std::string get_type();
    // The child's text (null without a child); writing does nothing without one.
    rt::Value getText() const;
    void setText(const rt::Value& text);
};

using GameplayOptionRef = std::shared_ptr<GameplayOption>;
