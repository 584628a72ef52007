/*
 * Reads, writes and copies whole files, reporting failure as std::runtime_error. Writing fills a
 * temporary file beside the target and renames it over the target, so both lie in the same folder.
 */
#include "content/common/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace content {

namespace fs = std::filesystem;

void makeDirs(const fs::path& path) {
    std::error_code ec;
    // A folder that already exists is not an error, so repeated calls are fine.
    fs::create_directories(path, ec);
    if (ec) throw std::runtime_error("cannot create folder " + path.string() + ": " + ec.message());
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) makeDirs(path.parent_path());
    // A per-thread temporary name: several generator threads may write side by side.
    auto tid = std::hash<std::thread::id>{}(std::this_thread::get_id());
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(tid);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) throw std::runtime_error("cannot rename to " + path.string() + ": " + ec.message());
}

void copyFile(const fs::path& from, const fs::path& to) {
    // The source is read completely first, so a missing one throws before the target is touched.
    writeFile(to, readFile(from));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream ss;
    // An empty file inserts nothing and gives an empty string.
    ss << in.rdbuf();
    return ss.str();
}

} // namespace content
