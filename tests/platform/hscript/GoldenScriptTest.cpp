// Runs every script under tests/fixtures/hscript/<feature>/<case>.hx and checks it against the
// expectations written in it: "// expect: X" lines are the trace output in order,
// "// expect error: X" the parse errors (on the line of the comment), and
// "// expect runtime error: X" the runtime error (message on the line of the comment).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/hscript/Interp.h"
#include "platform/hscript/Parser.h"
#include "runtime/reflect/Reflect.h"
#include "tests/source/support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

struct Expectations {
    std::vector<std::string> output;
    std::vector<std::string> parseErrors;  // "LINE: text"
    std::string runtimeError;              // "LINE: text"
};

Expectations readExpectations(const std::string& source) {
    Expectations e;
    std::istringstream in(source);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        auto take = [&](std::string_view tag) -> std::optional<std::string> {
            auto at = line.find(tag);
            if (at == std::string::npos) return std::nullopt;
            return line.substr(at + tag.size());
        };
        if (auto t = take("// expect runtime error: "))
            e.runtimeError = std::to_string(n) + ": " + *t;
        else if (auto t2 = take("// expect error: "))
            e.parseErrors.push_back(std::to_string(n) + ": " + *t2);
        else if (auto t3 = take("// expect: "))
            e.output.push_back(*t3);
    }
    return e;
}

std::vector<std::string> scriptFiles() {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(VELDOR_FIXTURES) + "/hscript"))
        if (entry.path().extension() == ".hx")
            out.push_back(fs::relative(entry.path(), std::string(VELDOR_FIXTURES) + "/hscript").string());
    std::sort(out.begin(), out.end());
    return out;
}

class GoldenScript : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenScript, MatchesItsExpectations) {
    platform::registerClasses();
    std::ifstream file(std::string(VELDOR_FIXTURES) + "/hscript/" + GetParam());
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string source = buffer.str();
    const Expectations want = readExpectations(source);

    auto interp = hscript::Interp::create();
    for (const char* name : {"Math", "Std", "StringTools", "Reflect", "Type"})
        interp->variables()->set(name, rt::Value(rt::resolveClass(name)));
    hscript::Parser parser;
    parser.allowTypes = true;

    std::vector<std::string> parseErrors;
    std::string runtimeError;
    testsupport::LogCapture log;
    try {
        interp->execute(parser.parseString(source, "test"));
    } catch (const hscript::ScriptError& e) {
        if (e.kind() == hscript::ScriptError::Kind::Parse) {
            for (const std::string& line : e.errors()) parseErrors.push_back(line.substr(5));  // drop "test:"
        } else {
            runtimeError = std::to_string(e.frames().front().line) + ": " + e.message();
        }
    }
    std::vector<std::string> output;
    for (const std::string& line : log.lines()) {
        if (!line.starts_with("test:")) continue;
        auto colon = line.find(": ");
        output.push_back(line.substr(colon + 2));
    }
    EXPECT_EQ(parseErrors, want.parseErrors);
    EXPECT_EQ(runtimeError, want.runtimeError);
    EXPECT_EQ(output, want.output);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenScript, ::testing::ValuesIn(scriptFiles()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param.substr(0, param.param.size() - 3);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
