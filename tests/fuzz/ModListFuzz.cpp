// Fuzz target for the mod list: any modsList.txt text gives global mods that name enabled lines,
// and every path the mod layers resolve for them, or for a mod folder taken from the text,
// stays inside mods/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "source/shell/Paths.h"

namespace {

void quiet(std::string_view, void*) {}

bool inside(const std::string& path) {
    return path.starts_with("mods/") && path.find("/../") == std::string::npos && !path.ends_with("/..");
}

// A scratch working directory with a few mods, made once per process.
void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    auto dir = std::filesystem::temp_directory_path() / ("veldor-fuzz-modlist-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "mods/A/images");
    std::filesystem::create_directories(dir / "mods/B");
    std::filesystem::current_path(dir);
    static const std::filesystem::path scratch = dir;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    });
    rt::fs::writeAtomic("mods/A/pack.json", R"({"runsGlobally": true})");
    rt::fs::writeAtomic("mods/A/images/x.png", "x");
    rt::fs::writeAtomic("mods/B/pack.json", "{");
    rt::fs::writeAtomic("secret.png", "outside");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::log::setSink(&quiet, nullptr);
    prepare();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::fs::writeAtomic("modsList.txt", text);
    Paths::reset();
    rt::ArrayRef mods = Paths::pushGlobalMods();
    for (const rt::Value& name : *mods)
        if (!name.isString() || name.asString() != "A") std::abort();
    // The first field of the text as the active mod folder, as the week list would set it.
    Paths::currentModDirectory = std::string(text.substr(0, text.find_first_of("|\n")));
    for (const char* key : {"images/x.png", "pack.json", "../secret.png"})
        if (!inside(Paths::modFolders(key)) && Paths::modFolders(key) != "mods/") std::abort();
    return 0;
}
