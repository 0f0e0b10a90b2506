/*
 * Fits and clips screen rectangles, returning new values and leaving the operands unchanged.
 */
#include "engine/ui/UiTypes.h"

#include <algorithm>

namespace engine {

UiRect UiRect::FitAspect(float aspect) const {
	if (aspect <= 0.0f || Empty()) {
		return *this;
	}
	UiRect r = *this;
	// A 200 by 100 area at aspect 1 is too wide: the width becomes 100 and x moves by 50 to centre
	// it.
	if (width / height > aspect) {
		r.width = height * aspect;
		r.x = x + (width - r.width) * 0.5f;
	} else {
		r.height = width / aspect;
		r.y = y + (height - r.height) * 0.5f;
	}
	return r;
}

UiRect UiRect::Intersect(const UiRect &o) const {
	const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
	const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
	return UiRect{ x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0) };
}

} // namespace engine
