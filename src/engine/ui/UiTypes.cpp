#include "engine/ui/UiTypes.h"

namespace engine {

UiRect UiRect::FitAspect(float aspect) const {
	if (aspect <= 0.0f || Empty()) {
		return *this;
	}
	UiRect r = *this;
	if (width / height > aspect) {
		r.width = height * aspect;
		r.x = x + (width - r.width) * 0.5f;
	} else {
		r.height = width / aspect;
		r.y = y + (height - r.height) * 0.5f;
	}
	return r;
}

} // namespace engine
