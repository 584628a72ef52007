// Fuzz target for the snippet parser: any input either parses, or fails with parse errors that
// each name the file and a line inside the text. Nothing is run (a snippet may loop forever).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/hscript/Parser.h"
#include "platform/hscript/ScriptError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (bool types : {true, false}) {
        hscript::Parser parser;
        parser.allowTypes = types;
        try {
            hscript::ProgramRef program = parser.parseString(text, "fuzz");
            if (!program || !program->main || !program->main->body) std::abort();
        } catch (const hscript::ScriptError& e) {
            if (e.kind() != hscript::ScriptError::Kind::Parse || e.errors().empty()) std::abort();
            if (static_cast<int>(e.errors().size()) > hscript::Parser::kMaxErrors) std::abort();
            for (const std::string& line : e.errors()) {
                if (!line.starts_with("fuzz:")) std::abort();
                const int at = std::atoi(line.c_str() + 5);
                if (at < 1 || at > lines) std::abort();
            }
        }
    }
    return 0;
}
