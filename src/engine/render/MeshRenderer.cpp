#include "engine/render/MeshRenderer.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void MeshRenderer::Collect(RenderQueue &queue) {
	const Transform &t = GetTransform();
	const Camera *camera = faceCamera ? Camera::Active() : nullptr;
	if (!camera) {
		queue.Add(mesh.get(), material.get(), t.LocalToWorld());
		return;
	}
	// Facing the camera: the camera's own rotation, so the mesh's -z side looks back at it.
	Mat4 model = glm::mat4_cast(camera->GetTransform().Rotation());
	model = glm::scale(model, t.LossyScale());
	model[3] = Vec4(t.Position(), 1.0f);
	queue.Add(mesh.get(), material.get(), model);
}

} // namespace engine
