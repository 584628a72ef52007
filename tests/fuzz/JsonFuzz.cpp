// Fuzz target for the JSON parser and printer: any input either fails with an error inside the
// text, or parses to a value whose printed forms parse again to the same printed text (the save
// form at once, the indented form from its second print on). Whatever the fast reader accepts,
// the checked reader accepts as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/json/Json.h"
#include "runtime/json/JsonReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto fast = rt::json::readWellFormed(text)) {
        auto checked = rt::json::parseChecked(text, "fuzz.json");
        if (!checked.ok() || fast->type() != checked.value().type() ||
            rt::json::stringifySave(*fast) != rt::json::stringifySave(checked.value()))
            std::abort();
    }
    auto parsed = rt::json::parse(text, "fuzz.json");
    if (!parsed.ok()) {
        if (parsed.error().offset > size || parsed.error().line < 1 || parsed.error().column < 1) std::abort();
        return 0;
    }
    const std::string save = rt::json::stringifySave(parsed.value());
    auto again = rt::json::parse(save);
    if (!again.ok() || rt::json::stringifySave(again.value()) != save) std::abort();
    // The indented form turns whole Floats into Ints (-0.0 prints as -0 and reloads as 0), so its
    // text is stable from the second print on.
    auto fromIndented = rt::json::parse(rt::json::stringify(parsed.value(), "\t"));
    if (!fromIndented.ok()) std::abort();
    const std::string indented = rt::json::stringify(fromIndented.value(), "\t");
    auto again2 = rt::json::parse(indented);
    if (!again2.ok() || rt::json::stringify(again2.value(), "\t") != indented) std::abort();
    return 0;
}
