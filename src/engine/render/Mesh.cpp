/*
 * Gives each mesh an id of its own, counted up from 1, and refreshes bounds and version after an
 * edit.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> gNextMeshId{ 1 };
}

Mesh::Mesh() : id(gNextMeshId++) {}

MeshBounds Mesh::ComputeBounds() const {
	MeshBounds b;
	if (vertices.empty()) {
		return b;
	}
	// Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
	b.min = b.max = vertices.front().position;
	for (const Vertex &v : vertices) {
		b.min = glm::min(b.min, v.position);
		b.max = glm::max(b.max, v.position);
	}
	return b;
}

void Mesh::Changed() {
	bounds = ComputeBounds();
	++version;
}

} // namespace engine
