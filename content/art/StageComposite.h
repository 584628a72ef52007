// Stage previews for the contact sheets (see StageComposite.cpp).
#pragma once

#include <filesystem>

namespace content {

// Writes stage-<name>.png for each built-in stage into [outDir]; the number of stages that
// could not be read.
int renderStageComposites(const std::filesystem::path& assets, const std::filesystem::path& outDir);

} // namespace content
