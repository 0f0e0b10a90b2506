#pragma once
// MeshBuilder: assembles flat-shaded low-poly meshes from primitives, each placed by the current
// transform and painted with the current colour.
//
// Every primitive faces outwards (see Mesh.h for the winding). Texture coordinates: boxes and
// quads span 0..1 per face; prisms wrap u once around (u = 0 at the back, 0.5 at the front, +z)
// with v up the height.

#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshBuilder {
public:
	MeshBuilder &		SetColor(const Vec4 &c) { color = c; return *this; }
	MeshBuilder &		SetTransform(const Mat4 &m) { transform = m; return *this; }
	MeshBuilder &		ResetTransform() { transform = Mat4(1.0f); return *this; }
	const Mat4 &		GetTransform() const { return transform; }

	// One triangle with its own flat normal; uvs optional.
	void				Triangle(const Vec3 &a, const Vec3 &b, const Vec3 &c,
								 Vec2 ua = Vec2(0), Vec2 ub = Vec2(0), Vec2 uc = Vec2(0));
	// Four corners in order around the face (a b c d), front where cross(b - a, c - a) points.
	void				Quad(const Vec3 &a, const Vec3 &b, const Vec3 &c, const Vec3 &d);
	// Axis-aligned box (before the transform); its underside can be left out where nothing sees it.
	void				Box(const Vec3 &center, const Vec3 &size, bool bottom = true);
	// A prism along y from y0 to y1, elliptic section radii (rx, rz) at each end, `sides` faces.
	void				Prism(float y0, float y1, Vec2 radius0, Vec2 radius1, int sides, bool caps = true);
	void				Cylinder(float y0, float y1, float radius, int sides, bool caps = true) {
							Prism(y0, y1, Vec2(radius), Vec2(radius), sides, caps);
						}
	// A limb from `a` to `b` with radii ra, rb: a prism turned to lie along the segment.
	void				Limb(const Vec3 &a, const Vec3 &b, float ra, float rb, int sides);
	// A faceted sphere (subdivided icosahedron), optionally squashed by `scale`.
	void				Sphere(const Vec3 &center, float radius, int subdivisions, const Vec3 &scale = Vec3(1.0f));
	// Flat shapes in the xz plane facing up (+y), at height y.
	void				Disc(const Vec3 &center, float radius, int segments);
	void				Ring(const Vec3 &center, float inner, float outer, int segments);
	// A strip of ground marking from a to b (y taken from a), `width` wide.
	void				Strip(const Vec3 &a, const Vec3 &b, float width);
	// A ground arc of a ring between two angles (degrees, 0 = +x, 90 = +z).
	void				Arc(const Vec3 &center, float radius, float width, float fromDeg, float toDeg, int segments);
	// A quad in the local xy plane (-0.5..0.5), facing -z, uvs 0..1, both sides when asked.
	void				Billboard(bool twoSided);

	// Appends another mesh's triangles under the current transform (its colours tinted by ours).
	void				Append(const Mesh &other);

	int					VertexCount() const { return static_cast<int>(mesh.vertices.size()); }
	// The mesh so far (the builder starts empty again); corners alike in every attribute are stored once.
	std::shared_ptr<Mesh> Build();

private:
	Vec3				Point(const Vec3 &p) const { return Vec3(transform * Vec4(p, 1.0f)); }
	void				Emit(const Vec3 &wa, const Vec3 &wb, const Vec3 &wc, Vec2 ua, Vec2 ub, Vec2 uc);
	// A flat four-cornered face sharing its corners between its two triangles (world points).
	void				EmitQuad(const Vec3 &a, const Vec3 &b, const Vec3 &c, const Vec3 &d, const Vec2 uv[4]);

	Mesh				mesh;
	Vec4				color = Vec4(1.0f);
	Mat4				transform = Mat4(1.0f);
};

} // namespace engine
