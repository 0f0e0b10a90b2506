#include "engine/core/Screen.h"

namespace engine {

namespace {
// Headless runs see a 1280x720 screen so screen-space code behaves as in the window.
int gWidth = 1280;
int gHeight = 720;
float gDpi = 96.0f;
}

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }
float Screen::Dpi() { return gDpi; }

void Screen::Set(int width, int height, float dpi) {
	gWidth = width > 0 ? width : 1;
	gHeight = height > 0 ? height : 1;
	gDpi = dpi > 0.0f ? dpi : 96.0f;
}

} // namespace engine
