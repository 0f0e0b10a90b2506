/*
 * Sorts the queued draws in place by material and by distance from the eye to the centre of each
 * mesh's bounds. Distances are worked out once, before the sort, from bounds that Mesh::Changed
 * must have refreshed. Draws equal in every test keep the order they were queued in.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

namespace engine {

namespace {
float DistanceSq(const DrawCall &c, const Vec3 &eye) {
	const Vec3 center = Vec3(c.model * Vec4(c.mesh->GetBounds().Center(), 1.0f));
	const Vec3 d = center - eye;
	return glm::dot(d, d);
}
}

void SortForDrawing(std::vector<DrawCall> &calls, const Vec3 &eye) {
	struct Keyed {
		DrawCall		call;
		float			distance;
	};
	std::vector<Keyed> keyed;
	keyed.reserve(calls.size());
	for (const DrawCall &c : calls) {
		keyed.push_back({ c, DistanceSq(c, eye) });
	}
	std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
		const bool ta = a.call.material->Transparent(), tb = b.call.material->Transparent();
		if (ta != tb) {
			return !ta;
		}
		if (a.call.material->queueOffset != b.call.material->queueOffset) {
			return a.call.material->queueOffset < b.call.material->queueOffset;
		}
		// Squared distances 4 and 9 draw as 4, 9 when opaque and as 9, 4 when transparent.
		return ta ? a.distance > b.distance : a.distance < b.distance;
	});
	for (size_t i = 0; i < calls.size(); ++i) {
		calls[i] = keyed[i].call;
	}
}

} // namespace engine
