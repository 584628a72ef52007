// content-manifest <run folder>: writes the nine library manifests for what the generators put
// under <run folder>/assets, and makes sure the (empty) mods/ folder exists.
#include <cstdio>
#include <exception>

#include "content/common/Files.h"
#include "content/manifest/ManifestWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: content-manifest <run folder>\n");
        return 2;
    }
    try {
        content::makeDirs(std::filesystem::path(argv[1]) / "mods");
        content::writeManifests(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content-manifest: %s\n", e.what());
        return 1;
    }
    return 0;
}
