#pragma once
// BallRenderer: draws a ball of the given look (the ball tables hold ten) at its object, with
// the object's rotation, so a rolling ball shows its panels turning.

#include "engine/render/Renderer.h"
#include "looks/KitLook.h"

#include <memory>

namespace looks {

class BallRenderer : public engine::Renderer {
public:
						BallRenderer();
	explicit			BallRenderer(const BallLook &look, float radius = 0.11f);

	void				SetLook(const BallLook &look, float radius);
	const BallLook &	Look() const { return look; }
	engine::Material &	GetMaterial() { return *material; }

	void				Collect(engine::RenderQueue &queue) override;

private:
	BallLook			look;
	float				radius = 0.11f;
	std::shared_ptr<engine::Mesh> mesh;		// made when first drawn
	std::shared_ptr<engine::Material> material;
};

} // namespace looks
