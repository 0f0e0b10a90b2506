#pragma once
// MeshRenderer: draws one mesh with one material at its object's transform. A camera-facing one
// keeps its object's position and scale but turns to the drawing camera (markers, meters).

#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class MeshRenderer : public Renderer {
public:
						MeshRenderer() = default;
						MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
							: mesh(std::move(mesh)), material(std::move(material)) {}

	std::shared_ptr<Mesh> mesh;
	std::shared_ptr<Material> material;
	bool				faceCamera = false;

	void				Collect(RenderQueue &queue) override;
};

} // namespace engine
