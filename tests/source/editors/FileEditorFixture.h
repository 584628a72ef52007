// FileEditorFixture: the gameplay fixture's headless game (built-in content) with the scripted
// file dialog, a scratch folder for the files the dialogs choose, and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ScriptedFileDialog.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "source/song/MusicBeatState.h"
#include "source/shell/Paths.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/CurrentScreen.h"

namespace testsupport {

class FileEditorFixture : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        Paths::setCurrentLevel("shared");
        dir_ = std::filesystem::temp_directory_path() / ("veldor-editor-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        dialog_ = std::make_shared<dialogs::ScriptedFileDialog>();
        dialogs::FileDialogs::setBackend(dialog_);
        log_ = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        log_.reset();
        dialogs::FileDialogs::setBackend(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        GameplayFixture::TearDown();
    }

    // The scratch path of [name].
    std::string scratch(const std::string& name) const { return (dir_ / name).string(); }
    // Writes [text] to the scratch file [name]; its path.
    std::string writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return scratch(name);
    }
    // The text of scratch file [name] ("<missing>" when there is none).
    std::string readFile(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        if (!in) return "<missing>";
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs [save] with the dialog answering scratch file [name], then a frame; the file's text.
    template <class Save>
    std::string savedBy(Save&& save, const std::string& name) {
        dialog_->choose(scratch(name));
        save();
        step();
        return readFile(name);
    }
    // Runs [load] with the dialog answering a scratch file that holds [text], then a frame.
    template <class Load>
    void loadBy(Load&& load, const std::string& text) {
        dialog_->choose(writeFile("chosen.json", text));
        load();
        step();
    }
    // A fixture file's text.
    static std::string fixture(const std::string& relative) {
        std::ifstream in(std::string(VELDOR_FIXTURES) + "/" + relative, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Presses [key] for one frame and releases it in the next.
    void tap(const char* key) {
        const int code = flixel::FlxKey::fromString(key);
        keyDown(code);
        step();
        keyUp(code);
        step();
    }

    std::filesystem::path dir_;
    std::shared_ptr<dialogs::ScriptedFileDialog> dialog_;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace testsupport
