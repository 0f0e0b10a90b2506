/*
 * Turns simple shapes into triangles with flat normals and gathers them in one growing mesh. Most
 * shapes work out local corners, let Facing put each triangle's front outside, and pass it to
 * Triangle, which applies the transform and hands the result to Emit; Box goes straight to
 * EmitQuad, and Append copies finished vertices. Colour and transform are read as each shape is
 * added, so they must be set before it. Build merges equal corners, hands the mesh over and leaves
 * the builder empty, with its colour and transform unchanged.
 */
#include "engine/render/MeshBuilder.h"

#include <array>
#include <map>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

constexpr float kTau = 2.0f * math::kPi;

// A point of a prism's section at wrap fraction u (0 back, 0.25 right, 0.5 front).
Vec3 SectionPoint(float u, float y, Vec2 radius) {
	// At u = 0.25 the angle is a quarter turn, which gives (radius.x, y, 0).
	const float phi = u * kTau;
	return Vec3(radius.x * std::sin(phi), y, -radius.y * std::cos(phi));
}

} // namespace

// Takes points that are already transformed, so the normal comes from the final shape and stays
// right under uneven scaling. Each triangle gets three vertices of its own; Build merges those
// that turn out equal.
void MeshBuilder::Emit(const Vec3 &a, const Vec3 &b, const Vec3 &c, Vec2 ua, Vec2 ub, Vec2 uc) {
	const Vec3 n = math::Normalized(glm::cross(b - a, c - a));
	if (n == Vec3(0.0f)) {
		return;	// degenerate: nothing to see
	}
	const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
	mesh.vertices.push_back({ a, n, ua, color });
	mesh.vertices.push_back({ b, n, ub, color });
	mesh.vertices.push_back({ c, n, uc, color });
	mesh.indices.insert(mesh.indices.end(), { base, base + 1, base + 2 });
}

// The normal comes from a, b and c alone, so d must lie in their plane. With 8 vertices already
// stored, the indices added are 8, 9, 10 and 8, 10, 11.
void MeshBuilder::EmitQuad(const Vec3 &a, const Vec3 &b, const Vec3 &c, const Vec3 &d, const Vec2 uv[4]) {
	const Vec3 n = math::Normalized(glm::cross(b - a, c - a));
	if (n == Vec3(0.0f)) {
		return;
	}
	const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
	mesh.vertices.push_back({ a, n, uv[0], color });
	mesh.vertices.push_back({ b, n, uv[1], color });
	mesh.vertices.push_back({ c, n, uv[2], color });
	mesh.vertices.push_back({ d, n, uv[3], color });
	mesh.indices.insert(mesh.indices.end(), { base, base + 1, base + 2, base, base + 2, base + 3 });
}

void MeshBuilder::Triangle(const Vec3 &a, const Vec3 &b, const Vec3 &c, Vec2 ua, Vec2 ub, Vec2 uc) {
	// A mirroring transform turns the triangle over; swapping two corners keeps its front outside.
	if (glm::determinant(glm::mat3(transform)) < 0.0f) {
		// Each texture coordinate moves with its corner, so the picture stays in place.
		Emit(Point(a), Point(c), Point(b), ua, uc, ub);
	} else {
		Emit(Point(a), Point(b), Point(c), ua, ub, uc);
	}
}

// Splits along the diagonal from a to c. On a flat face both triangles get the same normal, so
// Build can store those two corners once.
void MeshBuilder::Quad(const Vec3 &a, const Vec3 &b, const Vec3 &c, const Vec3 &d) {
	Triangle(a, b, c, Vec2(0, 0), Vec2(1, 0), Vec2(1, 1));
	Triangle(a, c, d, Vec2(0, 0), Vec2(1, 1), Vec2(0, 1));
}

namespace {
// Orders a local triangle so its front faces `outward`, whatever order the caller listed it in.
template <typename EmitFn>
void Facing(const Vec3 &a, const Vec3 &b, const Vec3 &c, Vec2 ua, Vec2 ub, Vec2 uc, const Vec3 &outward, EmitFn emit) {
	// Works on local points, before the transform; a mirroring transform is dealt with afterwards
	// in Triangle. A triangle without area passes unchanged and is dropped by Emit.
	if (glm::dot(glm::cross(b - a, c - a), outward) >= 0.0f) {
		emit(a, b, c, ua, ub, uc);
	} else {
		emit(a, c, b, ua, uc, ub);
	}
}
} // namespace

// Builds each face from its axis and side: the corner offsets are fixed along that axis and run
// over plus and minus half the size along the other two. A size of (2, 4, 6) therefore reaches 1,
// 2 and 3 from the centre.
void MeshBuilder::Box(const Vec3 &center, const Vec3 &size, bool bottom) {
	const Vec3 h = size * 0.5f;
	const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
	for (int axis = 0; axis < 3; ++axis) {
		for (float side : { -1.0f, 1.0f }) {
			if (!bottom && axis == 1 && side < 0.0f) {
				continue;
			}
			Vec3 n(0.0f);
			n[axis] = side;
			// The two other axes follow in cyclic order, so for axis 1 they are 2 and 0. Corners
			// listed this way wind towards the positive side, and the negative side is the one
			// that needs turning over.
			const int u = (axis + 1) % 3;
			const int v = (axis + 2) % 3;
			std::array<Vec3, 4> p;
			const float su[4] = { -1, 1, 1, -1 };
			const float sv[4] = { -1, -1, 1, 1 };
			for (int i = 0; i < 4; ++i) {
				Vec3 q = n * h[axis];
				q[u] = su[i] * h[u];
				q[v] = sv[i] * h[v];
				p[i] = center + q;
			}
			// Corners go round the face the way that puts its front outside (after the transform).
			const bool flip = (glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), n) < 0.0f) != mirrored;
			const Vec2 uvs[4] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
			// Matches the reversed corner order p0, p3, p2, p1, so each corner keeps the
			// coordinate it has in the unflipped list.
			const Vec2 flipped[4] = { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } };
			if (flip) {
				EmitQuad(Point(p[0]), Point(p[3]), Point(p[2]), Point(p[1]), flipped);
			} else {
				EmitQuad(Point(p[0]), Point(p[1]), Point(p[2]), Point(p[3]), uvs);
			}
		}
	}
}

// Walks round the section, adding two triangles per side and, with caps, one slice of a fan at
// each end. A zero radius at one end makes a cone: the triangles that collapse there have no area,
// and Emit drops them.
void MeshBuilder::Prism(float y0, float y1, Vec2 r0, Vec2 r1, int sides, bool caps) {
	sides = std::max(sides, 3);
	auto emit = [this](const Vec3 &a, const Vec3 &b, const Vec3 &c, Vec2 ua, Vec2 ub, Vec2 uc) {
		Triangle(a, b, c, ua, ub, uc);
	};
	// If y1 lies below y0, the cap at y1 is the lower one and has to face down.
	const float up = y1 >= y0 ? 1.0f : -1.0f;
	for (int i = 0; i < sides; ++i) {
		const float u0 = static_cast<float>(i) / sides;
		const float u1 = static_cast<float>(i + 1) / sides;
		const Vec3 b0 = SectionPoint(u0, y0, r0), b1 = SectionPoint(u1, y0, r0);
		const Vec3 t0 = SectionPoint(u0, y1, r1), t1 = SectionPoint(u1, y1, r1);
		// Taken on a unit circle rather than from the corners, so the outward direction holds even
		// where a radius is zero.
		const Vec3 mid = SectionPoint((u0 + u1) * 0.5f, 0.0f, Vec2(1.0f));
		const Vec3 outward(mid.x, 0.0f, mid.z);
		Facing(b0, b1, t1, Vec2(u0, 0), Vec2(u1, 0), Vec2(u1, 1), outward, emit);
		Facing(b0, t1, t0, Vec2(u0, 0), Vec2(u1, 1), Vec2(u0, 1), outward, emit);
		if (caps) {
			Facing(Vec3(0, y1, 0), t0, t1, Vec2(0.5f), Vec2(u0, 1), Vec2(u1, 1), Vec3(0, up, 0), emit);
			Facing(Vec3(0, y0, 0), b1, b0, Vec2(0.5f), Vec2(u1, 0), Vec2(u0, 0), Vec3(0, -up, 0), emit);
		}
	}
}

// Builds a frame at a whose y axis runs along the limb, then lets Prism work in it from 0 to the
// limb's length.
void MeshBuilder::Limb(const Vec3 &a, const Vec3 &b, float ra, float rb, int sides) {
	const Vec3 axis = b - a;
	const float length = glm::length(axis);
	// Points this close give no usable direction, and the division below needs a length above
	// zero.
	if (length < 1e-5f) {
		return;
	}
	const Vec3 y = axis / length;
	const Vec3 helper = std::fabs(y.y) < 0.95f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
	// Keep the limb's front (+z) as close to the figure's front as the axis allows.
	Vec3 z = math::Normalized(Vec3(0, 0, 1) - y * glm::dot(Vec3(0, 0, 1), y));
	if (z == Vec3(0.0f)) {
		// Reached when the limb runs along z, where nothing is left of the front direction once
		// its part along the axis is removed; a direction across the limb serves instead.
		z = math::Normalized(glm::cross(helper, y));
	}
	// This order makes the frame right-handed, so it adds no mirroring that Triangle would have to
	// undo.
	const Vec3 x = glm::cross(y, z);
	Mat4 basis(1.0f);
	basis[0] = Vec4(x, 0);
	basis[1] = Vec4(y, 0);
	basis[2] = Vec4(z, 0);
	basis[3] = Vec4(a, 1);
	const Mat4 saved = transform;
	// The frame goes on the right, so the limb is placed first and the caller's transform applies
	// to the result. The saved transform must be put back, or later shapes would land in the
	// limb's frame.
	transform = transform * basis;
	Prism(0.0f, length, Vec2(ra), Vec2(rb), sides, true);
	transform = saved;
}

// Starts from the 12 corners and 20 faces of an icosahedron and splits each face into four per
// subdivision, so 2 subdivisions give 320 triangles. Corners stay on the unit sphere until the
// end, when radius, scale and centre are applied.
void MeshBuilder::Sphere(const Vec3 &center, float radius, int subdivisions, const Vec3 &scale) {
	const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
	std::vector<Vec3> v = {
		{ -1, t, 0 }, { 1, t, 0 }, { -1, -t, 0 }, { 1, -t, 0 }, { 0, -1, t }, { 0, 1, t },
		{ 0, -1, -t }, { 0, 1, -t }, { t, 0, -1 }, { t, 0, 1 }, { -t, 0, -1 }, { -t, 0, 1 },
	};
	for (Vec3 &p : v) {
		p = glm::normalize(p);
	}
	std::vector<std::array<int, 3>> faces = {
		{ 0, 11, 5 }, { 0, 5, 1 }, { 0, 1, 7 }, { 0, 7, 10 }, { 0, 10, 11 }, { 1, 5, 9 }, { 5, 11, 4 },
		{ 11, 10, 2 }, { 10, 7, 6 }, { 7, 1, 8 }, { 3, 9, 4 }, { 3, 4, 2 }, { 3, 2, 6 }, { 3, 6, 8 },
		{ 3, 8, 9 }, { 4, 9, 5 }, { 2, 4, 11 }, { 6, 2, 10 }, { 8, 6, 7 }, { 9, 8, 1 },
	};
	for (int s = 0; s < subdivisions; ++s) {
		// Neighbouring faces share an edge but may list its ends in opposite order; the sorted
		// pair finds the same midpoint for both. The map serves one pass, since the next has new
		// edges.
		std::map<std::pair<int, int>, int> midpoints;
		auto mid = [&](int a, int b) {
			const auto key = std::minmax(a, b);
			auto it = midpoints.find(key);
			if (it != midpoints.end()) {
				return it->second;
			}
			// Normalizing pushes the midpoint out to the sphere; without it the subdivided faces
			// would stay flat.
			v.push_back(glm::normalize(v[a] + v[b]));
			return midpoints[key] = static_cast<int>(v.size()) - 1;
		};
		std::vector<std::array<int, 3>> next;
		for (const auto &f : faces) {
			const int ab = mid(f[0], f[1]), bc = mid(f[1], f[2]), ca = mid(f[2], f[0]);
			next.push_back({ f[0], ab, ca });
			next.push_back({ f[1], bc, ab });
			next.push_back({ f[2], ca, bc });
			next.push_back({ ab, bc, ca });
		}
		faces = std::move(next);
	}
	auto emit = [this](const Vec3 &a, const Vec3 &b, const Vec3 &c, Vec2 ua, Vec2 ub, Vec2 uc) {
		Triangle(a, b, c, ua, ub, uc);
	};
	for (const auto &f : faces) {
		const Vec3 a = center + v[f[0]] * radius * scale;
		const Vec3 b = center + v[f[1]] * radius * scale;
		const Vec3 c = center + v[f[2]] * radius * scale;
		const Vec3 outward = (v[f[0]] + v[f[1]] + v[f[2]]);
		Facing(a, b, c, Vec2(0), Vec2(0), Vec2(0), outward, emit);
	}
}

void MeshBuilder::Disc(const Vec3 &center, float radius, int segments) {
	Ring(center, 0.0f, radius, segments);
}

void MeshBuilder::Ring(const Vec3 &center, float inner, float outer, int segments) {
	// Arc takes a middle radius and a width: inner 2 and outer 4 become radius 3 and width 2. For
	// a disc of radius 2 they are 1 and 2, which brings the inner edge to 0.
	Arc(center, (inner + outer) * 0.5f, outer - inner, 0.0f, 360.0f, segments);
}

void MeshBuilder::Arc(const Vec3 &center, float radius, float width, float fromDeg, float toDeg, int segments) {
	segments = std::max(segments, 1);
	auto emit = [this](const Vec3 &a, const Vec3 &b, const Vec3 &c, Vec2 ua, Vec2 ub, Vec2 uc) {
		Triangle(a, b, c, ua, ub, uc);
	};
	// A width above twice the radius would put the inner edge past the centre, so it stops there;
	// the outer edge is not changed.
	const float inner = std::max(radius - width * 0.5f, 0.0f);
	const float outer = radius + width * 0.5f;
	auto at = [&](float deg, float r) {
		const float a = deg * math::kDeg2Rad;
		return center + Vec3(std::cos(a) * r, 0.0f, std::sin(a) * r);
	};
	const Vec3 up(0, 1, 0);
	for (int i = 0; i < segments; ++i) {
		// Both angles are computed from the index instead of being added up, so one segment's end
		// equals the next one's start and no gap opens.
		const float d0 = fromDeg + (toDeg - fromDeg) * i / segments;
		const float d1 = fromDeg + (toDeg - fromDeg) * (i + 1) / segments;
		const Vec3 i0 = at(d0, inner), i1 = at(d1, inner), o0 = at(d0, outer), o1 = at(d1, outer);
		Facing(i0, o0, o1, Vec2(0), Vec2(0), Vec2(0), up, emit);
		// With the inner edge at the centre, i0 and i1 coincide and the first triangle already
		// covers the slice.
		if (inner > 0.0f) {
			Facing(i0, o1, i1, Vec2(0), Vec2(0), Vec2(0), up, emit);
		}
	}
}

void MeshBuilder::Strip(const Vec3 &a, const Vec3 &b, float width) {
	Vec3 along = b - a;
	// Dropping the height keeps the strip's width level; the far end is likewise drawn at a's
	// height below.
	along.y = 0.0f;
	// For a strip running along +z with width 2, this is (1, 0, 0), half the width to each side.
	const Vec3 side = math::Normalized(glm::cross(Vec3(0, 1, 0), along)) * (width * 0.5f);
	auto emit = [this](const Vec3 &p, const Vec3 &q, const Vec3 &r, Vec2 up, Vec2 uq, Vec2 ur) {
		Triangle(p, q, r, up, uq, ur);
	};
	const Vec3 b2(b.x, a.y, b.z);
	Facing(a - side, a + side, b2 + side, Vec2(0), Vec2(0), Vec2(0), Vec3(0, 1, 0), emit);
	Facing(a - side, b2 + side, b2 - side, Vec2(0), Vec2(0), Vec2(0), Vec3(0, 1, 0), emit);
}

void MeshBuilder::Billboard(bool twoSided) {
	const Vec3 a(-0.5f, -0.5f, 0), b(0.5f, -0.5f, 0), c(0.5f, 0.5f, 0), d(-0.5f, 0.5f, 0);
	auto emit = [this](const Vec3 &p, const Vec3 &q, const Vec3 &r, Vec2 up, Vec2 uq, Vec2 ur) {
		Triangle(p, q, r, up, uq, ur);
	};
	for (float facing : { -1.0f, 1.0f }) {
		if (facing > 0.0f && !twoSided) {
			break;
		}
		// The second pass reuses the same corners and coordinates with the front turned round, so
		// the picture appears mirrored from that side.
		const Vec3 n(0, 0, facing);
		Facing(a, b, c, Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), n, emit);
		Facing(a, c, d, Vec2(0, 0), Vec2(1, 1), Vec2(0, 1), n, emit);
	}
}

void MeshBuilder::Append(const Mesh &other) {
	// The inverse transpose keeps normals at right angles to their surfaces under uneven scaling;
	// the transform must be invertible for this.
	const Mat4 normalMatrix = glm::transpose(glm::inverse(transform));
	const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
	const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
	for (const Vertex &v : other.vertices) {
		mesh.vertices.push_back({ Point(v.position), math::Normalized(Vec3(normalMatrix * Vec4(v.normal, 0.0f))), v.uv,
								  v.color * color });
	}
	// Indices are shifted past the vertices already held, and an incomplete last triple is left
	// out.
	for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
		const uint32_t a = base + other.indices[i], b = base + other.indices[i + 1], c = base + other.indices[i + 2];
		if (mirrored) {
			// The normals were transformed on their own, so only the winding needs turning to
			// agree with them.
			mesh.indices.insert(mesh.indices.end(), { a, c, b });
		} else {
			mesh.indices.insert(mesh.indices.end(), { a, b, c });
		}
	}
}

namespace {

// A corner's attributes rounded to what no picture can tell apart.
struct CornerKey {
	// Three values for position, three for the normal, two for texture coordinates and four for
	// colour.
	std::array<int32_t, 12> q;
	bool				operator==(const CornerKey &) const = default;
};

struct CornerHash {
	size_t				operator()(const CornerKey &k) const {
							size_t h = 1469598103934665603ull;
							for (int32_t v : k.q) {
								// Multiplying after each value makes the result depend on order;
								// keys that still collide are told apart by the equality test.
								h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
							}
							return h;
						}
};

CornerKey KeyOf(const Vertex &v) {
	// Rounds to the nearest whole step: with a step of 1e-5, 0.123456 becomes 12346 and 0.123454
	// becomes 12345. Close values on either side of a rounding border stay separate.
	auto q = [](float f, float step) { return static_cast<int32_t>(std::lround(f / step)); };
	return { { q(v.position.x, 1e-5f), q(v.position.y, 1e-5f), q(v.position.z, 1e-5f), q(v.normal.x, 1e-3f),
			   q(v.normal.y, 1e-3f), q(v.normal.z, 1e-3f), q(v.uv.x, 1e-5f), q(v.uv.y, 1e-5f), q(v.color.x, 1e-3f),
			   q(v.color.y, 1e-3f), q(v.color.z, 1e-3f), q(v.color.w, 1e-3f) } };
}

// Corners the triangles of a flat face share are stored once: a rasteriser shades every stored
// corner it is given, and a software one pays for each on the CPU.
void Weld(std::vector<Vertex> &vertices, std::vector<uint32_t> &indices) {
	std::unordered_map<CornerKey, uint32_t, CornerHash> seen;
	seen.reserve(vertices.size());
	std::vector<Vertex> kept;
	kept.reserve(vertices.size());
	std::vector<uint32_t> remap(vertices.size());
	for (size_t i = 0; i < vertices.size(); ++i) {
		// A new key records the position its vertex is about to take in kept; a known key returns
		// the earlier position. The first vertex of a group is thus the one stored.
		const auto [at, fresh] = seen.try_emplace(KeyOf(vertices[i]), static_cast<uint32_t>(kept.size()));
		if (fresh) {
			kept.push_back(vertices[i]);
		}
		remap[i] = at->second;
	}
	// Only the targets change; the number and order of triangles stay the same.
	for (uint32_t &index : indices) {
		index = remap[index];
	}
	vertices = std::move(kept);
}

} // namespace

std::shared_ptr<Mesh> MeshBuilder::Build() {
	auto out = std::make_shared<Mesh>();
	Weld(mesh.vertices, mesh.indices);
	out->vertices = std::move(mesh.vertices);
	out->indices = std::move(mesh.indices);
	// Must follow the moves, because the bounds are computed from the vertices now in the mesh.
	out->Changed();
	// A moved-from vector has no guaranteed contents, so clearing makes sure the next mesh starts
	// at index 0.
	mesh.vertices.clear();
	mesh.indices.clear();
	return out;
}

} // namespace engine
