#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

#include <SDL.h>

namespace engine {

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings &settings) {
#ifdef __ANDROID__
	// SDL lets a resizable window turn with the phone; every screen is laid out for landscape.
	SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
	// The back key is the game's (it closes the top panel, and asks before leaving), not the
	// system's, which would end the activity at once.
	SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#endif
	if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
		Log::Errorf("Window: SDL video failed: {}", SDL_GetError());
		return false;
	}
	// Controllers are optional; a machine without the subsystem still plays with keys and mouse.
	if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
		Log::Warningf("Window: no game controller support: {}", SDL_GetError());
	}
	// Single-sampled first: a software rasteriser pays for every sample on the CPU, and making a
	// window and context costs it a tenth of a second, so it makes one. A GPU gets its samples in a
	// second window, falling back to none where the driver refuses a multisampled visual.
	bool ok = CreateWithSamples(settings, 0);
	if (ok && settings.samples > 0) {
		if (RendersInSoftware()) {
			Log::Info("Window: software OpenGL, multisampling off");
		} else {
			DestroyWindowAndContext();
			ok = CreateWithSamples(settings, settings.samples) || CreateWithSamples(settings, 0);
		}
	}
	if (!ok) {
		Log::Errorf("Window: no OpenGL 3.3 core context: {}", SDL_GetError());
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
		return false;
	}
	if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) {
		SDL_GL_SetSwapInterval(1);
	} else if (!settings.vsync) {
		SDL_GL_SetSwapInterval(0);
	}
	fullscreen = settings.fullscreen;
	RefreshSize();
	Log::Infof("Window: {}x{} drawable, {} samples", drawableWidth, drawableHeight, samples);
	return true;
}

bool Window::CreateWithSamples(const WindowSettings &settings, int wantedSamples) {
	SDL_GL_ResetAttributes();
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
	// A browser's WebGL 2 is OpenGL ES 3.0, and a phone has nothing else: the subset the renderer
	// keeps to.
	const bool es = true;
#else
	// A desktop asked for OpenGL ES draws as a phone does.
	const bool es = settings.openGlEs;
#endif
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
	SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, wantedSamples > 0 ? 1 : 0);
	SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, wantedSamples);

	Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
	if (settings.fullscreen) {
		flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
	}
	window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
							  settings.width, settings.height, flags);
	if (!window) {
		return false;
	}
	context = SDL_GL_CreateContext(window);
	if (!context) {
		SDL_DestroyWindow(window);
		window = nullptr;
		return false;
	}
	SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context));
	int got = 0;
	SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &got);
	samples = wantedSamples > 0 ? got : 0;
	return true;
}

void Window::DestroyWindowAndContext() {
	if (context) {
		SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
		context = nullptr;
	}
	if (window) {
		SDL_DestroyWindow(window);
		window = nullptr;
	}
}

void Window::Close() {
	if (window) {
		DestroyWindowAndContext();
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
	}
}

bool Window::RendersInSoftware() const {
	// The one GL query of the platform layer: the driver's name, through SDL's loader.
	using GetString = const unsigned char *(*)(unsigned int);
	constexpr unsigned int kRenderer = 0x1F01;	// GL_RENDERER
	auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
	const unsigned char *name = getString ? getString(kRenderer) : nullptr;
	if (!name) {
		return false;
	}
	const std::string renderer(reinterpret_cast<const char *>(name));
	for (const char *soft : { "llvmpipe", "softpipe", "swrast", "Software Rasterizer" }) {
		if (renderer.find(soft) != std::string::npos) {
			return true;
		}
	}
	return false;
}

void Window::Swap() {
	if (window) {
		SDL_GL_SwapWindow(window);
		if (recordingSwaps) {
			swaps.Mark();
		}
	}
}

void Window::ToggleFullscreen() {
	if (!window) {
		return;
	}
	const bool want = !fullscreen;
	if (SDL_SetWindowFullscreen(window, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
		fullscreen = want;
	} else {
		Log::Warningf("Window: fullscreen switch refused: {}", SDL_GetError());
	}
	RefreshSize();
}

void Window::RefreshSize() {
	if (!window) {
		return;
	}
	SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
	int windowWidth = 0;
	int windowHeight = 0;
	SDL_GetWindowSize(window, &windowWidth, &windowHeight);
	// The display's DPI, scaled by how many drawable pixels a window unit holds on high-DPI screens.
	float dpi = 96.0f;
	float diagonal = 0.0f;
	if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) {
		const float scale = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1.0f;
		dpi = 96.0f * scale;
	} else {
		dpi = diagonal;
	}
	Screen::Set(drawableWidth, drawableHeight, dpi);
}

uint32_t Window::Id() const { return window ? SDL_GetWindowID(window) : 0; }

} // namespace engine
