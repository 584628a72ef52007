// Fuzz target for the text tools that take script and content input: regex patterns and
// subjects, the lenient number readers and path confinement. Input: one byte of option bits,
// then the pattern, a newline and the subject. Checks invariants rather than exact results.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/fs/FileSystem.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Strings.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string options;
    const char letters[] = {'i', 'g', 'm', 's', 'u'};
    for (int bit = 0; bit < 5; ++bit) {
        if (data[0] & (1 << bit)) options += letters[bit];
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t newline = rest.find('\n');
    const std::string_view pattern = rest.substr(0, newline);
    const std::string_view subject = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);

    rt::Regex regex(pattern, options);
    check(regex.isValid() == regex.error().empty());
    if (regex.match(subject)) {
        rt::Regex::Span whole = regex.matchedPos();
        check(whole.pos + whole.len <= subject.size());
        check(regex.matchedLeft() + *regex.matched(0) + regex.matchedRight() == subject);
    }
    std::size_t joined = 0;
    for (const std::string& piece : regex.split(subject)) joined += piece.size();
    check(joined <= subject.size());
    regex.replace(subject, "<$1$$>");
    regex.matchSub(subject, subject.size() / 2);

    rt::str::parseInt(subject);
    rt::str::parseFloat(subject);
    check(rt::str::join(rt::str::split(subject, ","), ",") == subject);
    check(rt::str::trim(subject).size() <= subject.size());

    auto confined = rt::fs::confine("base", subject);
    if (confined.ok()) {
        const std::string& path = confined.value();
        check(path == "base" || rt::str::startsWith(path, "base/"));
        check(path.find('\0') == std::string::npos);
        check(path.find('\\') == std::string::npos);
        for (const std::string& part : rt::str::split(path, "/")) check(part != ".." && part != "." && !part.empty());
    }
    return 0;
}
