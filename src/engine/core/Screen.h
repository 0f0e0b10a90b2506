#pragma once
// Screen: the size of the drawing surface in pixels, as the platform reports it.

namespace engine {

class Screen {
public:
	static int			Width();
	static int			Height();
	static float		Dpi();
	static float		Aspect() { return Height() > 0 ? static_cast<float>(Width()) / Height() : 1.0f; }
	static void			Set(int width, int height, float dpi = 96.0f);
};

} // namespace engine
