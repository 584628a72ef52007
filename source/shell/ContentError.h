// ContentError: the error raised when a content file the game needs cannot be used: a missing
// chart, a JSON text that does not parse, a record without a member it cannot do without. It
// travels to the program's top-level handler (the "Error" box) like any other rt::Error.
#pragma once

#include <string>

#include "runtime/log/CrashHandler.h"

class ContentError : public rt::Error {
public:
    explicit ContentError(std::string message) : rt::Error(std::move(message)) {}
};
