#pragma once
// Mesh: triangles in memory (positions, normals, texture coordinates, vertex colours) that the
// renderer uploads once and again after a change.
//
// Winding: a triangle's front is the side its normal points to, with the normal given by
// cross(b - a, c - a). In the engine's left-handed view that front shows clockwise on screen.

#include "engine/core/MathUtil.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Vertex {
	Vec3				position = Vec3(0.0f);
	Vec3				normal = Vec3(0, 1, 0);
	Vec2				uv = Vec2(0.0f);
	Vec4				color = Vec4(1.0f);
};

// A mesh's box in its own frame (the physics' Bounds is a world box with other uses).
struct MeshBounds {
	Vec3				min = Vec3(0.0f);
	Vec3				max = Vec3(0.0f);
	Vec3				Center() const { return (min + max) * 0.5f; }
	Vec3				Size() const { return max - min; }
	float				Radius() const { return glm::length(max - min) * 0.5f; }
};

class Mesh {
public:
						Mesh();
						Mesh(const Mesh &) = delete;	// ids name one upload each
	Mesh &				operator=(const Mesh &) = delete;

	std::vector<Vertex>	vertices;
	std::vector<uint32_t> indices;		// three per triangle

	int					TriangleCount() const { return static_cast<int>(indices.size() / 3); }
	MeshBounds			ComputeBounds() const;
	const MeshBounds &	GetBounds() const { return bounds; }

	// Call after editing: recomputes the bounds and tells the renderer to upload again.
	void				Changed();
	uint64_t			Id() const { return id; }
	uint64_t			Version() const { return version; }

private:
	MeshBounds			bounds;
	uint64_t			id;
	uint64_t			version = 1;
};

} // namespace engine
