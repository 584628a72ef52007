// The folders the README's mod-author section lists, against what the game reads: the section
// names each folder, its JSON examples parse, and a song runs the scripts of exactly the script
// folders it names (a script in mods/<mod>/scripts/ is never run).
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/json/Json.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/TunekoLua.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using testsupport::ScratchRunDir;

// The README's "Making a mod" section, up to the next section.
std::string modSection() {
    // Binary mode leaves line endings as they are, so the heading searched for below must end in a
    // bare newline.
    std::ifstream in(std::filesystem::path(VELDOR_FIXTURES) / ".." / ".." / "README.md", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The leading newline ties the match to the start of a line, so the same words inside a
    // paragraph do not count.
    const std::size_t at = text.find("\n## Making a mod\n");
    if (at == std::string::npos) return "";
    // Starting one past the match keeps the section from finding its own heading. Deeper headings
    // do not end it, since "###" has no space after its second mark.
    const std::size_t end = text.find("\n## ", at + 1);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The section's indented example blocks that are JSON objects, each joined into one text.
std::vector<std::string> jsonExamples(const std::string& section) {
    std::vector<std::string> out;
    std::istringstream lines(section);
    std::string line, block;
    auto flush = [&] {
        if (!block.empty() && block.front() == '{') out.push_back(block);
        block.clear();
    };
    while (std::getline(lines, line)) {
        // Six spaces of indent plus some text make an example line. Anything else, a blank line
        // included, closes the current block, so an example must have no gaps.
        if (line.rfind("      ", 0) == 0 && line.size() > 6) {
            const std::string body = line.substr(line.find_first_not_of(' '));
            // Only an opening brace can start a block, so other indented text, such as a folder
            // listing, is passed over.
            if (block.empty() && body.front() != '{') continue;
            block += body + "\n";
        } else {
            flush();
        }
    }
    // An example on the last lines of the section has no following line to close it.
    flush();
    return out;
}

class ModFoldersTest : public testsupport::MenuFixture {};

TEST_F(ModFoldersTest, TheReadmeNamesEveryFolderTheGameReads) {
    const std::string section = modSection();
    ASSERT_FALSE(section.empty()) << "README.md has no \"Making a mod\" section";
    // The backticks are part of the search, so a folder has to be written as code; a passing
    // mention in plain words does not pass.
    for (const char* folder :
         {"`pack.json`", "`luascripts/`", "`data/<song>/`", "`weeks/`", "`characters/`", "`stages/`",
          "`custom_notetypes/`", "`custom_events/`", "`events/`", "`images/`", "`songs/`", "`mods/<mod>/scripts/`"})
        EXPECT_NE(section.find(folder), std::string::npos) << folder;
    const std::vector<std::string> examples = jsonExamples(section);
    EXPECT_GE(examples.size(), 2u) << "the week and character examples";
    for (const std::string& example : examples) {
        auto parsed = rt::json::parse(example, "README.md");
        EXPECT_TRUE(parsed.ok()) << example;
    }
}

TEST_F(ModFoldersTest, ASongRunsTheScriptsOfTheListedFoldersOnly) {
    const char* script = "function onCreate() end\n";
    // One script for each folder, named after something the song uses: the song itself, its stage,
    // the opponent, and the note type and event put into the chart below.
    const std::vector<std::string> read = {
        "mods/luascripts/global.lua", "mods/data/tutorial/song.lua",          "mods/stages/stage.lua",
        "mods/characters/dad.lua",    "mods/custom_notetypes/Flash Note.lua", "mods/events/Flash.lua"};
    for (const std::string& path : read) ScratchRunDir::write(path, script);
    // Two decoys in folders called scripts, one at the mod root and one inside the song's data
    // folder. Neither may run.
    ScratchRunDir::write("mods/scripts/never.lua", script);
    ScratchRunDir::write("mods/data/tutorial/scripts/never.lua", script);

    Section section;
    // The fourth entry of a note is its type, which is what brings in the Flash Note script.
    section.notes = {rt::Array{rt::Value(0), rt::Value(0), rt::Value(0), rt::Value("Flash Note")}};
    const rt::Array flash{rt::Value("Flash"), rt::Value(""), rt::Value("")};
    // An event entry pairs a time with a list of events, each holding a name and two values.
    const rt::Array events{rt::Value::array({rt::Value(0), rt::Value::array({rt::Value::array(flash)})})};
    auto chart = makeChart({section}, 100, 1, events);
    auto screen = play(chart);
    std::vector<std::string> ran;
    for (const rt::Value& v : *screen->luaArray)
        if (auto s = v.asObjectOf<TunekoLua>()) ran.push_back(s->scriptName);
    for (const std::string& path : read) {
        // Looks for the path inside the script name instead of comparing the two, so a prefix
        // before "mods/" does no harm.
        const bool found = std::any_of(ran.begin(), ran.end(),
                                       [&](const std::string& name) { return name.find(path) != std::string::npos; });
        EXPECT_TRUE(found) << path << " did not run";
    }
    for (const std::string& name : ran) EXPECT_EQ(name.find("scripts/never"), std::string::npos) << name;
}

}  // namespace
