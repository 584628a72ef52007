/*
 * Turns the argument list into EngineOptions in one pass, stopping at the first bad argument with
 * a message followed by the usage text. Each argument is split into a name and an optional inline
 * value, and the branch for that name checks the value before storing it. Window attributes are
 * checked against a table but kept as text. The clock choice that --fps implies is applied after
 * the loop, so option order does not affect it.
 */
#include "platform/lime/system/CommandLine.h"

#include <charconv>
#include <fmt/format.h>

namespace lime {

namespace {

// Window attributes the command line may override, and whether each takes a number or a flag.
struct WindowOption {
    // The part after "--window-", so "width" stands for --window-width.
    std::string_view name;
    bool isFlag;
};
// An attribute missing from this table is reported as an unknown option; the usage text lists the
// same names separately.
constexpr WindowOption kWindowOptions[] = {
    {"width", false},     {"height", false},    {"x", false},         {"y", false},
    {"fullscreen", true}, {"resizable", true},  {"borderless", true}, {"maximized", true},
};

bool parseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be the number: "12px" stops at 'p' and is refused. A leading minus is
    // accepted, so callers check their own range.
    return ec == std::errc() && end == text.data() + text.size();
}

bool isFlagText(std::string_view text) {
    return text == "true" || text == "false" || text == "1" || text == "0";
}

// "YYYY-MM-DDTHH:MM" with every field in range.
bool parseDate(std::string_view text, LocalDateTime& out) {
    // For "2024-03-09T18:05" the separators sit at 4, 7, 10 and 13. Testing the length first keeps
    // these indexes and the substr() calls below inside the text.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return false;
    LocalDateTime d;
    if (!parseInt(text.substr(0, 4), d.year) || !parseInt(text.substr(5, 2), d.month) ||
        !parseInt(text.substr(8, 2), d.day) || !parseInt(text.substr(11, 2), d.hour) ||
        !parseInt(text.substr(14, 2), d.minute))
        return false;
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59) return false;
    // Written only after the checks pass, so a refused date leaves the caller's value untouched.
    out = d;
    return true;
}

rt::Failure<std::string> usageError(const std::string& what) {
    return rt::fail(fmt::format("{}\n{}", what, commandLineUsage()));
}

}  // namespace

std::string commandLineUsage() {
    return "options:\n"
           "  --headless              no window, stepped audio, stepped clock (60 fps unless --fps)\n"
           "  --frames N              exit with code 0 after N frames\n"
           "  --fps N                 stepped clock at N frames per second\n"
           "  --input FILE            replay the input events of FILE\n"
           "  --save-dir DIR          keep the save slots under DIR\n"
           "  --seed N                seed of the random generator\n"
           "  --date YYYY-MM-DDTHH:MM local date and time seen by the game\n"
           "  --log-screens           log every screen switch and overlay\n"
           "  --screenshot FRAME:FILE write the game surface of FRAME to FILE (PNG, window only)\n"
           "  --window-width N, --window-height N, --window-x N, --window-y N\n"
           "  --window-fullscreen B, --window-resizable B, --window-borderless B,\n"
           "  --window-maximized B    window attributes (B is true, false, 1 or 0)\n"
           "every option taking a value also accepts --option=value";
}

rt::Result<EngineOptions, std::string> parseCommandLine(std::span<const std::string_view> args) {
    EngineOptions o;
    // Needed because steppedFps already defaults to 60, so its value cannot tell whether --fps was
    // given.
    bool fpsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=', so "--input=a=b.txt" gives the name "--input" and the value
        // "a=b.txt".
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // Takes the option's value from "=value" or from the next argument.
        auto value = [&](std::string_view& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            // Advancing the loop's own index keeps the value from being read as an option next. It
            // is taken whatever it looks like, even when it starts with "--".
            out = args[++i];
            return true;
        };
        std::string_view v;
        int n = 0;
        // The two switches take no value, so "--headless=1" matches no branch and ends as an
        // unknown option.
        if (name == "--headless" && !inlineValue) {
            o.video = VideoBackend::None;
            o.audio = AudioBackend::Stepped;
            o.clock = ClockMode::Stepped;
        } else if (name == "--log-screens" && !inlineValue) {
            o.logScreens = true;
        } else if (name == "--frames") {
            // 0 is refused here because frameLimit uses it for no limit.
            if (!value(v) || !parseInt(v, n) || n < 1) return usageError(fmt::format("--frames needs a whole number above 0"));
            o.frameLimit = n;
        } else if (name == "--fps") {
            if (!value(v) || !parseInt(v, n) || n < 1 || n > 1000)
                return usageError("--fps needs a whole number from 1 to 1000");
            o.steppedFps = n;
            fpsGiven = true;
        } else if (name == "--input") {
            if (!value(v) || v.empty()) return usageError("--input needs a file");
            o.inputReplay = std::string(v);
        } else if (name == "--save-dir") {
            if (!value(v) || v.empty()) return usageError("--save-dir needs a folder");
            o.saveRoot = std::string(v);
        } else if (name == "--seed") {
            // Wider than the stored 32 bits, so 4294967296 still parses and is then refused by the
            // range check instead of wrapping to 0.
            unsigned long long seed = 0;
            if (!value(v) || v.empty()) return usageError("--seed needs a whole number");
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || end != v.data() + v.size() || seed > 0xFFFFFFFFull)
                return usageError("--seed needs a whole number from 0 to 4294967295");
            o.seed = static_cast<std::uint32_t>(seed);
        } else if (name == "--date") {
            LocalDateTime d;
            if (!value(v) || !parseDate(v, d)) return usageError("--date needs YYYY-MM-DDTHH:MM");
            o.date = d;
        } else if (name == "--screenshot") {
            // Stays npos when the value is missing, so the test below covers both a missing value
            // and a missing colon.
            auto colon = std::string_view::npos;
            if (value(v)) colon = v.find(':');
            // "120:out.png" gives frame 120 and file "out.png". "120:" fails because nothing
            // follows the colon at index 3.
            if (colon == std::string_view::npos || !parseInt(v.substr(0, colon), n) || n < 1 || colon + 1 >= v.size())
                return usageError("--screenshot needs FRAME:FILE");
            // Repeating the option adds another request, whereas a repeated --frames or --seed
            // replaces the earlier value.
            o.screenshots.push_back({n, std::string(v.substr(colon + 1))});
        } else if (name.starts_with("--window-")) {
            // 9 is the length of "--window-".
            std::string_view attr = name.substr(9);
            const WindowOption* opt = nullptr;
            for (const auto& w : kWindowOptions)
                if (w.name == attr) opt = &w;
            if (!opt) return usageError(fmt::format("unknown option '{}'", arg));
            if (!value(v)) return usageError(fmt::format("{} needs a value", name));
            // The number parsed into n is discarded, as only its form matters here;
            // "--window-x=-20" passes.
            if (opt->isFlag ? !isFlagText(v) : !parseInt(v, n))
                return usageError(fmt::format("{} needs {}", name, opt->isFlag ? "true, false, 1 or 0" : "a whole number"));
            // Repeated attributes are all kept, in the order given.
            o.windowOverrides.emplace_back(std::string(attr), std::string(v));
        } else {
            // Arguments that are not options, such as a bare file name, end here too.
            return usageError(fmt::format("unknown option '{}'", arg));
        }
    }
    // A window run given --fps gets the stepped clock at that rate (repeatable screenshots).
    if (fpsGiven) o.clock = ClockMode::Stepped;
    return o;
}

}  // namespace lime
