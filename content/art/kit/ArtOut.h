// Where the art generator writes: the run folder's assets/, by library.
#pragma once

#include <filesystem>
#include <string>

namespace content {

struct ArtOut {
    std::filesystem::path run;  // the run folder

    std::filesystem::path assets() const { return run / "assets"; }
    // assets/images (default library) or assets/<lib>/images.
    std::filesystem::path images(const std::string& lib = "") const {
        return lib.empty() ? assets() / "images" : assets() / lib / "images";
    }
};

} // namespace content
