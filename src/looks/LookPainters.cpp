/*
 * Turns the plain look structs into textures, meshes and materials. The texture functions return
 * at once with a painting callback that runs later, so each callback holds copies of what it
 * needs; the meshes are built and coloured straight away. Shirts go through a cache, while the
 * other functions make a new object per call. Pictures have y = 0 at the bottom, and later paint
 * covers earlier paint, so the order of the fills is part of each design.
 */
#include "looks/LookPainters.h"

#include "engine/render/Color.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TexturePainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <string>
#include <fmt/format.h>

namespace looks {

using namespace engine;

namespace {

constexpr int kShirtW = 256;
constexpr int kShirtH = 128;

void PaintPattern(Texture &t, const KitLook &kit) {
	const float w = static_cast<float>(t.Width());
	const float h = static_cast<float>(t.Height());
	paint::Fill(t, kit.shirt);
	switch (kit.pattern) {
	case ShirtPattern::Plain:
		break;
	case ShirtPattern::Stripes:
		for (int i = 0; i < 12; i += 2) {
			const float x = w * i / 12.0f;
			paint::FillRect(t, Vec2(x, 0), Vec2(x + w / 12.0f, h), kit.shirtSecond);
		}
		break;
	case ShirtPattern::Hoops:
		for (int i = 0; i < 6; i += 2) {
			// The half-band offset centres the hoops: at 128 pixels high they cover about 11 to
			// 32, 53 to 75 and 96 to 117, clear of the trim at the top.
			const float y = h * (i + 0.5f) / 6.0f;
			paint::FillRect(t, Vec2(0, y), Vec2(w, y + h / 6.0f), kit.shirtSecond);
		}
		break;
	case ShirtPattern::Halves:
		// One side of the body in each colour: front right and back left share a colour.
		paint::FillRect(t, Vec2(0, 0), Vec2(w * 0.5f, h), kit.shirtSecond);
		break;
	case ShirtPattern::Sash:
		// One slanting band is centred on u = 0.75 and the other on u = 0.25, so chest and back
		// each get a sash. The ends lie a tenth of the height outside the picture, so they are cut
		// off by its edges.
		paint::FillBand(t, Vec2(w * 0.62f, h * 1.1f), Vec2(w * 0.88f, -h * 0.1f), h * 0.28f, kit.shirtSecond);
		paint::FillBand(t, Vec2(w * 0.12f, h * 1.1f), Vec2(w * 0.38f, -h * 0.1f), h * 0.28f, kit.shirtSecond);
		break;
	case ShirtPattern::Band:
		paint::FillRect(t, Vec2(0, h * 0.52f), Vec2(w, h * 0.74f), kit.shirtSecond);
		break;
	}
	// A collar trim round the top and a hem at the bottom.
	paint::FillRect(t, Vec2(0, h - 6), Vec2(w, h), kit.shirtSecond == kit.shirt ? Shade(kit.shirt, 0.7f) : kit.shirtSecond);
	paint::Grain(t, 0.03f, 7, 2);
}

std::string NumberText(int number) { return std::to_string(std::clamp(number, 0, 99)); }

// The face directions of the ball's patterns.
Vec3 FaceDirection(const Mesh &m, size_t tri) {
	// The sum of the corners points the same way as their average, so no division is needed. This
	// gives the face's direction only for a mesh centred at the origin.
	const Vec3 c = m.vertices[m.indices[tri * 3]].position + m.vertices[m.indices[tri * 3 + 1]].position +
				   m.vertices[m.indices[tri * 3 + 2]].position;
	return math::Normalized(c);
}

const std::vector<Vec3> &IcosaVertices() {
	static const std::vector<Vec3> v = [] {
		const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
		std::vector<Vec3> out = { { -1, t, 0 }, { 1, t, 0 }, { -1, -t, 0 }, { 1, -t, 0 }, { 0, -1, t }, { 0, 1, t },
								  { 0, -1, -t }, { 0, 1, -t }, { t, 0, -1 }, { t, 0, 1 }, { -t, 0, -1 }, { -t, 0, 1 } };
		for (Vec3 &p : out) {
			p = glm::normalize(p);
		}
		return out;
	}();
	return v;
}

// Returns the cosine of the angle between d and the closest of the twelve corners, so d must have
// unit length. It is 1 at a corner, and the 0.955 used for the classic patches means within about
// 17 degrees.
float NearestIcosa(const Vec3 &d) {
	float best = -1.0f;
	for (const Vec3 &v : IcosaVertices()) {
		best = std::max(best, glm::dot(d, v));
	}
	return best;
}

Vec4 BallFaceColor(const BallLook &look, const Vec3 &d) {
	switch (look.pattern) {
	case BallPattern::Classic: {
		const float near = NearestIcosa(d);
		if (near > 0.955f) return look.panels;
		return near > 0.90f ? Mix(look.base, look.accent, 0.12f) : look.base;
	}
	case BallPattern::Stripes:
		if (std::fabs(d.y) < 0.18f) return look.accent;
		return std::fabs(std::fabs(d.y) - 0.5f) < 0.14f ? look.panels : look.base;
	case BallPattern::Halves:
		if (std::fabs(d.y) < 0.12f) return look.accent;
		return d.x > 0.0f ? look.panels : look.base;
	case BallPattern::Swirl: {
		// Adding the height to the angle round the y axis twists the three arms into spirals.
		// Where atan2 jumps by a full turn, the factor 3 makes it three full turns for the sine,
		// so no seam shows.
		const float a = std::atan2(d.z, d.x) + d.y * 3.0f;
		const float s = std::sin(a * 3.0f);
		return s > 0.55f ? look.panels : (s < -0.8f ? look.accent : look.base);
	}
	case BallPattern::Stars:
		if (NearestIcosa(d) > 0.965f) return look.accent;
		return std::fabs(d.y) < 0.1f ? look.panels : look.base;
	case BallPattern::Quarters: {
		// The three signs together make neighbouring octants alternate: (+, +, +) gives true and
		// the panel colour, while (-, +, +) gives false and the base colour.
		const bool odd = (d.x > 0.0f) ^ (d.y > 0.0f) ^ (d.z > 0.0f);
		if (NearestIcosa(d) > 0.97f) return look.accent;
		return odd ? look.panels : look.base;
	}
	}
	return look.base;
}

// The big number on the back and the small one on the chest.
void PaintNumber(Texture &t, const KitLook &kit, const std::string &text) {
	// The number sits on a patch of the plain shirt colour so it reads over stripes.
	const Vec4 outline = Luma(kit.number) > 0.5f ? Shade(kit.number, 0.2f) : Mix(kit.number, Vec4(1.0f), 0.7f);
	// Placed by the constants and not by the texture's own size, so this fits only a texture of
	// kShirtW by kShirtH.
	const Vec2 back(kShirtW * 0.25f, kShirtH * 0.48f);
	for (const Vec2 &o : { Vec2(-2, 0), Vec2(2, 0), Vec2(0, -2), Vec2(0, 2) }) {
		paint::BlockText(t, text, back + o, 56.0f, WithAlpha(outline, 0.6f));
	}
	paint::BlockText(t, text, back, 56.0f, kit.number);
	paint::BlockText(t, text, Vec2(kShirtW * 0.80f, kShirtH * 0.62f), 18.0f, kit.number);
}

} // namespace

std::shared_ptr<Texture> ShirtTexture(const KitLook &kit, int number) {
	// Weak pointers let a picture go when its last user drops it; the stale entry stays in the map
	// and is overwritten the next time that shirt is asked for.
	static std::map<std::string, std::weak_ptr<Texture>> cache;
	auto hex = [](const Vec4 &c) { return fmt::format("{:02x}{:02x}{:02x}", int(c.x * 255), int(c.y * 255), int(c.z * 255)); };
	// The key must hold everything the painter reads that can differ between shirts, or two of
	// them would share one picture. The pattern is a single digit (0 to 5), which keeps it apart
	// from the number behind it; from a tenth pattern on, a separator would be needed.
	const std::string key = fmt::format("{}{}{}{}{}", hex(kit.shirt), hex(kit.shirtSecond), hex(kit.number),
										static_cast<int>(kit.pattern), number);
	if (auto it = cache.find(key); it != cache.end()) {
		if (auto t = it->second.lock()) {
			return t;
		}
	}
	auto t = Texture::Painted(kShirtW, kShirtH, Vec4(1.0f), [kit, number](Texture &t) {
		PaintPattern(t, kit);
		if (number > 0) {
			PaintNumber(t, kit, NumberText(number));
		}
	});
	cache[key] = t;
	return t;
}

std::shared_ptr<Texture> FlagTexture(const FlagLook &flag) {
	auto t = Texture::Painted(96, 64, flag.colors[0], [flag](Texture &t) {
		const Vec4 *c = flag.colors;
		switch (flag.design) {
		case FlagDesign::VerticalTricolour:
			paint::FillRect(t, Vec2(32, 0), Vec2(64, 64), c[1]);
			paint::FillRect(t, Vec2(64, 0), Vec2(96, 64), c[2]);
			break;
		case FlagDesign::HorizontalTricolour:
			// The third colour goes to the bottom stripe because y runs upwards; the first is
			// already there as the background and stays visible at the top.
			paint::FillRect(t, Vec2(0, 0), Vec2(96, 21.3f), c[2]);
			paint::FillRect(t, Vec2(0, 21.3f), Vec2(96, 42.7f), c[1]);
			break;
		case FlagDesign::Cross:
			paint::FillRect(t, Vec2(0, 26), Vec2(96, 38), c[1]);
			paint::FillRect(t, Vec2(42, 0), Vec2(54, 64), c[1]);
			paint::FillRect(t, Vec2(0, 29), Vec2(96, 35), c[2]);
			paint::FillRect(t, Vec2(45, 0), Vec2(51, 64), c[2]);
			break;
		case FlagDesign::NordicCross:
			paint::FillRect(t, Vec2(0, 24), Vec2(96, 40), c[1]);
			paint::FillRect(t, Vec2(26, 0), Vec2(42, 64), c[1]);
			break;
		case FlagDesign::Disc:
			paint::FillCircle(t, Vec2(48, 32), 19.0f, c[1]);
			paint::FillCircle(t, Vec2(48, 32), 9.0f, c[2]);
			break;
		case FlagDesign::Diagonal:
			paint::FillRect(t, Vec2(0, 0), Vec2(96, 32), c[1]);
			// The field is negative inside a triangle whose base is the left edge and whose tip is
			// at x = 44.8, halfway up, so the 48 pixel wide box holds all of it.
			paint::FillField(t, [](const Vec2 &p) { return p.x - (32.0f - std::fabs(p.y - 32.0f)) * 1.4f; }, c[2], Vec2(0), Vec2(48, 64));
			break;
		case FlagDesign::Bicolour:
			paint::FillRect(t, Vec2(0, 0), Vec2(96, 32), c[1]);
			paint::FillCircle(t, Vec2(32, 32), 10.0f, c[2]);
			break;
		case FlagDesign::Saltire:
			// Both wide bands come before both narrow ones; otherwise the second wide band would
			// cut through the first narrow one at the crossing.
			paint::FillBand(t, Vec2(0, 0), Vec2(96, 64), 10.0f, c[1]);
			paint::FillBand(t, Vec2(0, 64), Vec2(96, 0), 10.0f, c[1]);
			paint::FillBand(t, Vec2(0, 0), Vec2(96, 64), 4.0f, c[2]);
			paint::FillBand(t, Vec2(0, 64), Vec2(96, 0), 4.0f, c[2]);
			break;
		}
		// A thin dark frame keeps light flags visible on light panels.
		paint::FillField(t, [](const Vec2 &p) { return 1.5f - std::min(std::min(p.x, 96.0f - p.x), std::min(p.y, 64.0f - p.y)); },
						 Vec4(0, 0, 0, 0.35f), Vec2(0), Vec2(96, 64));
	});
	t->repeat = false;
	return t;
}

std::shared_ptr<Mesh> BallMesh(const BallLook &look, float radius) {
	MeshBuilder b;
	b.Sphere(Vec3(0.0f), radius, 2);
	auto mesh = b.Build();
	// Writes one colour to all three corners of a face. This relies on faces not sharing vertices:
	// a shared one would keep the colour of the last face written, and the colours would blend
	// across edges.
	for (size_t tri = 0; tri < mesh->indices.size() / 3; ++tri) {
		const Vec4 c = BallFaceColor(look, FaceDirection(*mesh, tri));
		for (int k = 0; k < 3; ++k) {
			mesh->vertices[mesh->indices[tri * 3 + k]].color = c;
		}
	}
	mesh->Changed();
	return mesh;
}

std::shared_ptr<Texture> PowerMeterTexture(int step, int steps) {
	auto t = Texture::Painted(256, 48, Vec4(1, 1, 1, 0), [step, steps](Texture &t) {
		paint::FillRoundedRect(t, Vec2(2, 2), Vec2(254, 46), 20.0f, Vec4(0.05f, 0.06f, 0.09f, 0.75f));
		// Step 0 is empty and the last step is full, so six steps make five parts: step 3 fills
		// 0.6, a bar 144 pixels wide. The lower limit of 1 avoids a division by zero when there is
		// a single step.
		const int count = std::max(steps - 1, 1);
		const float fill = static_cast<float>(std::clamp(step, 0, count)) / count;
		if (fill > 0.0f) {
			// Green through yellow to red as the meter fills.
			const Vec4 colour = fill < 0.5f ? Mix(Rgb(0x3ccf5a), Rgb(0xf5d033), fill * 2.0f) : Mix(Rgb(0xf5d033), Rgb(0xe8432e), fill * 2.0f - 1.0f);
			paint::FillRoundedRect(t, Vec2(8, 8), Vec2(8 + 240 * fill, 40), 16.0f, colour);
			paint::FillRoundedRect(t, Vec2(12, 26), Vec2(4 + 240 * fill, 36), 5.0f, Vec4(1, 1, 1, 0.3f));
		}
		paint::FillField(t, [](const Vec2 &p) {
			const Vec2 q = glm::abs(p - Vec2(128, 24)) - Vec2(106, 2);
			return std::fabs(glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - 20.0f) - 1.5f;
		}, Vec4(1, 1, 1, 0.8f), Vec2(0), Vec2(256, 48));
	});
	t->repeat = false;
	return t;
}

std::shared_ptr<Mesh> MeterMesh() {
	MeshBuilder b;
	// 1.2 to 0.225 is the same ratio as the picture's 256 to 48, so the meter is not stretched.
	b.SetTransform(glm::scale(Mat4(1.0f), Vec3(1.2f, 0.225f, 1.0f)));
	b.Billboard(false);
	return b.Build();
}

std::shared_ptr<Mesh> SelectionRingMesh(float radius) {
	MeshBuilder b;
	b.Ring(Vec3(0.0f, 0.03f, 0.0f), radius * 0.8f, radius, 32);
	// A small wedge ahead shows where the player faces.
	b.Triangle(Vec3(-radius * 0.18f, 0.03f, radius * 1.05f), Vec3(0.0f, 0.03f, radius * 1.35f),
			   Vec3(radius * 0.18f, 0.03f, radius * 1.05f));
	auto mesh = b.Build();
	for (Vertex &v : mesh->vertices) {
		v.normal = Vec3(0, 1, 0);
	}
	return mesh;
}

std::shared_ptr<Material> SelectionRingMaterial(const Vec4 &color) {
	auto m = Material::Create(color);
	m->blend = BlendMode::Transparent;
	m->lit = false;
	m->doubleSided = true;
	m->queueOffset = -50;
	return m;
}

BodyLook BodyFor(int seed) {
	static const Vec4 skins[] = { Rgb(0xf1c6a6), Rgb(0xe0ac85), Rgb(0xc68a62), Rgb(0x9a6644), Rgb(0x6e4630), Rgb(0xd8a07a) };
	static const Vec4 hairs[] = { Rgb(0x1b1410), Rgb(0x3b2616), Rgb(0x6b4423), Rgb(0xc8a05a), Rgb(0x2a2a2a), Rgb(0x8a3b1c) };
	// The multiplication wraps, which is well defined for unsigned values, and spreads
	// neighbouring seeds apart; negative seeds work too. Different shifts feed skin, hair and
	// length: seed 0 gives the first skin, the first hair and a shaved head, seed 1 gives
	// skins[1], hairs[3] and length 1. Changing the factor or a table's size gives existing seeds
	// other looks.
	const unsigned s = static_cast<unsigned>(seed) * 2654435761u;
	BodyLook b;
	b.skin = skins[(s >> 8) % 6];
	b.hair = hairs[(s >> 16) % 6];
	b.hairLength = static_cast<float>((s >> 4) % 4) / 3.0f;
	return b;
}

} // namespace looks
