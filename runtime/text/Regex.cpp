/*
 * Wraps a compiled PCRE2 pattern together with the text and result of its last match. Searches go
 * through setText() and then exec(), and the matched family reads the offsets exec() left in the
 * match data. Because those offsets mean nothing without the text they came from, the object keeps
 * its own copy. split() and map() loop over exec() with a moving start, and replace() is map()
 * with a callback that expands the template.
 */
#include "runtime/text/Regex.h"

// Must come before pcre2.h, which uses it to map the generic pcre2_ names to their 8-bit versions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <utility>

namespace rt {

Regex::Regex(std::string_view pattern, std::string_view options) {
    std::uint32_t flags = 0;
    for (char c : options) {
        switch (c) {
            case 'i': flags |= PCRE2_CASELESS; break;
            case 'm': flags |= PCRE2_MULTILINE; break;
            case 's': flags |= PCRE2_DOTALL; break;
            // Invalid UTF-8 in a subject then simply fails to match instead of erroring.
            case 'u': flags |= PCRE2_UTF | PCRE2_MATCH_INVALID_UTF; utf_ = true; break;
            case 'g': global_ = true; break;
            default:
                // Returning before the compile leaves code_ null, which is what marks the regex as
                // invalid.
                error_ = std::string("unknown regex option '") + c + "'";
                return;
        }
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &errorCode,
                          &errorOffset, nullptr);
    if (!code_) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(errorCode, buffer, sizeof buffer);
        error_ = std::string(reinterpret_cast<const char*>(buffer)) + " at offset " + std::to_string(errorOffset);
        return;
    }
    // Sized from the pattern, so there is room for the offsets of all its groups.
    matchData_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    if (!matchData_) {
        // Dropping the code as well keeps the rule that a non-null code_ comes with match data, on
        // which exec() relies.
        pcre2_code_free(code_);
        code_ = nullptr;
        error_ = "out of memory";
    }
}

Regex::~Regex() {
    if (matchData_) pcre2_match_data_free(matchData_);
    if (code_) pcre2_code_free(code_);
}

// The source gives up both pointers, so its destructor frees nothing and it reads as invalid
// afterwards.
Regex::Regex(Regex&& other) noexcept
    : code_(std::exchange(other.code_, nullptr)),
      matchData_(std::exchange(other.matchData_, nullptr)),
      error_(std::move(other.error_)),
      global_(other.global_),
      utf_(other.utf_),
      text_(std::move(other.text_)),
      hasMatch_(std::exchange(other.hasMatch_, false)) {}

Regex& Regex::operator=(Regex&& other) noexcept {
    // The old resources end up in the temporary and are freed with it. Self-assignment works too:
    // the contents move out and are swapped back.
    Regex moved(std::move(other));
    std::swap(code_, moved.code_);
    std::swap(matchData_, moved.matchData_);
    std::swap(error_, moved.error_);
    std::swap(global_, moved.global_);
    std::swap(utf_, moved.utf_);
    std::swap(text_, moved.text_);
    std::swap(hasMatch_, moved.hasMatch_);
    // Counts as a change of text, so a map() running on this object notices that its callback
    // assigned to it.
    ++textSerial_;
    return *this;
}

void Regex::setText(std::string_view text) {
    text_.assign(text);
    hasMatch_ = false;
    ++textSerial_;
}

bool Regex::exec(std::size_t start, std::size_t end) {
    hasMatch_ = false;
    if (!code_ || start > end || end > text_.size()) return false;
    // end is passed as the subject length, so "$" and look-ahead treat it as the end of the text.
    // start is only an offset, so look-behind can still see the bytes before it.
    int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text_.data()), end, start, 0, matchData_, nullptr);
    // Negative results are "no match" or a limit or UTF error; all of them mean no match here.
    hasMatch_ = rc > 0;
    return hasMatch_;
}

// Bytes of the form 10xxxxxx continue a UTF-8 character: at the start of "é" (C3 A9) the step is
// 2. At the end of the text it is 1, which moves a search past the end.
std::size_t Regex::step(std::size_t pos) const {
    if (!utf_ || pos >= text_.size()) return 1;
    std::size_t next = pos + 1;
    while (next < text_.size() && (static_cast<unsigned char>(text_[next]) & 0xC0) == 0x80) ++next;
    return next - pos;
}

bool Regex::match(std::string_view text) {
    setText(text);
    return exec(0, text_.size());
}

bool Regex::matchSub(std::string_view text, std::size_t pos, std::optional<std::size_t> len) {
    setText(text);
    if (pos > text_.size()) return false;
    // Comparing len with what remains avoids overflow in pos + len. For 10 bytes and pos 4, len 3
    // ends at 7 and len 20 ends at 10.
    std::size_t end = len && *len < text_.size() - pos ? pos + *len : text_.size();
    return exec(pos, end);
}

int Regex::groupCount() const {
    if (!code_) return 0;
    std::uint32_t captures = 0;
    pcre2_pattern_info(code_, PCRE2_INFO_CAPTURECOUNT, &captures);
    // PCRE2 counts only the capturing groups, so one is added for the whole match.
    return static_cast<int>(captures) + 1;
}

std::optional<Regex::Span> Regex::matchedSpan(int n) const {
    if (!hasMatch_ || n < 0 || n >= groupCount()) return std::nullopt;
    // The vector holds a start and end pair per group, so group 2 lies at indexes 4 and 5.
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    PCRE2_SIZE start = ovector[2 * n];
    PCRE2_SIZE end = ovector[2 * n + 1];
    // PCRE2_UNSET marks a group that took no part in the match. An end before the start can come
    // from \K inside a look-ahead.
    if (start == PCRE2_UNSET || end < start) return std::nullopt;
    return Span{start, end - start};
}

std::optional<std::string> Regex::matched(int n) const {
    auto span = matchedSpan(n);
    if (!span) return std::nullopt;
    return text_.substr(span->pos, span->len);
}

Regex::Span Regex::matchedPos() const { return matchedSpan(0).value_or(Span{}); }

std::string Regex::matchedLeft() const {
    if (!hasMatch_) return {};
    return text_.substr(0, matchedPos().pos);
}

std::string Regex::matchedRight() const {
    if (!hasMatch_) return {};
    Span m = matchedPos();
    return text_.substr(m.pos + m.len);
}

// With an empty pattern and "g", "abc" first matches at 0, where the piece starts, so the search
// steps to 1. The match there cuts off "a", and the same repeats for "b". The match at 3 ends the
// loop and "c" is added as the rest.
std::vector<std::string> Regex::split(std::string_view text) {
    setText(text);
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    std::size_t searchFrom = 0;
    while (searchFrom <= text_.size() && exec(searchFrom, text_.size())) {
        Span m = matchedPos();
        if (m.len == 0 && (m.pos == pieceStart || m.pos == text_.size())) {
            // An empty match where a piece starts or at the end would make an empty piece.
            if (m.pos >= text_.size()) break;
            searchFrom = m.pos + step(m.pos);
            continue;
        }
        pieces.push_back(text_.substr(pieceStart, m.pos - pieceStart));
        pieceStart = m.pos + m.len;
        searchFrom = pieceStart;
        if (!global_) break;
    }
    // The rest is added even when empty, so the result has at least one piece.
    pieces.push_back(text_.substr(pieceStart));
    hasMatch_ = false;
    return pieces;
}

std::string Regex::replace(std::string_view text, std::string_view by) {
    return map(text, [by](Regex& r) {
        std::string out;
        for (std::size_t i = 0; i < by.size(); ++i) {
            char c = by[i];
            if (c == '$' && i + 1 < by.size()) {
                char next = by[i + 1];
                if (next == '$') {
                    out += '$';
                    ++i;
                    continue;
                }
                // One digit is read, so "$12" means group 1 followed by a plain "2".
                if (next >= '1' && next <= '9') {
                    out += r.matched(next - '0').value_or(std::string());
                    ++i;
                    continue;
                }
            }
            out += c;
        }
        return out;
    });
}

std::string Regex::map(std::string_view text, const std::function<std::string(Regex&)>& fn) {
    // A separate copy, because [fn] may match with this regex and overwrite text_ while the loop
    // still needs the subject.
    const std::string subject(text);
    setText(subject);
    std::string out;
    std::size_t copied = 0;
    std::size_t searchFrom = 0;
    while (searchFrom <= subject.size() && exec(searchFrom, subject.size())) {
        // Read before [fn] runs, since another match on this object would overwrite the offsets.
        Span m = matchedPos();
        out.append(subject, copied, m.pos - copied);
        const unsigned serial = textSerial_;
        out += fn(*this);
        if (textSerial_ != serial) text_ = subject;  // [fn] matched something else with us
        copied = m.pos + m.len;
        searchFrom = copied;
        if (m.len == 0) {
            // Step over one character so an empty match cannot repeat at the same place.
            if (m.pos >= subject.size()) break;
            std::size_t n = step(m.pos);
            // The character stepped over is copied at once. With an empty pattern, "g" and "-" as
            // the result, "ab" becomes "-a-b-".
            out.append(subject, m.pos, n);
            copied = searchFrom = m.pos + n;
        }
        if (!global_) break;
    }
    if (copied < subject.size()) out.append(subject, copied, std::string::npos);
    hasMatch_ = false;
    return out;
}

}  // namespace rt
