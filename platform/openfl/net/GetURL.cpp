// openfl.Lib.getURL: opens an address through the engine's URL opener (the system browser, or
// the recording opener in headless runs). The target window name is accepted and not used: the
// browser decides where the page opens. Scripts reach it by name in a form that opens web
// addresses only, since the system opener would otherwise start whatever a file or custom
// scheme points at.
#include <optional>
#include <string_view>

#include "platform/dialogs/UrlOpener.h"
#include "platform/openfl/Lib.h"
#include "runtime/log/Log.h"

namespace openfl {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// [url] without its scheme and "://" when the scheme is http or https (in any case).
std::optional<std::string_view> afterWebScheme(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (url.size() < scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i) same = lowerAscii(url[i]) == scheme[i];
        if (same) return url.substr(scheme.size());
    }
    return std::nullopt;
}

bool isHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isIpv6Char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

// A host (a name, an IPv4 address or a bracketed IPv6 one) with an optional ":" and port
// (0 to 65535).
bool isAuthority(std::string_view authority) {
    std::size_t end = 0;
    if (!authority.empty() && authority.front() == '[') {
        end = authority.find(']');
        if (end == std::string_view::npos || end < 3) return false;
        for (char c : authority.substr(1, end - 1))
            if (!isIpv6Char(c)) return false;
        ++end;
    } else {
        while (end < authority.size() && isHostChar(authority[end])) ++end;
        if (end == 0 || authority.front() == '.' || authority.front() == '-') return false;
    }
    if (end == authority.size()) return true;
    if (authority[end] != ':') return false;
    const std::string_view port = authority.substr(end + 1);
    if (port.empty() || port.size() > 5) return false;
    long number = 0;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return number <= 65535;
}

// A character that may stand in the path, query or fragment of an address we hand on.
bool isAddressChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
    return c != '\\' && c != '"' && c != '<' && c != '>' && c != '`';
}

// What a log line shows of a refused address: its start only.
std::string_view shown(std::string_view url) { return url.substr(0, 200); }

}  // namespace

bool Lib::isWebAddress(std::string_view url) {
    if (url.size() > kMaxWebAddressLength) return false;
    const auto rest = afterWebScheme(url);
    if (!rest) return false;
    const std::size_t cut = rest->find_first_of("/?#");
    const std::string_view authority = rest->substr(0, cut);
    if (!isAuthority(authority)) return false;
    for (char c : rest->substr(authority.size()))
        if (!isAddressChar(c)) return false;
    return true;
}

void Lib::getURL(const std::string& url, const std::string&) { dialogs::UrlOpener::current()->open(url); }

void Lib::getURLFromScript(const std::string& url, const std::string& target) {
    RT_FAIL_IF(!isWebAddress(url), , "openfl.Lib.getURL: '{}' is not a well-formed http or https address; not opened",
               shown(url));
    getURL(url, target);
}

}  // namespace openfl
