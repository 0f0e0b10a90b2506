/*
 * Records where an object has been and rebuilds a camera-facing ribbon from those samples.
 * LateUpdate drops old points and adds or refreshes the newest; Collect turns each remaining point
 * into two vertices and queues the mesh. Both read the same clock, so ages stay consistent.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TrailRenderer::TrailRenderer() : mesh(std::make_shared<Mesh>()) {
	material = Material::Create(Vec4(1.0f));
	material->blend = BlendMode::Transparent;
	material->lit = false;
	material->doubleSided = true;
}

void TrailRenderer::LateUpdate() {
	const double now = Time::PreciseNow();
	std::erase_if(points, [&](const Sample &s) { return now - s.at > time; });
	if (time <= 0.0f) {
		return;
	}
	const Vec3 p = GetTransform().Position();
	if (points.empty() || glm::length(p - points.back().position) >= minVertexDistance) {
		points.push_back({ p, now });
	} else {
		points.back().at = now;		// standing still: the newest point stays fresh
	}
}

void TrailRenderer::Collect(RenderQueue &queue) {
	const Camera *camera = Camera::Active();
	if (points.size() < 2 || !camera || time <= 0.0f) {
		return;
	}
	const Vec3 eye = camera->GetTransform().Position();
	const double now = Time::PreciseNow();
	mesh->vertices.clear();
	mesh->indices.clear();
	for (size_t i = 0; i < points.size(); ++i) {
		const Vec3 &p = points[i].position;
		// The direction spans both neighbours; an end point stands in for its missing one.
		const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
		Vec3 side = glm::cross(along, eye - p);
		const float len = glm::length(side);
		// Coinciding points, or a path straight at the eye, give no cross product, so up replaces
		// a division by zero.
		side = len > 1e-6f ? side / len : Vec3(0.0f, 1.0f, 0.0f);
		const float life = 1.0f - math::Clamp01(static_cast<float>((now - points[i].at) / time));
		// A width of 0.18 gives a half width of 0.09 when fresh and 0.018 when expired.
		const float half = 0.5f * width * (0.2f + 0.8f * life);
		Vec4 c = color;
		c.w *= life;
		Vertex a, b;
		a.position = p - side * half;
		b.position = p + side * half;
		a.color = b.color = c;
		a.uv = Vec2(0.0f, life);
		b.uv = Vec2(1.0f, life);
		mesh->vertices.push_back(a);
		mesh->vertices.push_back(b);
		if (i > 0) {
			const uint32_t k = static_cast<uint32_t>(2 * i);
			mesh->indices.insert(mesh->indices.end(), { k - 2, k - 1, k, k - 1, k + 1, k });
		}
	}
	mesh->Changed();
	// Vertices are already in world space, hence the identity matrix.
	queue.Add(mesh.get(), material.get(), Mat4(1.0f));
}

} // namespace engine
