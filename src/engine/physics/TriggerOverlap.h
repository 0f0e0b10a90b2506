#pragma once
// TriggerOverlap: yes/no overlap tests for trigger volumes, far cheaper than Bullet's contact search.
//
// A trigger only needs to know whether two shapes overlap, not where and how deep: a figure standing
// inside a large volume would otherwise cost a full penetration search every step.

#include <btBulletCollisionCommon.h>

namespace engine {

struct OverlapShape {
	enum Kind { Round, Box } kind = Round;
	btVector3			a, b;			// Round: the core segment (a == b for a sphere)
	btScalar			radius = 0;
	btTransform			frame;			// Box: centre and axes
	btVector3			half;
};

// False for shapes the tests do not know (none of ours).
bool					MakeOverlapShape(const btCollisionShape &shape, const btTransform &world, OverlapShape &out);
bool					ShapesOverlap(const OverlapShape &x, const OverlapShape &y);

} // namespace engine
