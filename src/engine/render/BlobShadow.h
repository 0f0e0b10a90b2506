#pragma once
// BlobShadow: the soft dark disc under a figure or a ball.
//
// Flat on the ground by default: drawn level at (x, groundHeight, z) of its object whatever the
// object's rotation, so it can sit on the figure itself. With flatOnGround off it is a quad in the
// object's own xy plane, for shadow objects that game code keeps flat and places itself.

#include "engine/render/Renderer.h"

namespace engine {

class BlobShadow : public Renderer {
public:
	float				radius = 0.5f;
	float				opacity = 0.45f;
	bool				flatOnGround = true;
	float				groundHeight = 0.015f;

	void				Collect(RenderQueue &queue) override;

	static const Material &SharedMaterial();
	static const Mesh &	SharedMesh();

private:
	std::shared_ptr<Material> material;		// own copy once the opacity differs from the shared one
};

} // namespace engine
