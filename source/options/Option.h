// Option: one editable row of an options page, bound by name to a static setting of ClientPrefs
// (its `variable`). It carries the kind of value, the default that RESET restores, the choices
// or bounds, the step per press, the hold-to-repeat speed, the rounding and the value text
// pattern ("%v" the value, "%d" the default). A row whose variable names no setting is refused
// when it is built (a log line; `bound` stays false) and the pages leave it out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"
#include "source/widgets/Alphabet.h"

namespace options {

class Option : public rt::Object {
    RT_CLASS(Option, "options.Option")
    // The marker passed as [defaultValue] when none is given: a typed default takes its place.
    static constexpr const char* kNoDefault = "null variable value";

    Option(std::string name, rt::Value description = rt::Value(""), std::string variable = "",
           rt::Value type = rt::Value("bool"), rt::Value defaultValue = rt::Value(kNoDefault),
           rt::ArrayRef options = nullptr);

    // The value text beside the label (an AttachedText); null for boolean rows.
    AlphabetRef child;
    // Kind of value as stored; read it through get_type for the normalised kind.
    std::string type = "bool";
    // While this row is selected the page shows its preview character.
    bool showBoyfriend = false;
    // Change per second while left or right is held past the repeat delay.
    double scrollSpeed = 50;
    // Name of the ClientPrefs static this row edits.
    std::string variable;
    rt::Value defaultValue;
    // "string" rows: index into options of the current value.
    std::int32_t curOption = 0;
    // "string" rows: the choices (Strings), in display order; null otherwise.
    rt::ArrayRef options;
    // Change per key press of numeric rows.
    rt::Value changeValue = 1;
    // Bounds of numeric rows; null: unbounded.
    rt::Value minValue;
    rt::Value maxValue;
    // Decimal places kept by "float" and "percent" rows.
    std::int32_t decimals = 1;
    std::string displayFormat = "%v";
    std::string description;
    std::string name = "Unknown";
    std::function<void()> onChange;
    // True when `variable` names a setting of ClientPrefs.
    bool bound = false;

    // The setting's current value, read by name (null while it holds null).
    rt::Value getValue() const;
    // Writes the setting by name; nothing else happens.
    void setValue(const rt::Value& value) const;
    // Runs onChange when it is set.
    void change();
    void setChild(const AlphabetRef& child);
    // The normalised kind ("bool", "int", "float", "percent", "string"); also stored back.
    std::string get_type();
    // child's text, or null without a child.
    rt::Value get_text() const;
    // Sets child's text (null as ""); does nothing without a child. Gives null back.
    rt::Value set_text(const rt::Value& value);
};

using OptionRef = std::shared_ptr<Option>;

}  // namespace options
