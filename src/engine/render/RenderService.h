#pragma once
// RenderService: the drawing stage of the frame in a window: the 3D view from the active camera
// (Camera::Active(), followed every frame so a camera switched on simply takes over), then the
// UI on top. Headless runs have no render service at all.
//
// It needs the window's GL context current when it is made and while it lives.

#include "engine/core/EngineService.h"

#include <memory>
#include <string>

namespace engine {

struct RenderStats {
	int					drawCalls = 0;
	int					uiQuads = 0;
	int					renderers = 0;
	bool				hadCamera = false;
};

// What the renderer keeps that it can make again.
struct RenderCaches {
	size_t				gpuMeshes = 0;
	size_t				gpuTextures = 0;
	size_t				texts = 0;			// drawn labels
};

class RenderService : public EngineService {
public:
						RenderService();
						~RenderService() override;

	// False (logged) when the GL context lacks what the renderer needs.
	bool				Ready() const;
	// Uploads what the current scene draws (painting its pictures on the way), hidden renderers
	// included, so the cost falls on the scene's loading rather than on its first frame or later.
	// The runner calls it once the first scene is built, before its clock starts.
	void				UploadScene();
	// The same for a scene loaded in the background, a slice of its draws at a time while the
	// loading screen still shows: most of what a player waits for is this painting and uploading.
	float				PreparationShare() const override;
	void				PrepareScene(Scene &scene, int part, int parts) override;
	void				Render() override;
	void				SceneUnloading(Scene &) override;
	// Short of memory: every GPU copy, every drawn text, the sprite pictures that can be painted
	// again and the fonts at each size go; the next frame makes again only what it draws.
	void				ReleaseMemory() override;
	RenderCaches		Caches() const;

	// Writes what the last Render drew (call before the window swaps) as a PNG.
	bool				WriteScreenshot(const std::string &path) const;
	const RenderStats &	LastFrame() const { return stats; }

private:
	struct Backend;
	// Fills the queue with this frame's draws of the current scene's renderers (with `hiddenToo`,
	// those switched invisible as well); their count.
	int					CollectScene(bool hiddenToo = false);
	// At the start of a prepared scene's first frame: draws the scene (hidden renderers included)
	// and every UI shader state once, out of sight. A software rasteriser (llvmpipe) builds machine
	// code for each draw state the first time it is used, tens of milliseconds each: a stall when
	// a gauge or a panel first appears during play, unless it is paid for before.
	void				WarmUp();

	std::unique_ptr<Backend> backend;
	RenderStats			stats;
};

} // namespace engine
