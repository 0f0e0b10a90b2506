#pragma once
// GlSceneDrawer: draws the frame's 3D queue from one camera: opaque front to back, then
// transparent back to front, lit by the current Lighting.

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"

namespace engine {
class Camera;
}

namespace engine::gl {

class SceneDrawer {
public:
	// A rasteriser on the CPU (Mesa's llvmpipe) bins the frame's triangles on the calling thread and
	// shades them on its own threads once flushed: handing it the background as soon as it is
	// queued lets those threads paint the background while the figures are still being set up. A GPU
	// gains nothing by it, and a tiled one loses.
	bool				Init(bool softwareRasteriser);
	// `veil` is mixed into every colour drawn, by its alpha (see ScreenVeil). Returns the number of
	// draw calls issued.
	int					Draw(const Camera &camera, float aspect, const Vec4 &veil, RenderQueue &queue, Resources &resources);

private:
	// One build of the scene shaders, with or without the texture lookup.
	struct Variant {
		Program			program;
		GLint			uViewProj = -1, uModel = -1, uNormalMat = -1, uUvTransform = -1, uColor = -1;
		GLint			uLit = -1, uSunDir = -1, uSunColor = -1, uSky = -1, uGround = -1;
		GLint			uFogColor = -1, uFogRange = -1, uEye = -1, uTex = -1, uOpaque = -1, uVeil = -1;

		bool			Init(const char *name, const char *defines);
		void			SetFrame(const Mat4 &viewProj, const Vec3 &eye, const Vec4 &veil) const;
	};
	const Variant &		Apply(const Material &material, Resources &resources);

	Variant				plain;
	Variant				textured;
	bool				flushBackground = false;
};

} // namespace engine::gl
