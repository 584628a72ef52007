// BlendMode: the engine's blend modes by name for scripts and snippets, registered as the enum
// "openfl.display.BlendMode" over the draw commands' blend values (ADD 0 ... SUBTRACT 14;
// sprites keep the blend as that number).
#pragma once

namespace openfl {

// Registers the enum with the class registry (called from the platform class list).
void registerBlendMode();

}  // namespace openfl
