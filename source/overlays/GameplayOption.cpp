/*
 * Ties one row to a key of ClientPrefs::gameplaySettings and keeps no copy of the value. The
 * constructor settles the default, stores it if the key is still empty, and then sets up the
 * choice index or the percent range from the type. Later reads and writes go through getValue and
 * setValue, while the caller refreshes the text with setText and announces the edit with change.
 */
#include "source/overlays/GameplayOption.h"

#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"

GameplayOption::GameplayOption(std::string name, std::string variable, std::string type, rt::Value defaultValue,
                               std::vector<std::string> options)
    : type(std::move(type)), variable(std::move(variable)), defaultValue(std::move(defaultValue)),
      options(std::move(options)), name(std::move(name)) {
    // The parameters are already moved from and share their names with the members, so the body
    // has to use this-> to reach the real values.
    if (this->defaultValue.isString() && this->defaultValue.asString() == "null variable value") {
        if (this->type == "bool") this->defaultValue = rt::Value(false);
        else if (this->type == "int" || this->type == "float") this->defaultValue = rt::Value(0);
        else if (this->type == "percent") this->defaultValue = rt::Value(1);
        else if (this->type == "string")
            this->defaultValue = rt::Value(this->options.empty() ? std::string() : this->options[0]);
    }
    // A value saved earlier wins over the default. This must follow the block above, or the
    // placeholder string itself would be stored.
    if (getValue().isNull()) setValue(this->defaultValue);

    if (this->type == "string") {
        // Finds the index of the stored choice so that stepping starts there: "constant" in the
        // scroll type row gives 1. A value not in the list leaves 0.
        const std::string current = getValue().toString();
        for (std::size_t i = 0; i < this->options.size(); ++i)
            if (this->options[i] == current) {
                curOption = static_cast<std::int32_t>(i);
                break;
            }
    } else if (this->type == "percent") {
        // The value is a fraction from 0 to 1: a press moves it by one percent, and holding
        // crosses the whole range in two seconds.
        displayFormat = "%v%";
        changeValue = 0.01;
        minValue = 0;
        maxValue = 1;
        scrollSpeed = 0.5;
        decimals = 2;
    }
}

rt::Value GameplayOption::getValue() const {
    const auto& map = ClientPrefs::gameplaySettings;
    // Null means either no settings map or no such key; the constructor treats both as unset.
    if (!map || !map->has(variable)) return rt::Value();
    return map->get(variable);
}

void GameplayOption::setValue(const rt::Value& value) {
    // The first write creates the map if there is none.
    if (!ClientPrefs::gameplaySettings) ClientPrefs::gameplaySettings = rt::Value::map().asMap();
    ClientPrefs::gameplaySettings->set(variable, value);
}

void GameplayOption::change() {
    if (onChange) onChange();
}

std::string GameplayOption::get_type() {
    const std::string key = rt::str::toLower(rt::str::trim(type));
    if (key == "int" || key == "float" || key == "percent" || key == "string") return type;
    // Aliases are rewritten in type itself, for instance "Integer" to "int", and an unknown name
    // becomes "bool".
    if (key == "integer") type = "int";
    else if (key == "str") type = "string";
    else if (key == "fl") type = "float";
    else type = "bool";
    return type;
}

rt::Value GameplayOption::getText() const { return child ? rt::Value(child->text.get()) : rt::Value(); }

void GameplayOption::setText(const rt::Value& text) {
    // Null clears the text.
    if (child) child->text = text.isNull() ? std::string() : text.toString();
}

#include "runtime/reflect/ClassBuilder.h"

// minValue and maxValue are registered with a getter alone and read as null while unset.
void GameplayOption::reflect(rt::ClassBuilder<GameplayOption>& c) {
    c.constructor<std::string, std::string, std::string, rt::Value, std::vector<std::string>>(
         {"name", "variable", "type", "defaultValue", "options"},
         rt::defaults(std::string("bool"), rt::Value("null variable value"), rt::Value::array()))
        .field("child", &GameplayOption::child)
        .field("onChange", &GameplayOption::onChange)
        .field("type", &GameplayOption::type)
        .field("scrollSpeed", &GameplayOption::scrollSpeed)
        .field("variable", &GameplayOption::variable)
        .field("defaultValue", &GameplayOption::defaultValue)
        .field("curOption", &GameplayOption::curOption)
        .field("options", &GameplayOption::options)
        .field("changeValue", &GameplayOption::changeValue)
        .property("minValue", [](GameplayOption& o) { return o.minValue ? rt::Value(*o.minValue) : rt::Value(); })
        .property("maxValue", [](GameplayOption& o) { return o.maxValue ? rt::Value(*o.maxValue) : rt::Value(); })
        .field("decimals", &GameplayOption::decimals)
        .field("displayFormat", &GameplayOption::displayFormat)
        .field("name", &GameplayOption::name)
        .property("text", [](GameplayOption& o) { return o.getText(); }, [](GameplayOption& o, const rt::Value& v) { o.setText(v); })
        .method("getValue", &GameplayOption::getValue)
        .method("setValue", &GameplayOption::setValue)
        .method("setChild", &GameplayOption::setChild)
        .method("change", &GameplayOption::change)
        .method("get_type", &GameplayOption::get_type);
}
