// Fuzz target for asset manifests: any text either is refused or gives a library whose every
// entry stays under assets/ and is found again by its id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/lime/utils/AssetLibrary.h"
#include "runtime/log/Log.h"

namespace {
void quiet(std::string_view, void*) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::log::setSink(&quiet, nullptr);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto manifest = lime::AssetManifest::parse(text, "fuzz.json");
    auto library = lime::AssetLibrary::fromManifest(manifest);
    if (!manifest) return library ? (std::abort(), 0) : 0;
    for (const lime::AssetEntry& e : manifest->assets) {
        std::string_view path = e.path;
        if (!path.starts_with("assets/") || path.find("/../") != std::string_view::npos || path.ends_with("/.."))
            std::abort();
        if (!library->exists(e.id) || !library->getPath(e.id)) std::abort();
    }
    return 0;
}
