/*
 * Computes positions along straight, Catmull-Rom and cubic Bezier paths. The constructor trims the
 * points and calls BuildTable, which samples Raw to record the length covered so far; Evaluate
 * uses that table to turn a fraction of the length into Raw's parameter. Catmull-Rom paths skip
 * the table and go directly from t to a segment. The table is built only once, so it relies on the
 * points not changing after construction.
 */
#include "engine/tween/Path.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// At least one subdivision is kept so that each segment has an interval in the table. A Bezier
// chain of 6 points has (6 - 1) % 3 = 2 left over and shrinks to 4.
Path::Path(PathType type, std::vector<Vec3> pts, int subdivisions)
	: type(type), points(std::move(pts)), subdivisions(std::max(1, subdivisions)) {
	if (type == PathType::CubicBezier && points.size() >= 4 && (points.size() - 1) % 3 != 0) {
		Log::Warningf("Bezier path of {} points: the last {} make no full segment and are dropped",
					  points.size(), (points.size() - 1) % 3);
		points.resize(points.size() - (points.size() - 1) % 3);
	}
	BuildTable();
}

Vec3 Path::CatmullRom(const std::vector<Vec3> &p, float t) {
	const int n = static_cast<int>(p.size());
	if (n == 0) {
		return Vec3(0.0f);
	}
	if (n == 1) {
		return p[0];
	}
	const int segments = n - 1;
	const float u = math::Clamp01(t) * segments;
	// With 3 points, t = 0.75 gives u = 1.5, so segment 1 at s = 0.5. At t = 1, u equals the
	// segment count; the min keeps the last segment, with s = 1, so p[i + 1] stays in range.
	const int i = std::min(static_cast<int>(u), segments - 1);
	const float s = u - i;
	// Beyond the ends the path runs on straight: mirrored phantom points.
	const Vec3 p0 = i == 0 ? p[0] * 2.0f - p[1] : p[i - 1];
	const Vec3 p1 = p[i];
	const Vec3 p2 = p[i + 1];
	const Vec3 p3 = i + 2 >= n ? p[n - 1] * 2.0f - p[n - 2] : p[i + 2];
	const float s2 = s * s;
	const float s3 = s2 * s;
	return 0.5f * ((2.0f * p1) + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
				   (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

// The whole part of u picks the segment and the fraction is the position within it. Neighbouring
// Bezier segments share an anchor, hence the step of 3: with 7 points, u = 1.5 uses points 3 to 6.
Vec3 Path::Raw(float u) const {
	const int n = static_cast<int>(points.size());
	if (n == 0) {
		return Vec3(0.0f);
	}
	if (n == 1) {
		return points[0];
	}
	if (type == PathType::CubicBezier && n >= 4) {
		const int segments = (n - 1) / 3;
		u = std::clamp(u, 0.0f, static_cast<float>(segments));
		const int i = std::min(static_cast<int>(u), segments - 1);
		const float s = u - i;
		const float r = 1.0f - s;
		const Vec3 &a = points[3 * i];
		const Vec3 &b = points[3 * i + 1];
		const Vec3 &c = points[3 * i + 2];
		const Vec3 &d = points[3 * i + 3];
		return r * r * r * a + 3.0f * r * r * s * b + 3.0f * r * s * s * c + s * s * s * d;
	}
	// Straight segments (also a Bezier "chain" too short for one segment).
	u = std::clamp(u, 0.0f, static_cast<float>(n - 1));
	const int i = std::min(static_cast<int>(u), n - 2);
	return glm::mix(points[i], points[i + 1], u - i);
}

void Path::BuildTable() {
	arc.clear();
	totalLength = 0.0f;
	// For Catmull-Rom the length is the sum of straight distances between points, and arc stays
	// empty because Evaluate does not need it.
	if (type == PathType::CatmullRom || points.size() < 2) {
		for (size_t i = 1; i < points.size(); ++i) {
			totalLength += glm::length(points[i] - points[i - 1]);
		}
		return;
	}
	const int segments = type == PathType::CubicBezier && points.size() >= 4 ? static_cast<int>(points.size() - 1) / 3
																			   : static_cast<int>(points.size()) - 1;
	const int samples = segments * subdivisions;
	arc.reserve(samples + 1);
	arc.push_back(0.0f);
	Vec3 last = Raw(0.0f);
	for (int k = 1; k <= samples; ++k) {
		const Vec3 p = Raw(static_cast<float>(k) / subdivisions);
		totalLength += glm::length(p - last);
		arc.push_back(totalLength);
		last = p;
	}
}

Vec3 Path::Evaluate(float t) const {
	t = math::Clamp01(t);
	if (type == PathType::CatmullRom) {
		return CatmullRom(points, t);
	}
	// No point, a single point, or points that all coincide leave no length to divide by.
	if (arc.size() < 2 || totalLength <= 0.0f) {
		return Raw(t * std::max<int>(1, static_cast<int>(points.size()) - 1));
	}
	// Even travel: find the sample interval holding this fraction of the length.
	const float target = t * totalLength;
	const auto it = std::lower_bound(arc.begin(), arc.end(), target);
	// At t = 0 the search returns index 0; the clamp makes it 1 so that k - 1 exists. For arc {0,
	// 1, 4} with one subdivision, t = 0.5 gives target 2, k = 2, f = 1/3 and Raw(1.33).
	const int k = std::clamp(static_cast<int>(it - arc.begin()), 1, static_cast<int>(arc.size()) - 1);
	const float span = arc[k] - arc[k - 1];
	const float f = span > 0.0f ? (target - arc[k - 1]) / span : 0.0f;
	return Raw((k - 1 + f) / subdivisions);
}

// Takes the direction between two positions just before and after t, one-sided at the ends, so
// near a corner of a straight path it blends both directions.
Vec3 Path::Tangent(float t) const {
	const float h = 0.002f;
	const float a = std::max(0.0f, t - h);
	const float b = std::min(1.0f, t + h);
	return math::Normalized(Evaluate(b) - Evaluate(a));
}

} // namespace engine
