// ScratchRunDir: a fresh temporary working directory for game tests that lay out their own
// assets/, mods/ and manifest/ folders. The old working directory comes back on destruction.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace testsupport {

class ScratchRunDir {
public:
    explicit ScratchRunDir(std::string_view tag) : old_(std::filesystem::current_path()) {
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("veldor-") + std::string(tag) + "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    ~ScratchRunDir() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchRunDir(const ScratchRunDir&) = delete;
    ScratchRunDir& operator=(const ScratchRunDir&) = delete;

    // Writes [bytes] to [path] (relative to the scratch folder), making its folders.
    static void write(const std::filesystem::path& path, std::string_view bytes) {
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        // A new file, never the old one rewritten: a hard-linked copy must not change its original.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static void makeFolder(const std::filesystem::path& path) { std::filesystem::create_directories(path); }
    // Copies the file at absolute [from] to [to] in the scratch folder.
    static void copy(const std::filesystem::path& from, const std::filesystem::path& to) {
        if (to.has_parent_path()) std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path old_;
    std::filesystem::path dir_;
};

}  // namespace testsupport
