// HScript: runs Haxe-syntax snippets inside the game (Lua scripts reach it through runHaxeCode
// and addHaxeLibrary). One parser is shared by every runner; each runner has its own
// interpreter, preset with the names snippets use to reach the game: engine and game classes by
// name, `game` (the gameplay screen live when the runner was made) and setVar / getVar /
// removeVar over the live gameplay screen's `variables`. Depends on platform/hscript and the
// class registry.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/hscript/Interp.h"
#include "platform/hscript/Parser.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

// The longest snippet run (bytes); a longer one is refused.
constexpr std::size_t kMaxSnippetBytes = std::size_t{1} << 20;

class HScript : public rt::Object {
    RT_CLASS(HScript, "HScript")

    // A runner with its own interpreter and the preset names, in their fixed order.
    HScript();

    // The one parser every runner uses.
    static hscript::Parser& parser() { return *sharedParser(); }
    static const std::shared_ptr<hscript::Parser>& sharedParser();

    // This runner's interpreter.
    const std::shared_ptr<hscript::Interp>& interp() const { return interp_; }

    // The live table of names snippets see; adding to it adds a name for every later snippet.
    const rt::MapRef& variables() const { return interp_->variables(); }

    // Parses [code] (lines from 1, type annotations allowed) and runs it; the run's value.
    // Throws hscript::ScriptError when it does not parse or fails while running, or is longer
    // than kMaxSnippetBytes (a parse error, logged once).
    rt::Value execute(const std::string& code);

private:
    std::shared_ptr<hscript::Interp> interp_;
};
