// DisplayRenderSource: the display layer's side of the renderers' hand-off. Texture handles are
// those of BitmapData, shader handles those of Shader; the renderers read pixels and shader
// bindings through backend::RenderSource.
#pragma once

namespace openfl {

// Installs the display layer's render source (once; later calls do nothing).
void installDisplayRenderSource();

}  // namespace openfl
