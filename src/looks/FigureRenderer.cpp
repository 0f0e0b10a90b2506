/*
 * Draws a low-poly human figure by hanging body parts, modelled around their bones' origins, on
 * the bones each time it is collected. The part meshes are built once per level of detail and
 * shared by all figures; what belongs to one figure is its slot materials and the merged meshes.
 * The constructors and setters run Dress(), which moves kit and body colours into the materials
 * and picks the hair. Collect() then works out a matrix per bone, chooses near or far parts by
 * height on screen, and copies their vertices in world space into meshes that it queues.
 */
#include "looks/FigureRenderer.h"

#include "engine/anim/FigureRig.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshBuilder.h"
#include "looks/LookPainters.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>

namespace looks {

using namespace engine;

namespace {

using S = FigureSlot;
using B = BoneId;

// How finely the parts are cut: a figure far from the camera, a few dozen pixels tall, shows no
// difference between eight sides and five, nor between a head of 80 faces and one of 20.
struct Detail {
	bool				far;
	// Two thirds of the near count, rounded, but at least four: 8 becomes 5, 7 becomes 5 and 6
	// becomes 4.
	int					Sides(int near) const { return far ? std::max(4, (near * 2 + 1) / 3) : near; }
	int					Subdivisions(int near) const { return far ? std::max(0, near - 1) : near; }
};

std::shared_ptr<Mesh> LimbMesh(const Detail &d, const Vec3 &a, const Vec3 &b, float ra, float rb, int sides = 6) {
	MeshBuilder m;
	m.Limb(a, b, ra, rb, d.Sides(sides));
	return m.Build();
}

std::shared_ptr<Mesh> Torso(const Detail &d) {
	MeshBuilder m;
	// Turned a quarter so the texture's seam runs down the side, the number's middle on the back.
	m.SetTransform(glm::rotate(Mat4(1.0f), math::kPi * 0.5f, Vec3(0, 1, 0)));
	// The quarter turn swaps x and z, so these radii are given depth first: the 0.20 at the top
	// ends up as the half width of the shoulders along x.
	m.Prism(0.0f, 0.42f, Vec2(0.105f, 0.16f), Vec2(0.12f, 0.20f), d.Sides(8));
	return m.Build();
}

std::shared_ptr<Mesh> Head(const Detail &d) {
	MeshBuilder m;
	m.Sphere(Vec3(0.0f, 0.11f, 0.01f), 0.115f, d.Subdivisions(1), Vec3(0.88f, 1.05f, 0.98f));
	m.Box(Vec3(0.0f, 0.095f, 0.115f), Vec3(0.03f, 0.045f, 0.035f));	// nose
	m.Box(Vec3(-0.095f, 0.105f, 0.0f), Vec3(0.03f, 0.05f, 0.04f));		// ears
	m.Box(Vec3(0.095f, 0.105f, 0.0f), Vec3(0.03f, 0.05f, 0.04f));
	return m.Build();
}

// The eyes go into the Skin slot, so they fade with the face. Their near-black corner colour is
// multiplied by the skin colour and stays dark on every skin.
std::shared_ptr<Mesh> Eyes() {
	MeshBuilder m;
	m.SetColor(Vec4(0.12f, 0.1f, 0.1f, 1.0f));
	m.Box(Vec3(-0.037f, 0.13f, 0.103f), Vec3(0.026f, 0.018f, 0.01f));
	m.Box(Vec3(0.037f, 0.13f, 0.103f), Vec3(0.026f, 0.018f, 0.01f));
	return m.Build();
}

// Length runs from 0 to 1 and makes the cap taller, its height factor growing from 0.72 to 0.90.
// Above 0.6 a block is added down the back of the head.
std::shared_ptr<Mesh> HairMesh(const Detail &d, float length) {
	MeshBuilder m;
	const float l = math::Clamp01(length);
	m.Sphere(Vec3(0.0f, 0.145f + 0.01f * l, -0.02f), 0.118f, d.Subdivisions(1), Vec3(0.93f, 0.72f + 0.18f * l, 0.98f));
	if (l > 0.6f) {
		m.Box(Vec3(0.0f, 0.09f, -0.085f), Vec3(0.17f, 0.12f, 0.06f));	// back of the head
	}
	return m.Build();
}

std::vector<FigureRenderer::Part> MakeParts(const Detail &d) {
	std::vector<FigureRenderer::Part> p;
	{
		MeshBuilder m;
		m.Prism(-0.06f, 0.14f, Vec2(0.175f, 0.115f), Vec2(0.16f, 0.11f), d.Sides(8));
		p.push_back({ B::Hips, S::Shorts, m.Build() });
	}
	p.push_back({ B::Spine, S::Shirt, Torso(d) });
	p.push_back({ B::Spine, S::Sleeves, LimbMesh(d, Vec3(-0.2f, 0.37f, 0.0f), Vec3(0.2f, 0.37f, 0.0f), 0.075f, 0.075f, 8) });
	{
		MeshBuilder m;
		// The neck starts at 0.38, below the torso's top at 0.42, so no gap shows at the collar.
		m.Cylinder(0.38f, 0.52f, 0.05f, d.Sides(6));
		p.push_back({ B::Spine, S::Skin, m.Build() });
	}
	p.push_back({ B::Head, S::Skin, Head(d) });
	p.push_back({ B::Head, S::Skin, Eyes() });
	for (B upper : { B::UpperArmLeft, B::UpperArmRight }) {
		// Cloth and skin overlap along the limb: the sleeve ends at -0.16 while the thinner arm
		// begins at -0.14 inside it, which closes the hem. Shorts and thigh do the same with 3 cm.
		p.push_back({ upper, S::Sleeves, LimbMesh(d, Vec3(0.0f, 0.02f, 0.0f), Vec3(0.0f, -0.16f, 0.0f), 0.064f, 0.058f) });
		p.push_back({ upper, S::Skin, LimbMesh(d, Vec3(0.0f, -0.14f, 0.0f), Vec3(0.0f, -0.29f, 0.0f), 0.046f, 0.042f) });
	}
	for (B lower : { B::LowerArmLeft, B::LowerArmRight }) {
		p.push_back({ lower, S::Skin, LimbMesh(d, Vec3(0.0f), Vec3(0.0f, -0.25f, 0.0f), 0.043f, 0.035f) });
	}
	for (B hand : { B::HandLeft, B::HandRight }) {
		MeshBuilder m;
		m.Sphere(Vec3(0.0f, -0.05f, 0.0f), 0.048f, 0, Vec3(0.75f, 1.1f, 0.6f));
		p.push_back({ hand, S::Skin, m.Build() });
	}
	for (B thigh : { B::ThighLeft, B::ThighRight }) {
		p.push_back({ thigh, S::Shorts, LimbMesh(d, Vec3(0.0f, 0.02f, 0.0f), Vec3(0.0f, -0.23f, 0.0f), 0.092f, 0.084f, 7) });
		p.push_back({ thigh, S::Skin, LimbMesh(d, Vec3(0.0f, -0.2f, 0.0f), Vec3(0.0f, -0.45f, 0.0f), 0.07f, 0.058f) });
	}
	for (B shin : { B::ShinLeft, B::ShinRight }) {
		p.push_back({ shin, S::Socks, LimbMesh(d, Vec3(0.0f, -0.02f, 0.0f), Vec3(0.0f, -0.41f, 0.0f), 0.062f, 0.045f) });
	}
	for (B foot : { B::FootLeft, B::FootRight }) {
		MeshBuilder m;
		m.Box(Vec3(0.0f, -0.045f, 0.055f), Vec3(0.095f, 0.075f, 0.25f));
		m.SetColor(Vec4(0.85f, 0.85f, 0.85f, 1.0f));
		m.Box(Vec3(0.0f, -0.078f, 0.055f), Vec3(0.1f, 0.02f, 0.26f));	// a lighter sole
		p.push_back({ foot, S::Boots, m.Build() });
	}
	return p;
}

// Hair is cut in four lengths only, so figures can share meshes: 0.5 rounds to key 2 and gets the
// cut for 2/3, back block included. The meshes in the cache belong to many figures and must not be
// edited for one.
std::shared_ptr<Mesh> SharedHair(bool far, float length) {
	static std::map<std::pair<bool, int>, std::shared_ptr<Mesh>> cache;
	const int key = static_cast<int>(std::lround(math::Clamp01(length) * 3.0f));
	auto &slot = cache[{ far, key }];
	if (!slot) {
		slot = HairMesh(Detail{ far }, key / 3.0f);
	}
	return slot;
}

// Below this height on the screen a figure is drawn with its far parts.
constexpr float kFarPixels = 64.0f;

} // namespace

// The first call builds both sets, whichever is asked for.
const std::vector<FigureRenderer::Part> &FigureRenderer::Parts(bool far) {
	static const std::vector<Part> nearParts = MakeParts(Detail{ false });
	static const std::vector<Part> farParts = MakeParts(Detail{ true });
	return far ? farParts : nearParts;
}

// Estimates the pixel height of a 1.8 m figure from its distance and the camera's vertical field
// of view. With 60 degrees and a screen 1080 high, the far parts start at about 26 m. Without an
// active camera the near parts are used.
bool FigureRenderer::SeenFromFar() const {
	const Camera *camera = Camera::Active();
	if (!camera) {
		return false;
	}
	const float distance = glm::length(camera->GetTransform().Position() - GetTransform().Position());
	const float viewHeight = 2.0f * distance * std::tan(camera->fieldOfView * 0.5f * math::kDeg2Rad);
	// The lower bound avoids dividing by zero when the camera stands at the figure's own position.
	return 1.8f / std::max(viewHeight, 1e-3f) * static_cast<float>(Screen::Height()) < kFarPixels;
}

FigureRenderer::FigureRenderer() : plainMaterial(Material::Create()) {
	for (auto &m : materials) {
		m = Material::Create();
	}
	// Dress() writes through the slot materials, so they must all exist first.
	Dress();
}

FigureRenderer::FigureRenderer(const KitLook &k, const BodyLook &b, int n)
	: kit(k), body(b), number(n), plainMaterial(Material::Create()) {
	for (auto &m : materials) {
		m = Material::Create();
	}
	Dress();
}

void FigureRenderer::SetKit(const KitLook &k) {
	kit = k;
	Dress();
}

void FigureRenderer::SetBody(const BodyLook &b) {
	body = b;
	Dress();
}

void FigureRenderer::SetNumber(int n) {
	number = n;
	Dress();
}

// Overwrites the colour of every slot, so a tint set through SlotMaterial() lasts only until the
// next setter call, while its alpha survives.
void FigureRenderer::Dress() {
	// Only the colours change: a see-through keeper stays see-through in a new kit.
	auto colour = [&](FigureSlot s, const Vec4 &c) {
		Material &m = SlotMaterial(s);
		m.color = Vec4(Vec3(c), m.color.w);
	};
	colour(S::Skin, body.skin);
	colour(S::Hair, body.hair);
	// White, so the shirt's picture shows its own colours; the sleeves have no picture and take
	// the kit's shirt colour directly.
	colour(S::Shirt, Vec4(1.0f));
	colour(S::Sleeves, kit.shirt);
	colour(S::Shorts, kit.shorts);
	colour(S::Socks, kit.socks);
	colour(S::Boots, kit.boots);
	SlotMaterial(S::Shirt).mainTexture = looks::ShirtTexture(kit, number);
	hair = SharedHair(false, body.hairLength);
	farHair = SharedHair(true, body.hairLength);
}

// Rest pose for a figure without bones: each bone is its parent's matrix moved by the bone's
// offset, up to the root, which hangs on the object. `done` marks finished entries, so a shared
// parent is computed once whatever order the bones are asked in.
Mat4 FigureRenderer::BoneMatrix(BoneId bone, std::array<Mat4, kBoneCount> &rest, std::array<bool, kBoneCount> &done) const {
	const size_t i = static_cast<size_t>(bone);
	if (!done[i]) {
		const BoneInfo &info = GetBoneInfo(bone);
		const Mat4 parent = IsRootBone(bone) ? GetTransform().LocalToWorld() : BoneMatrix(info.parent, rest, done);
		rest[i] = glm::translate(parent, info.offset);
		done[i] = true;
	}
	return rest[i];
}

void FigureRenderer::Collect(RenderQueue &queue) {
	const FigureRig *rig = Object().GetComponent<FigureRig>();
	const bool posed = rig && rig->HasBones();
	std::array<Mat4, kBoneCount> matrices;
	std::array<bool, kBoneCount> done{};
	for (int b = 0; b < kBoneCount; ++b) {
		const BoneId id = static_cast<BoneId>(b);
		if (posed) {
			matrices[b] = rig->Bone(id)->LocalToWorld();
			done[b] = true;
		} else {
			BoneMatrix(id, matrices, done);
		}
	}
	// The parts are gathered in world space: the slots drawn the plain way into one mesh, their
	// colours carried by its corners, every other slot into a mesh of its own; a figure costs a draw
	// or two rather than one per part.
	auto reset = [](std::shared_ptr<Mesh> &m) {
		if (!m) {
			m = std::make_shared<Mesh>();
		}
		m->vertices.clear();
		m->indices.clear();
	};
	reset(plainMesh);
	std::array<Mesh *, kFigureSlotCount> into;
	std::array<Vec4, kFigureSlotCount> tint;
	for (size_t slot = 0; slot < merged.size(); ++slot) {
		reset(merged[slot]);
		const Material &m = *materials[slot];
		// Slots can share one draw only if their materials would draw alike apart from colour.
		// This is tested on every call, so a slot made see-through moves to its own mesh at once.
		const bool plain = !m.Transparent() && !m.mainTexture && m.lit && !m.doubleSided && m.queueOffset == plainMaterial->queueOffset;
		into[slot] = plain ? plainMesh.get() : merged[slot].get();
		// A slot with its own draw gets white here, because its material brings the colour and
		// tinting the corners too would apply it twice.
		tint[slot] = plain ? Vec4(Vec3(m.color), 1.0f) : Vec4(1.0f);
	}
	auto gather = [&](const Mesh &part, FigureSlot slot, const Mat4 &bone) {
		Mesh &mesh = *into[static_cast<size_t>(slot)];
		const Vec4 &colour = tint[static_cast<size_t>(slot)];
		const glm::mat3 turn(bone);
		// Part indices count from 0, so they are shifted by the vertices already gathered: after
		// 24 vertices, index 3 becomes 27.
		const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
		for (const Vertex &v : part.vertices) {
			// Bones only turn and move, and the shader normalises anyway.
			mesh.vertices.push_back({ Vec3(bone * Vec4(v.position, 1.0f)), turn * v.normal, v.uv, v.color * colour });
		}
		for (uint32_t i : part.indices) {
			mesh.indices.push_back(base + i);
		}
	};
	const bool far = SeenFromFar();
	for (const Part &p : Parts(far)) {
		gather(*p.mesh, p.slot, matrices[static_cast<size_t>(p.bone)]);
	}
	// A length of 0 means bald; a small one such as 0.1 still draws the shortest cut.
	if (body.hairLength > 0.0f) {
		gather(far ? *farHair : *hair, S::Hair, matrices[static_cast<size_t>(B::Head)]);
	}
	plainMesh->Changed();
	// The vertices are already in world space, hence the identity matrix.
	queue.Add(plainMesh.get(), plainMaterial.get(), Mat4(1.0f));
	for (size_t slot = 0; slot < merged.size(); ++slot) {
		// Slots gathered into the plain mesh are empty here, and must still be marked changed so
		// that geometry from an earlier frame does not linger.
		merged[slot]->Changed();
		queue.Add(merged[slot].get(), materials[slot].get(), Mat4(1.0f));
	}
}

} // namespace looks
