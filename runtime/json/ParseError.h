// ParseError: why a JSON text did not parse, and where: the file name the caller gave, the
// 1-based line and column of the offending character, and a message naming what was expected.
#pragma once

#include <cstddef>
#include <string>

namespace rt::json {

struct ParseError {
    // File name as the caller passed it to parse(); may be empty.
    std::string file;
    // 1-based line of the offending character (lines end at '\n').
    int line = 1;
    // 1-based column in characters (UTF-8 code points; a tab counts as one).
    int column = 1;
    // Byte offset of the offending character from the start of the text.
    std::size_t offset = 0;
    // What went wrong, e.g. "expected ',' or '}'", "unterminated string".
    std::string message;

    // "file:line:column: message"; without a file name, "line:column: message".
    std::string describe() const;
};

}  // namespace rt::json
