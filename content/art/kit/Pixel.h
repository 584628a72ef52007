// The pixel look: a full-size drawing reduced to one pixel per [factor]×[factor] block with
// hard edges (alpha either on or off, colours in a few levels), for sprites the game scales
// back up with nearest filtering.
#pragma once

#include "content/art/kit/Image.h"

namespace content {

// [src] reduced by [factor] (sizes rounded up): each block's average colour over its opaque
// pixels, kept when at least a third of the block is covered.
Image pixelate(const Image& src, int factor);
// [src] enlarged by [factor] with nearest sampling.
Image enlarge(const Image& src, int factor);

} // namespace content
