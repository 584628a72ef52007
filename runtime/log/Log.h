// Logging: one line per message on standard output, "<source file>:<line>: <message>",
// safe to call from several threads. RT_LOG takes a fmt format string and arguments.
// RT_FAIL_IF is the check for conditions scripts and content can reach: it logs and returns.
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace rt::log {

// Writes one line "[file]:[line]: [message]" to standard output and flushes it.
void write(std::string_view file, int line, std::string_view message);

// Redirects every log line to [sink] (tests capture lines this way); null restores stdout.
using Sink = void (*)(std::string_view line, void* user);
void setSink(Sink sink, void* user);

}  // namespace rt::log

#define RT_LOG(...) ::rt::log::write(__FILE__, __LINE__, ::fmt::format(__VA_ARGS__))

// Logs "[function]: [message]" at the call site and returns [fallback] when [cond] holds.
#define RT_FAIL_IF(cond, fallback, ...)                                                         \
    do {                                                                                        \
        if (cond) {                                                                             \
            ::rt::log::write(__FILE__, __LINE__,                                                \
                             ::fmt::format("{}: {}", __func__, ::fmt::format(__VA_ARGS__)));    \
            return fallback;                                                                    \
        }                                                                                       \
    } while (0)
