#pragma once
// Renderer: a component that puts something in the 3D view. Each frame the render service asks
// every active renderer for its draws; renderers hold their meshes and materials, the service
// only borrows them for the frame.

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace engine {

struct DrawCall {
	const Mesh *		mesh = nullptr;
	const Material *	material = nullptr;
	Mat4				model = Mat4(1.0f);
};

// The draws of one frame, filled by the renderers.
class RenderQueue {
public:
	void				Add(const Mesh *mesh, const Material *material, const Mat4 &model) {
							if (mesh && material && !mesh->vertices.empty()) {
								calls.push_back({ mesh, material, model });
							}
						}
	void				Clear() { calls.clear(); }
	const std::vector<DrawCall> &Calls() const { return calls; }
	std::vector<DrawCall> &Calls() { return calls; }

private:
	std::vector<DrawCall> calls;
};

class Renderer : public Component {
public:
	bool				visible = true;		// drawn while the component is enabled and this is on

	virtual void		Collect(RenderQueue &queue) = 0;
};

} // namespace engine
