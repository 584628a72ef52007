// ScriptFixture: the gameplay fixture with a mod of its own under the run folder's mods/ (a
// fresh name per test, made the current mod, removed afterwards), so the Lua fixtures a test
// installs there load only in that test. ScriptProbe.log is a text that scripts append to by
// name (setPropertyFromClass) to record what ran, in order.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/dialogs/MessageBox.h"
#include "runtime/reflect/ClassBuilder.h"
#include "source/scripting/CustomSubstate.h"
#include "source/scripting/DebugLuaText.h"
#include "source/scripting/TunekoLua.h"
#include "source/shell/Paths.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/ScratchRunDir.h"

namespace testsupport {

class ScriptProbe {
    RT_STATIC_CLASS(ScriptProbe, "testsupport.ScriptProbe")
    inline static std::string log;
};

inline void ScriptProbe::reflect(rt::ClassBuilder<ScriptProbe>& c) { c.staticField("log", &ScriptProbe::log); }

class ScriptFixture : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        rt::registerClass<ScriptProbe>();
        ScriptProbe::log.clear();
        dialogs::MessageBox::clearRecorded();
        mod_ = "lua-test-" + std::to_string(std::random_device{}());
        Paths::currentModDirectory = mod_;
        TunekoLua::hscript = nullptr;
        CustomSubstate::instance = nullptr;
        CustomSubstate::name = "unnamed";
    }
    void TearDown() override {
        GameplayFixture::TearDown();
        TunekoLua::hscript = nullptr;
        CustomSubstate::instance = nullptr;
        std::error_code ec;
        std::filesystem::remove_all("mods/" + mod_, ec);
        std::filesystem::remove_all("mods/" + globalMod(), ec);
    }

    // A second mod of this test's own, for the global mod list (not made by default).
    std::string globalMod() const { return mod_ + "-global"; }

    // The folder of this test's mod, relative to the run folder ("mods/<name>").
    std::string modFolder() const { return "mods/" + mod_; }
    // Copies tests/fixtures/lua/[fixture] to [to] inside this test's mod; the path written.
    std::string install(const std::string& fixture, const std::string& to) const {
        const std::string path = modFolder() + "/" + to;
        ScratchRunDir::copy(std::string(VELDOR_FIXTURES) + "/lua/" + fixture, path);
        return path;
    }
    // Writes [code] to [to] inside this test's mod; the path written.
    std::string write(const std::string& to, const std::string& code) const {
        const std::string path = modFolder() + "/" + to;
        ScratchRunDir::write(path, code);
        return path;
    }
    // The script of luaArray whose name is [path]; null when none.
    static TunekoLuaRef scriptNamed(const std::shared_ptr<PlayState>& screen, const std::string& path) {
        for (const rt::Value& v : *screen->luaArray)
            if (auto s = v.asObjectOf<TunekoLua>(); s && s->scriptName == path) return s;
        return nullptr;
    }
    // The texts of the screen's message lines, newest first.
    static std::vector<std::string> debugLines(const std::shared_ptr<PlayState>& screen) {
        std::vector<std::string> out;
        for (const auto& m : screen->luaDebugGroup->members)
            if (auto line = std::dynamic_pointer_cast<DebugLuaText>(m)) out.push_back(line->text.get());
        return out;
    }

private:
    std::string mod_;
};

}  // namespace testsupport
