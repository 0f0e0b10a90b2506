#include "engine/physics/TriggerOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

btScalar SquaredDistanceToBox(const btVector3 &p, const btVector3 &half) {
	btScalar d = 0;
	for (int i = 0; i < 3; ++i) {
		const btScalar excess = std::fabs(p[i]) - half[i];
		if (excess > 0) {
			d += excess * excess;
		}
	}
	return d;
}

// No point of the box-frame segment la..lb comes nearer the box than this (squared): per axis, the
// part of the segment's extent nearest the box.
btScalar SquaredSegmentBoxLowerBound(const btVector3 &la, const btVector3 &lb, const btVector3 &half) {
	btScalar d = 0;
	for (int i = 0; i < 3; ++i) {
		const btScalar lo = std::min(la[i], lb[i]), hi = std::max(la[i], lb[i]);
		const btScalar nearest = (lo <= 0 && hi >= 0) ? btScalar(0) : std::min(std::fabs(lo), std::fabs(hi));
		const btScalar excess = nearest - half[i];
		if (excess > 0) {
			d += excess * excess;
		}
	}
	return d;
}

// Whether a segment comes within sqrt(rr) of a box. The distance is convex along the segment: a
// golden-section search finds it, and is only needed when neither end is near enough and the
// segment's extent does not already keep it clear (with room for rounding, so the answer is the
// search's own).
bool SegmentNearBox(const btVector3 &a, const btVector3 &b, const btTransform &frame, const btVector3 &half, btScalar rr) {
	const btTransform inv = frame.inverse();
	const btVector3 la = inv * a, lb = inv * b;
	auto at = [&](btScalar t) { return SquaredDistanceToBox(la + (lb - la) * t, half); };
	if ((lb - la).length2() < 1e-12f) {
		return at(0) <= rr;
	}
	if (at(0) <= rr || at(1) <= rr) {
		return true;
	}
	if (SquaredSegmentBoxLowerBound(la, lb, half) > rr * btScalar(1.001) + btScalar(1e-6)) {
		return false;
	}
	constexpr btScalar g = 0.6180339887f;
	btScalar lo = 0, hi = 1;
	btScalar x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
	btScalar f1 = at(x1), f2 = at(x2);
	for (int i = 0; i < 24 && f1 > 0 && f2 > 0; ++i) {
		if (f1 < f2) {
			hi = x2;
			x2 = x1;
			f2 = f1;
			x1 = hi - g * (hi - lo);
			f1 = at(x1);
		} else {
			lo = x1;
			x1 = x2;
			f1 = f2;
			x2 = lo + g * (hi - lo);
			f2 = at(x2);
		}
	}
	return std::min(f1, f2) <= rr;
}

// Closest approach of two segments (the classic clamped solution).
btScalar SquaredSegmentDistance(const btVector3 &p1, const btVector3 &q1, const btVector3 &p2, const btVector3 &q2) {
	const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
	const btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
	btScalar s = 0, t = 0;
	constexpr btScalar eps = 1e-12f;
	if (a <= eps && e <= eps) {
		return r.length2();
	}
	if (a <= eps) {
		t = std::clamp(f / e, btScalar(0), btScalar(1));
	} else {
		const btScalar c = d1.dot(r);
		if (e <= eps) {
			s = std::clamp(-c / a, btScalar(0), btScalar(1));
		} else {
			const btScalar b = d1.dot(d2);
			const btScalar denom = a * e - b * b;
			s = denom > eps ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
			t = (b * s + f) / e;
			if (t < 0) {
				t = 0;
				s = std::clamp(-c / a, btScalar(0), btScalar(1));
			} else if (t > 1) {
				t = 1;
				s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
			}
		}
	}
	return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

// Separating axes of two oriented boxes: 3 + 3 face normals and 9 edge crossings.
bool BoxesOverlap(const OverlapShape &x, const OverlapShape &y) {
	const btMatrix3x3 &ra = x.frame.getBasis();
	const btMatrix3x3 &rb = y.frame.getBasis();
	const btVector3 d = y.frame.getOrigin() - x.frame.getOrigin();
	btVector3 axes[15];
	int n = 0;
	for (int i = 0; i < 3; ++i) {
		axes[n++] = ra.getColumn(i);
		axes[n++] = rb.getColumn(i);
	}
	for (int i = 0; i < 3; ++i) {
		for (int j = 0; j < 3; ++j) {
			const btVector3 c = ra.getColumn(i).cross(rb.getColumn(j));
			if (c.length2() > 1e-8f) {
				axes[n++] = c.normalized();
			}
		}
	}
	for (int k = 0; k < n; ++k) {
		const btVector3 &l = axes[k];
		btScalar px = 0, py = 0;
		for (int i = 0; i < 3; ++i) {
			px += x.half[i] * std::fabs(ra.getColumn(i).dot(l));
			py += y.half[i] * std::fabs(rb.getColumn(i).dot(l));
		}
		if (std::fabs(d.dot(l)) > px + py) {
			return false;
		}
	}
	return true;
}

} // namespace

bool MakeOverlapShape(const btCollisionShape &shape, const btTransform &world, OverlapShape &out) {
	switch (shape.getShapeType()) {
	case SPHERE_SHAPE_PROXYTYPE:
		out.kind = OverlapShape::Round;
		out.a = out.b = world.getOrigin();
		out.radius = static_cast<const btSphereShape &>(shape).getRadius();
		return true;
	case CAPSULE_SHAPE_PROXYTYPE: {
		const auto &c = static_cast<const btCapsuleShape &>(shape);
		btVector3 axis(0, 0, 0);
		axis[c.getUpAxis()] = c.getHalfHeight();
		out.kind = OverlapShape::Round;
		out.a = world * -axis;
		out.b = world * axis;
		out.radius = c.getRadius();
		return true;
	}
	case BOX_SHAPE_PROXYTYPE:
		out.kind = OverlapShape::Box;
		out.frame = world;
		out.half = static_cast<const btBoxShape &>(shape).getHalfExtentsWithMargin();
		return true;
	default:
		return false;
	}
}

bool ShapesOverlap(const OverlapShape &x, const OverlapShape &y) {
	if (x.kind == OverlapShape::Round && y.kind == OverlapShape::Round) {
		const btScalar r = x.radius + y.radius;
		return SquaredSegmentDistance(x.a, x.b, y.a, y.b) <= r * r;
	}
	if (x.kind == OverlapShape::Box && y.kind == OverlapShape::Box) {
		return BoxesOverlap(x, y);
	}
	const OverlapShape &round = x.kind == OverlapShape::Round ? x : y;
	const OverlapShape &box = x.kind == OverlapShape::Box ? x : y;
	return SegmentNearBox(round.a, round.b, box.frame, box.half, round.radius * round.radius);
}

} // namespace engine
