#pragma once
// TrailRenderer: a fading ribbon behind a moving object, turned to face the drawing camera.
//
// It samples its object's position at every frame step and keeps the samples of the last `time`
// seconds of game time; the ribbon narrows and fades towards its old end. A time of 0 keeps no
// samples, so the trail vanishes at once.

#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class TrailRenderer : public Renderer {
public:
						TrailRenderer();

	float				time = 1.0f;				// seconds a point stays in the trail
	float				width = 0.18f;				// at the newest end
	float				minVertexDistance = 0.05f;
	Vec4				color = Vec4(1.0f, 1.0f, 1.0f, 0.6f);

	void				Clear() { points.clear(); }
	int					PointCount() const { return static_cast<int>(points.size()); }
	void				Collect(RenderQueue &queue) override;

protected:
	void				LateUpdate() override;

private:
	struct Sample {
		Vec3			position;
		double			at;
	};
	std::vector<Sample>	points;
	std::shared_ptr<Mesh> mesh;
	std::shared_ptr<Material> material;
};

} // namespace engine
