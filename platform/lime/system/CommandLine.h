// CommandLine: parses the engine's command line into an EngineOptions record. The game defines
// no options of its own; every option here belongs to the engine.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/lime/app/EngineOptions.h"
#include "runtime/value/Result.h"

namespace lime {

// Parses [args] (without the program name). An unknown or malformed option gives an error
// text that names the option and ends with the list of options (commandLineUsage()).
rt::Result<EngineOptions, std::string> parseCommandLine(std::span<const std::string_view> args);

// The list of options, one per line, as printed for an unknown option.
std::string commandLineUsage();

}  // namespace lime
