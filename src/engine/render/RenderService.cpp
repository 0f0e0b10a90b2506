/*
 * Draws a frame in a fixed order: a pending warm-up, the clear, the 3D scene, then the UI. The UI
 * list is gathered before the clear because a veil found in it changes the clear colour and can
 * make the scene draw needless. Loading goes through PrepareScene, which uploads slices of the
 * same queue Render fills and, with the last slice, has the next Render warm up. If the backend
 * did not start, drawing and uploading do nothing.
 */
#include "engine/render/RenderService.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlSceneDrawer.h"
#include "engine/render/gl/GlUiDrawer.h"
#include "engine/ui/UiDrawList.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

struct RenderService::Backend {
	gl::Resources		resources;
	gl::SceneDrawer		scene;
	gl::UiDrawer		ui;
	RenderQueue			queue;
	bool				ready = false;
	bool				uiWarm = false;
	bool				warmPending = false;	// a prepared scene's states not yet drawn
};

RenderService::RenderService() : backend(std::make_unique<Backend>()) {
	const int version = epoxy_gl_version();
	// epoxy gives the version as ten times the major plus the minor, so 3.3 reads as 33. Returning
	// here leaves ready false, which the drawing methods check before touching GL.
	if (epoxy_is_desktop_gl() ? version < 33 : version < 30) {
		Log::Errorf("Render: OpenGL {}.{} is too old (3.3 core or GLES 3.0 needed)", version / 10, version % 10);
		return;
	}
	const char *name = reinterpret_cast<const char *>(glGetString(GL_RENDERER));
	const std::string renderer = name ? name : "";
	Log::Infof("Render: {} on {}", reinterpret_cast<const char *>(glGetString(GL_VERSION)), renderer);
	const bool software = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
	// The UI drawer is not initialised when the scene drawer fails; one failure leaves the whole
	// service not ready.
	backend->ready = backend->scene.Init(software) && backend->ui.Init();
	if (epoxy_is_desktop_gl()) {
		glEnable(GL_MULTISAMPLE);
	}
}

RenderService::~RenderService() = default;

bool RenderService::Ready() const { return backend->ready; }

void RenderService::Render() {
	stats = RenderStats();
	if (!backend->ready) {
		return;
	}
	const int width = Screen::Width();
	const int height = Screen::Height();
	glViewport(0, 0, width, height);
	// Must run before the clear below, which wipes the pixel it draws into. The flag drops first,
	// so one prepared scene costs one warm-up.
	if (backend->warmPending) {
		backend->warmPending = false;
		WarmUp();
	}
	// glClear obeys the depth mask: had an earlier draw left it off, the old depths would survive
	// the clear.
	glDepthMask(GL_TRUE);

	const Vec2 screen(static_cast<float>(width), static_cast<float>(height));
	const std::vector<UiDrawItem> ui = UiDrawList::Collect(screen);
	const ScreenVeil veil = backend->ui.FindVeil(ui, screen);

	Camera *camera = Camera::Active();
	const Vec3 clear = veil.Over(camera ? Vec3(camera->clearColor) : Vec3(0.08f, 0.09f, 0.12f));
	glClearColor(clear.x, clear.y, clear.z, 1.0f);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

	// Behind an opaque veil the scene is not even collected, so the stats then show no camera and
	// no renderers.
	if (camera && Scene::Current() && !veil.Opaque()) {
		stats.renderers = CollectScene();
		stats.hadCamera = true;
		const Vec4 sceneVeil = veil.Active() ? veil.colour : Vec4(0.0f);
		stats.drawCalls = backend->scene.Draw(*camera, Screen::Aspect(), sceneVeil, backend->queue, backend->resources);
	}
	stats.uiQuads = backend->ui.Draw(ui, screen, veil, backend->resources);

	backend->ui.EndFrame();
	backend->resources.EndFrame();
}

int RenderService::CollectScene(bool hiddenToo) {
	RenderQueue &queue = backend->queue;
	queue.Clear();
	int renderers = 0;
	if (Scene::Current()) {
		for (Renderer *r : Scene::Current()->FindAll<Renderer>()) {
			// hiddenToo lifts just the visible flag; a disabled or inactive renderer stays out
			// either way.
			if ((r->visible || hiddenToo) && r->IsActiveAndEnabled()) {
				r->Collect(queue);
				++renderers;
			}
		}
	}
	return renderers;
}

void RenderService::UploadScene() {
	if (Scene::Current()) {
		PrepareScene(*Scene::Current(), 0, 1);
	}
}

// Measured on Mesa llvmpipe: building a scene of some 400 objects takes about 1 ms, painting and uploading
// what it draws about 185 ms.
float RenderService::PreparationShare() const { return backend->ready ? 0.85f : 0.0f; }

// Collects from Scene::Current(), so the scene being prepared must already be the current one. The
// queue is built afresh for each part, and the slices fit together as long as the draws keep their
// number and order between calls.
void RenderService::PrepareScene(Scene &, int part, int parts) {
	if (!backend->ready || parts <= 0) {
		return;
	}
	// Hidden renderers too: what shows only later (a gauge) must not be uploaded during play.
	CollectScene(true);
	const std::vector<DrawCall> &calls = backend->queue.Calls();
	// Ten calls in three parts give 0 to 3, 3 to 6 and 6 to 10: each slice starts where the last
	// ended, and the final one takes the remainder.
	const size_t from = calls.size() * part / parts;
	const size_t to = calls.size() * (part + 1) / parts;
	for (size_t i = from; i < to && i < calls.size(); ++i) {
		// RenderQueue::Add drops null meshes and materials, so both are dereferenced unchecked; a
		// material may still have no texture.
		backend->resources.MeshFor(*calls[i].mesh);
		if (calls[i].material->mainTexture) {
			backend->resources.TextureFor(*calls[i].material->mainTexture);
		}
	}
	backend->queue.Clear();
	// Once the whole scene is uploaded, its first frame begins by drawing it out of sight.
	backend->warmPending = backend->warmPending || part + 1 == parts;
}

void RenderService::WarmUp() {
	// Into one corner pixel, which the frame's clear then covers: the scene, hidden renderers
	// included, and the UI's every program with every kind of picture.
	glEnable(GL_SCISSOR_TEST);
	glScissor(0, 0, 1, 1);
	if (Camera *camera = Camera::Active(); camera && Scene::Current()) {
		CollectScene(true);
		backend->scene.Draw(*camera, Screen::Aspect(), Vec4(0.0f), backend->queue, backend->resources);
		backend->queue.Clear();
	}
	// uiWarm is never reset: the UI part runs once in the service's life, the scene part after
	// each prepared scene.
	if (!backend->uiWarm) {
		backend->ui.WarmUp(backend->resources);
		backend->uiWarm = true;
	}
	glDisable(GL_SCISSOR_TEST);
}

// The queue borrows raw mesh and material pointers from the renderers, which may die with their
// scene.
void RenderService::SceneUnloading(Scene &) { backend->queue.Clear(); }

void RenderService::ReleaseMemory() {
	backend->resources.ReleaseAll();
	backend->ui.ReleaseCaches();
	SpriteLibrary::ReleaseMade();
	TextRasterizer::ReleaseFonts();
}

RenderCaches RenderService::Caches() const {
	return { backend->resources.MeshCount(), backend->resources.TextureCount(), backend->ui.CachedTexts() };
}

bool RenderService::WriteScreenshot(const std::string &path) const {
	if (!backend->ready) {
		return false;
	}
	const int width = Screen::Width();
	const int height = Screen::Height();
	std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
	// Keeps rows packed as the buffer expects; an alignment of 8 would pad rows of an odd width
	// and write past its end.
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
	// Blending leaves arbitrary alpha in the framebuffer, which would show as see-through patches
	// in the PNG.
	for (size_t i = 3; i < pixels.size(); i += 4) {
		pixels[i] = 255;
	}
	const bool ok = WritePng(path, width, height, pixels.data());
	if (ok) {
		Log::Infof("Screenshot written to {}", path);
	}
	return ok;
}

} // namespace engine
