/*
 * Builds a goal's two meshes once, in the constructor, and hands them to the render queue on each
 * Collect. The frame is made of round bars that carry their colours in the mesh, while the net is
 * four flat quads under a small tiled picture with see-through holes. Both are in the object's
 * local space, so moving the object moves the goal without a rebuild.
 */
#include "looks/GoalRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TexturePainter.h"

namespace looks {

using namespace engine;

namespace {

constexpr float kPost = 0.06f;	// post radius

std::shared_ptr<Texture> NetTexture() {
	static const std::shared_ptr<Texture> t = Texture::Painted(64, 64, Vec4(1, 1, 1, 0), [](Texture &tex) {
		paint::FillRect(tex, Vec2(0, 0), Vec2(64, 5), Vec4(1.0f));
		paint::FillRect(tex, Vec2(0, 0), Vec2(5, 64), Vec4(1.0f));
	});
	return t;
}

} // namespace

GoalRenderer::GoalRenderer(float width, float height, float depth, float sign) {
	// The post axes stand one radius outside the opening, so the clear width stays `width`: for
	// 7.3 they are at x = -3.71 and 3.71, with the inner faces at -3.65 and 3.65.
	const float hw = width * 0.5f + kPost;
	const float d = depth * (sign >= 0.0f ? 1.0f : -1.0f);
	MeshBuilder f;
	f.SetColor(Rgb(0xf2f2f2));
	f.Limb(Vec3(-hw, 0.0f, 0.0f), Vec3(-hw, height + kPost, 0.0f), kPost, kPost, 8);
	f.Limb(Vec3(hw, 0.0f, 0.0f), Vec3(hw, height + kPost, 0.0f), kPost, kPost, 8);
	f.Limb(Vec3(-hw - kPost, height + kPost, 0.0f), Vec3(hw + kPost, height + kPost, 0.0f), kPost, kPost, 8);
	// The net's frame: thin dark bars along the ground and up the back.
	f.SetColor(Rgb(0x5a5f66));
	f.Limb(Vec3(-hw, 0.02f, 0.0f), Vec3(-hw, 0.02f, d), 0.02f, 0.02f, 4);
	f.Limb(Vec3(hw, 0.02f, 0.0f), Vec3(hw, 0.02f, d), 0.02f, 0.02f, 4);
	f.Limb(Vec3(-hw, 0.02f, d), Vec3(hw, 0.02f, d), 0.02f, 0.02f, 4);
	f.Limb(Vec3(-hw, 0.0f, d), Vec3(-hw, height * 0.85f, d), 0.02f, 0.02f, 4);
	f.Limb(Vec3(hw, 0.0f, d), Vec3(hw, height * 0.85f, d), 0.02f, 0.02f, 4);
	frame = f.Build();

	// The net sags a little at the back: the top slopes down from the crossbar.
	MeshBuilder n;
	const float top = height + kPost;
	const float back = height * 0.85f;
	n.Quad(Vec3(-hw, 0, d), Vec3(hw, 0, d), Vec3(hw, back, d), Vec3(-hw, back, d));				// back
	n.Quad(Vec3(-hw, top, 0), Vec3(hw, top, 0), Vec3(hw, back, d), Vec3(-hw, back, d));			// roof
	n.Quad(Vec3(-hw, 0, 0), Vec3(-hw, 0, d), Vec3(-hw, back, d), Vec3(-hw, top, 0));				// sides
	n.Quad(Vec3(hw, 0, 0), Vec3(hw, top, 0), Vec3(hw, back, d), Vec3(hw, 0, d));
	net = n.Build();
	// World-sized meshes: the net texture repeats every 12 cm.
	for (Vertex &v : net->vertices) {
		const Vec3 &p = v.position;
		// The normal picks the two axes to map: z and y on the sides, x and z on the roof, x and y
		// on the back. The roof slopes, but at the default size its normal still has a y of about
		// 0.94.
		v.uv = std::fabs(v.normal.x) > 0.5f ? Vec2(p.z, p.y) / 0.12f : Vec2(p.x, std::fabs(v.normal.y) > 0.5f ? p.z : p.y) / 0.12f;
	}
	net->Changed();

	frameMaterial = Material::Create();
	netMaterial = Material::Create(Vec4(1.0f, 1.0f, 1.0f, 0.85f), NetTexture());
	netMaterial->blend = BlendMode::Transparent;
	// The net is seen from inside and outside, and the sign of d flips the winding of its quads.
	netMaterial->doubleSided = true;
}

void GoalRenderer::Collect(RenderQueue &queue) {
	const Mat4 model = GetTransform().LocalToWorld();
	queue.Add(frame.get(), frameMaterial.get(), model);
	queue.Add(net.get(), netMaterial.get(), model);
}

} // namespace looks
