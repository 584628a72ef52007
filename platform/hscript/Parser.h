// Parser: turns a snippet into a Program with one Pratt table of prefix and infix rules.
// It keeps going after an error to collect every error of the snippet, then fails with all of
// them (a ScriptError of kind Parse), so nothing of a broken snippet runs. Nesting deeper than
// kMaxDepth is an error of the snippet, so neither parsing nor running it can exhaust the stack.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/hscript/Ast.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace hscript {

class Parser : public rt::Object {
    RT_CLASS(Parser, "hscript.Parser")

public:
    // Deepest nesting of expressions and statements a snippet may have.
    static constexpr int kMaxDepth = 200;
    // Most errors one parse reports.
    static constexpr int kMaxErrors = 50;
    // Most tokens between '(' and its ')' that may still make an arrow function's parameter
    // list ((x, y) -> x + y); a longer parenthesis is a grouped expression.
    static constexpr std::size_t kMaxArrowLookahead = 1024;

    // Number of the source's first line; errors count lines from it.
    int line = 1;
    // Whether type annotations (var x:Int, (e : T), function f(a:Int):Void) are accepted.
    bool allowTypes = false;

    // Parses [source]; errors name [origin] as their file. Throws ScriptError on any error.
    ProgramRef parseString(std::string_view source, std::string_view origin = "hscript");
};

}  // namespace hscript
