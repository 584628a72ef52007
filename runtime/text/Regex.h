// Regular expressions with the game language's EReg behaviour, over PCRE2 (8-bit code units).
// A pattern is compiled once with option letters and then matched many times; the last match
// is kept on the object for matched(), matchedPos(), matchedLeft() and matchedRight().
// Positions and lengths are byte offsets into the UTF-8 text.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace rt {

class Regex {
public:
    // Byte offset and length of a match or group.
    struct Span {
        std::size_t pos = 0;
        std::size_t len = 0;
    };

    // Compiles [pattern] with [options], any of: "i" ignore case, "g" global (split, replace and
    // map act on every match, not just the first), "m" multi-line ^ and $, "s" dot matches
    // newlines, "u" UTF-8 characters. Any other letter, or a pattern that does not compile,
    // gives an invalid regex: isValid() is false, error() says why, and nothing matches.
    explicit Regex(std::string_view pattern, std::string_view options = "");
    ~Regex();
    Regex(Regex&& other) noexcept;
    Regex& operator=(Regex&& other) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool isValid() const { return code_ != nullptr; }
    // Why the pattern was refused, with the byte offset for compile errors; empty when valid.
    const std::string& error() const { return error_; }
    bool isGlobal() const { return global_; }

    // Looks for the first match in [text], from its start. Keeps [text] and the match.
    bool match(std::string_view text);
    // Looks for a match that starts at or after byte [pos] and ends by [pos] + [len] (the rest
    // of [text] when [len] is absent). Text before [pos] still counts for look-behind and ^.
    bool matchSub(std::string_view text, std::size_t pos, std::optional<std::size_t> len = std::nullopt);

    // Number of groups of the pattern, group 0 (the whole match) included.
    int groupCount() const;
    // Text of group [n] of the last match; nullopt when there was no match, when the group did
    // not take part in it, or when [n] is outside 0 .. groupCount() - 1.
    std::optional<std::string> matched(int n) const;
    // Where group [n] of the last match lies; nullopt in the same cases as matched().
    std::optional<Span> matchedSpan(int n) const;
    // Where the whole last match lies; {0, 0} without a match.
    Span matchedPos() const;
    // The text before and after the last match (the whole text, not only the matchSub range).
    std::string matchedLeft() const;
    std::string matchedRight() const;

    // Pieces of [text] between matches: every match with "g", else only the first. An empty
    // match splits between characters but never at the start or end of [text] or twice at one
    // place, so an empty pattern with "g" gives one piece per character.
    std::vector<std::string> split(std::string_view text);
    // [text] with the first match (every match with "g") replaced by [by], in which "$1" to "$9"
    // stand for the groups (empty when a group did not match or does not exist), "$$" for "$";
    // any other "$" is kept as it is.
    std::string replace(std::string_view text, std::string_view by);
    // [text] with the first match (every match with "g") replaced by what [fn] returns; while
    // [fn] runs, this regex holds that match for matched() and the others.
    std::string map(std::string_view text, const std::function<std::string(Regex&)>& fn);

private:
    // Keeps [text] for the match calls that follow and clears the matched state.
    void setText(std::string_view text);
    // Runs one match of the kept text between [start] and [end]; updates matched state.
    bool exec(std::size_t start, std::size_t end);
    // Byte length of the character at [pos] of the kept text (1 unless in "u" mode).
    std::size_t step(std::size_t pos) const;

    pcre2_real_code_8* code_ = nullptr;             // compiled pattern; null when invalid
    pcre2_real_match_data_8* matchData_ = nullptr;  // this object's match results
    std::string error_;
    bool global_ = false;
    bool utf_ = false;
    std::string text_;       // the text of the last match call
    bool hasMatch_ = false;
    unsigned textSerial_ = 0;  // counts match calls, so map() sees when [fn] matched again
};

}  // namespace rt
