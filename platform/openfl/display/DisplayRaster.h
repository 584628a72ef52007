// DisplayRaster: draws a display-list tree into a BitmapData on the CPU (BitmapData.draw with a
// display object). The root's own transform, colour and visibility are not used: its space is
// the bitmap's, mapped by the draw's matrix. Below it, every visible object applies its local
// transform and its colour transform (the inner one first, then each parent's), and each
// visible Bitmap draws its pixels with normal blending, smoothed when the draw or the Bitmap
// asks for it. Filters are not drawn.
#pragma once

#include "platform/backend/DrawCommands.h"

namespace openfl {

class BitmapData;
class DisplayObject;

void drawDisplayObject(BitmapData& target, const DisplayObject& root, const backend::Transform2D& matrix,
                       const backend::ColorTransform* color, const backend::RectF* clip, bool smoothing);

}  // namespace openfl
