#include "looks/BallRenderer.h"

#include "engine/core/GameObject.h"
#include "looks/LookPainters.h"

namespace looks {

using namespace engine;

BallRenderer::BallRenderer() : BallRenderer(BallLook{}) {}

BallRenderer::BallRenderer(const BallLook &l, float r) : material(Material::Create()) { SetLook(l, r); }

void BallRenderer::SetLook(const BallLook &l, float r) {
	look = l;
	radius = r;
	mesh = nullptr;
}

void BallRenderer::Collect(RenderQueue &queue) {
	// Built on the first draw: a headless run, which draws nothing, never builds one.
	if (!mesh) {
		mesh = looks::BallMesh(look, radius);
	}
	const Transform &t = GetTransform();
	// The mesh has the ball's own size: scale from a parent must not blow it up.
	Mat4 model = glm::mat4_cast(t.Rotation());
	model[3] = Vec4(t.Position(), 1.0f);
	queue.Add(mesh.get(), material.get(), model);
}

} // namespace looks
