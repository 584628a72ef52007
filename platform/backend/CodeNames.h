// CodeNames: a two-way table between integer codes and their names (key codes, gamepad inputs).
// Lookups walk the table in order, so the first entry of a code gives its name.
#pragma once

#include <span>
#include <string_view>

namespace backend {

struct CodeName {
    std::string_view name;
    int code;
};

class CodeNames {
public:
    constexpr explicit CodeNames(std::span<const CodeName> entries) : entries_(entries) {}

    // Every entry in table order.
    constexpr std::span<const CodeName> entries() const { return entries_; }
    // Code of [name] (exact case), or [missing] when no entry has that name.
    constexpr int code(std::string_view name, int missing) const {
        for (const CodeName& e : entries_)
            if (e.name == name) return e.code;
        return missing;
    }
    // Name of the first entry with [code], or an empty view when none has it.
    constexpr std::string_view name(int code) const {
        for (const CodeName& e : entries_)
            if (e.code == code) return e.name;
        return {};
    }

private:
    std::span<const CodeName> entries_;
};

}  // namespace backend
