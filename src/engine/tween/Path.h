#pragma once
// Path: curves through points that tweens move things along.
//
// Catmull-Rom: passes through every point; each segment takes an equal share of 0..1, and the
// ends behave as if the path went on straight beyond the first and last points.
// Cubic Bezier: the points are a chain anchor, control, control, anchor, ... (3n + 1 points);
// trailing points that make no full segment are dropped. `subdivisions` samples per segment
// give the arc-length table, so travel along the curve is even.

#include "engine/core/MathUtil.h"

#include <vector>

namespace engine {

enum class PathType { Linear, CatmullRom, CubicBezier };

class Path {
public:
						Path() = default;
						Path(PathType type, std::vector<Vec3> points, int subdivisions = 10);

	PathType			Type() const { return type; }
	const std::vector<Vec3> &Points() const { return points; }
	// Position at fraction t (0..1).
	Vec3				Evaluate(float t) const;
	// Unit direction of travel at t (zero for a degenerate path).
	Vec3				Tangent(float t) const;
	float				Length() const { return totalLength; }

	static Vec3			CatmullRom(const std::vector<Vec3> &points, float t);

private:
	Vec3				Raw(float u) const;	// by parameter, before arc-length mapping
	void				BuildTable();

	PathType			type = PathType::Linear;
	std::vector<Vec3>	points;
	int					subdivisions = 10;
	std::vector<float>	arc;				// cumulative length at each sample
	float				totalLength = 0.0f;
};

} // namespace engine
