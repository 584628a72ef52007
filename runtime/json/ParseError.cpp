/*
 * Formats a parse error as one line, without the file prefix when the name is empty.
 */
#include "runtime/json/ParseError.h"

#include <fmt/format.h>

namespace rt::json {

std::string ParseError::describe() const {
    if (file.empty()) return fmt::format("{}:{}: {}", line, column, message);
    return fmt::format("{}:{}:{}: {}", file, line, column, message);
}

}  // namespace rt::json
