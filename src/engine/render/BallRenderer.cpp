#include "engine/render/BallRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/looks/LookPainters.h"

namespace engine {

BallRenderer::BallRenderer() : BallRenderer(BallLook{}) {}

BallRenderer::BallRenderer(const BallLook &l, float r) : material(Material::Create()) { SetLook(l, r); }

void BallRenderer::SetLook(const BallLook &l, float r) {
	look = l;
	radius = r;
	mesh = looks::BallMesh(look, radius);
}

void BallRenderer::Collect(RenderQueue &queue) {
	const Transform &t = GetTransform();
	// The mesh has the ball's own size: scale from a parent must not blow it up.
	Mat4 model = glm::mat4_cast(t.Rotation());
	model[3] = Vec4(t.Position(), 1.0f);
	queue.Add(mesh.get(), material.get(), model);
}

} // namespace engine
