// File helpers shared by the content generators: every output path is made below the output
// root, parent folders are created on the way, and writes go through a temporary file and a
// rename so an interrupted build never leaves half a file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace content {

// Writes [bytes] to [path], creating parent folders; throws std::runtime_error on failure.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Copies [from] to [to], creating parent folders; throws std::runtime_error on failure.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The whole content of [path]; throws std::runtime_error when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Creates [path] and its parents when missing.
void makeDirs(const std::filesystem::path& path);

} // namespace content
