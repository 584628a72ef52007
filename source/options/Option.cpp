/*
 * Ties an options row to a static of ClientPrefs that is looked up by name at run time, so a row
 * keeps no copy of the value. The constructor decides once whether the name resolves, then settles
 * the default, fills a null setting with it and sets up percent and string rows. Later reads and
 * writes go through getValue and setValue, which both depend on that first check. The row's text
 * is held by its child label, and the reflection table at the end exposes the row by member name.
 */
#include "source/options/Option.h"

#include <algorithm>
#include <cctype>

#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ClientPrefs.h"

namespace options {

namespace {

// An option names the setting it edits ([variable]), so it reads and writes that static of
// ClientPrefs by name.
const rt::ClassInfo* prefsClass() { return rt::resolveClass("ClientPrefs"); }

// Trims blanks at both ends and lowers the case, so " Int " gives "int". The unsigned char
// parameters matter: isspace and tolower are undefined for negative char values. A text of blanks
// alone is emptied by the first erase, and the second then has nothing to remove.
std::string normalised(std::string t) {
    auto notBlank = [](unsigned char ch) { return !std::isspace(ch); };
    t.erase(t.begin(), std::find_if(t.begin(), t.end(), notBlank));
    t.erase(std::find_if(t.rbegin(), t.rend(), notBlank).base(), t.end());
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return t;
}

}  // namespace

// A null type counts as "bool" and a null description as empty text. An unbound row returns early
// and keeps the in-class values for its step, bounds and format.
Option::Option(std::string name_, rt::Value description_, std::string variable_, rt::Value type_,
               rt::Value defaultValue_, rt::ArrayRef options_)
    : variable(std::move(variable_)),
      defaultValue(std::move(defaultValue_)),
      options(std::move(options_)),
      description(description_.isNull() ? std::string() : description_.toString()),
      name(std::move(name_)) {
    type = type_.isNull() ? std::string("bool") : type_.toString();
    // The tests below compare the type exactly as passed; aliases such as "fl" are resolved only
    // in get_type.
    const std::string asGiven = type;

    const rt::ClassInfo* prefs = prefsClass();
    // Settled here once: assigning variable later does not look the name up again.
    bound = prefs && !variable.empty() && rt::hasField(rt::Value(prefs), variable);
    if (!bound) {
        RT_LOG("OPTIONS: row \"{}\" names no setting \"{}\"; left out", name, variable);
        return;
    }

    // Replaces the marker with a real value by kind: false, 0, 1 (the top of the percent range),
    // or the first choice of a string row, "" if it has none.
    if (defaultValue.isString() && defaultValue.asString() == kNoDefault) {
        if (asGiven == "bool") defaultValue = false;
        else if (asGiven == "int" || asGiven == "float") defaultValue = 0;
        else if (asGiven == "percent") defaultValue = 1;
        else if (asGiven == "string")
            defaultValue = options && !options->empty() ? (*options)[0] : rt::Value("");
    }
    // Building a row can therefore write to ClientPrefs, but only where the setting is null. It
    // has to follow the step above, or the marker text itself could be stored as the setting.
    if (getValue().isNull()) setValue(defaultValue);

    // Percent values are kept as fractions from 0 to 1. A press moves 0.01, and at 0.5 a second a
    // held key crosses the whole range in two seconds.
    if (asGiven == "percent") {
        displayFormat = "%v%";
        changeValue = 0.01;
        minValue = 0;
        maxValue = 1;
        scrollSpeed = 0.5;
        decimals = 2;
    } else if (asGiven == "string" && options) {
        // Finds the row's starting index: with choices "a", "b", "c" and a setting of "b",
        // curOption becomes 1. The first match wins; without a match curOption stays 0 and the
        // setting is left as it is.
        const std::string current = getValue().toString();
        for (std::size_t i = 0; i < options->size(); ++i) {
            if ((*options)[i].toString() == current) {
                curOption = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
}

rt::Value Option::getValue() const { return bound ? rt::getStatic(prefsClass(), variable) : rt::Value(); }

// Does not run onChange, so a caller that wants the callback must call change itself.
void Option::setValue(const rt::Value& value) const {
    if (!bound) return;
    // An integer setting takes a whole-number float as that integer.
    rt::Value stored = value;
    const rt::Value current = rt::getStatic(prefsClass(), variable);
    // Looks at what the setting holds now, not at the row's type. With an integer there, 3.0 is
    // written as 3, while 2.5 is passed on as a float.
    if (current.isInt() && value.isFloat() && value.asFloat() == static_cast<double>(static_cast<std::int64_t>(value.asFloat())))
        stored = static_cast<std::int32_t>(value.asFloat());
    rt::setStatic(prefsClass(), variable, stored);
}

void Option::change() {
    // Calling an empty std::function throws, hence the test.
    if (onChange) onChange();
}

void Option::setChild(const AlphabetRef& c) { child = c; }

// Folds "fl", "integer" and "str" into the full names and turns unknown or empty text into "bool".
// The result replaces type, which is why this getter is not const.
std::string Option::get_type() {
    const std::string t = normalised(type);
    std::string result;
    if (t == "fl") result = "float";
    else if (t == "integer") result = "int";
    else if (t == "float" || t == "int" || t == "percent" || t == "string") result = type;
    else if (t == "str") result = "string";
    else result = "bool";
    type = result;
    return result;
}

rt::Value Option::get_text() const { return child ? rt::Value(child->text.get()) : rt::Value(); }

// The text lives only in the child, so one set before setChild is dropped.
rt::Value Option::set_text(const rt::Value& value) {
    if (child) child->text = value.isNull() ? std::string() : value.toString();
    return rt::Value();
}

}  // namespace options

#include "runtime/reflect/ClassBuilder.h"

// Reading "type" through reflection goes through get_type and may rewrite the field, while
// assigning it stores the text untouched. The factory's defaults follow the C++ constructor, which
// leaves name as the one argument without a default.
void options::Option::reflect(rt::ClassBuilder<Option>& c) {
    c.factory({"name", "description", "variable", "type", "defaultValue", "options"},
              [](const std::string& n, const rt::Value& d, const std::string& v, const rt::Value& t,
                 const rt::Value& def, const rt::ArrayRef& o) { return std::make_shared<Option>(n, d, v, t, def, o); },
              rt::defaults("", "", "bool", Option::kNoDefault, rt::Value()))
        .field("child", &Option::child)
        .property("text", &Option::get_text, &Option::set_text)
        .property("type", &Option::get_type, [](Option& o, const std::string& t) { o.type = t; })
        .field("showBoyfriend", &Option::showBoyfriend)
        .field("scrollSpeed", &Option::scrollSpeed)
        .field("variable", &Option::variable)
        .field("defaultValue", &Option::defaultValue)
        .field("curOption", &Option::curOption)
        .field("options", &Option::options)
        .field("changeValue", &Option::changeValue)
        .field("minValue", &Option::minValue)
        .field("maxValue", &Option::maxValue)
        .field("decimals", &Option::decimals)
        .field("displayFormat", &Option::displayFormat)
        .field("description", &Option::description)
        .field("name", &Option::name)
        .field("onChange", &Option::onChange)
        .method("getValue", &Option::getValue)
        .method("setValue", &Option::setValue)
        .method("change", &Option::change)
        .method("setChild", &Option::setChild)
        .method("get_type", &Option::get_type)
        .method("get_text", &Option::get_text)
        .method("set_text", &Option::set_text);
}
