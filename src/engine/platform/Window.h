#pragma once
// Window: the desktop window with its OpenGL 3.3 core context, sized in drawable pixels.
//
// The window reports its drawable size (high-DPI aware) to Screen, so screen-space code and the
// renderer agree on pixels. Multisampling is asked for and dropped when the driver refuses it or
// rasterises in software (where every sample costs CPU time).

#include "engine/platform/SwapTimes.h"

#include <cstdint>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
	std::string			title;
	int					width = 1280;
	int					height = 720;
	bool				fullscreen = false;
	bool				vsync = true;
	int					samples = 4;		// multisampling; 0 for none
};

class Window {
public:
						Window() = default;
						~Window();
						Window(const Window &) = delete;
	Window &			operator=(const Window &) = delete;

	// Opens the window and makes its GL context current; false (with a logged reason) on failure.
	bool				Open(const WindowSettings &settings);
	void				Close();
	bool				IsOpen() const { return window != nullptr; }

	void				Swap();
	// A run that measures its frames keeps the time of every swap from here on.
	void				RecordSwaps() { recordingSwaps = true; }
	const SwapTimes &	Swaps() const { return swaps; }
	void				ToggleFullscreen();
	bool				Fullscreen() const { return fullscreen; }
	// Reads the drawable size again and hands it to Screen (after a resize or a DPI change).
	void				RefreshSize();

	int					DrawableWidth() const { return drawableWidth; }
	int					DrawableHeight() const { return drawableHeight; }
	int					Samples() const { return samples; }
	SDL_Window *		Native() const { return window; }
	uint32_t			Id() const;

private:
	bool				CreateWithSamples(const WindowSettings &settings, int wantedSamples);
	void				DestroyWindowAndContext();
	bool				RendersInSoftware() const;

	SDL_Window *		window = nullptr;
	void *				context = nullptr;		// SDL_GLContext
	bool				fullscreen = false;
	int					samples = 0;
	int					drawableWidth = 0;
	int					drawableHeight = 0;
	bool				recordingSwaps = false;
	SwapTimes			swaps;
};

} // namespace engine
