#pragma once
// DrawOrder: the order the 3D queue is drawn in: opaque surfaces first, then transparent ones;
// within each, lowest queue offset first (a still background before the figures,
// shadows before other see-through things); opaque groups front to back so the depth test skips
// hidden pixels, transparent ones back to front so what is nearer blends over what is farther.

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

void					SortForDrawing(std::vector<DrawCall> &calls, const Vec3 &eye);

} // namespace engine
