#pragma once
// GoalRenderer: a goal drawn at its object: white posts and crossbar across the object's x axis
// standing on its ground, and a see-through net reaching `depth` behind the line.
//
// The net goes towards the object's local +z times depthSign (-1 for a goal facing +z). The net's
// material is shared by the whole net, so game code can fade it (the keeper's camera behind it).

#include "engine/render/Renderer.h"

#include <memory>

namespace looks {

class GoalRenderer : public engine::Renderer {
public:
						GoalRenderer(float width = 7.3f, float height = 2.4f, float depth = 1.2f, float depthSign = 1.0f);

	engine::Material &	NetMaterial() { return *netMaterial; }
	const std::shared_ptr<engine::Material> &SharedNetMaterial() const { return netMaterial; }
	engine::Material &	FrameMaterial() { return *frameMaterial; }

	void				Collect(engine::RenderQueue &queue) override;

private:
	std::shared_ptr<engine::Mesh> frame;
	std::shared_ptr<engine::Mesh> net;
	std::shared_ptr<engine::Material> frameMaterial;
	std::shared_ptr<engine::Material> netMaterial;
};

} // namespace looks
