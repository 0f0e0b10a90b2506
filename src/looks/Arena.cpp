#include "looks/Arena.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppLife.h"
#include "engine/render/Color.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/text/TextRasterizer.h"
#include "engine/render/TexturePainter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

namespace looks {

using namespace engine;

namespace {

// The hall's large pictures, shared by every scene that builds the hall. A phone short of memory
// lets go of those no scene holds any more (in the menus, all of them); the next hall paints them
// again or reads them back from the picture cache.
struct HallPictures {
	std::map<std::string, std::shared_ptr<Texture>> courts;
	std::map<uint32_t, std::shared_ptr<Texture>> crowds;

						HallPictures() {
							AppLife::LowMemory().Subscribe([this] {
								courts.clear();
								crowds.clear();
							});
						}
};

HallPictures &Pictures() {
	static HallPictures pictures;
	return pictures;
}

// The floor beyond the lines meets the court's edge just below it.
constexpr float kSurroundY = -0.005f;
// The boards' shade lies on that floor, far enough above it for the depth buffer to tell them
// apart across the hall.
constexpr float kShadeY = kSurroundY + 0.02f;
// Metres of stand one repeat of the crowd picture covers (64 spectators).
constexpr float kCrowdMetres = 64 * 0.8f;

// An up-facing triangle whatever order the corners come in.
void Ground(MeshBuilder &m, const Vec3 &a, const Vec3 &b, const Vec3 &c) {
	if (glm::cross(b - a, c - a).y >= 0.0f) {
		m.Triangle(a, b, c);
	} else {
		m.Triangle(a, c, b);
	}
}

void GroundQuad(MeshBuilder &m, float x0, float z0, float x1, float z1, float y) {
	Ground(m, Vec3(x0, y, z0), Vec3(x1, y, z0), Vec3(x1, y, z1));
	Ground(m, Vec3(x0, y, z0), Vec3(x1, y, z1), Vec3(x0, y, z1));
}

// The floor between two rectangles centred on the court (half sizes inner w x l, outer W x L).
void GroundFrame(MeshBuilder &m, float w, float l, float W, float L, float y) {
	GroundQuad(m, -W, -L, W, -l, y);
	GroundQuad(m, -W, l, W, L, y);
	GroundQuad(m, -W, -l, -w, l, y);
	GroundQuad(m, w, -l, W, l, y);
}

// Distance fields of the markings, in metres on the court (negative inside); p = (x, z).
struct CourtField {
	const CourtLayout &	l;

	// One penalty area: the quarter circles round both posts joined by the straight part, on the
	// court side of its goal line.
	float				Area(const Vec2 &p, float sign) const {
							const float line = sign * l.halfLength;
							const float r = 6.0f * l.Scale();
							const Vec2 q(std::max(std::fabs(p.x) - l.goalHalfWidth, 0.0f), p.y - line);
							const float round = glm::length(q) - r;
							const float behind = sign * (p.y - line);	// > 0 beyond the goal line
							return std::max(round, behind);
						}
	float				Line(float d) const { return std::fabs(d) - l.lineWidth * 0.5f; }
	float				Markings(const Vec2 &p) const {
							const float hw = l.halfWidth, hl = l.halfLength, s = l.Scale(), w = l.lineWidth;
							// The boundary: the lines' outer edges lie on the court's edge.
							float d = std::min(Line(std::fabs(p.x) - (hw - w * 0.5f)), Line(std::fabs(p.y) - (hl - w * 0.5f)));
							d = std::min(d, Line(p.y));										// halfway line
							d = std::min(d, Line(glm::length(p) - 3.0f * s));				// centre circle
							d = std::min(d, glm::length(p) - 0.12f * s);					// centre spot
							for (float sign : { -1.0f, 1.0f }) {
								d = std::min(d, Line(Area(p, sign)));
								d = std::min(d, glm::length(p - Vec2(0, sign * (hl - 6.0f * s))) - 0.1f * s);
								d = std::min(d, glm::length(p - Vec2(0, sign * (hl - 10.0f * s))) - 0.1f * s);
								for (float side : { -1.0f, 1.0f }) {
									d = std::min(d, Line(glm::length(p - Vec2(side * hw, sign * hl)) - 0.25f * s));
								}
							}
							return d;
						}
};

std::shared_ptr<Texture> PaintCourt(const CourtLayout &l, std::string cacheKey);

} // namespace

// The court's picture: surface, shaded penalty areas and every line; one texture lookup per pixel
// draws all of it, its lines smooth at any distance. Like every picture of the hall it is painted
// when first drawn, so a headless match never paints it.
std::shared_ptr<Texture> Arena::CourtTexture(const CourtLayout &l) {
	// Painting takes a moment: a court is painted once, on its first upload, and shared by every
	// load of a scene.
	auto colour = [](const Vec4 &c) { return fmt::format("{:.3f},{:.3f},{:.3f};", c.x, c.y, c.z); };
	const std::string key = fmt::format("{}{}{}{}{}{}{}{}", l.halfWidth, l.halfLength, l.goalHalfWidth, l.lineWidth,
										colour(l.court), colour(l.area), colour(l.lines), colour(l.surround));
	std::shared_ptr<Texture> &slot = Pictures().courts[key];
	if (!slot) {
		slot = PaintCourt(l, "court " + key);
	}
	return slot;
}

namespace {

std::shared_ptr<Texture> PaintCourt(const CourtLayout &l, std::string cacheKey) {
	auto t = Texture::Painted(2048, 1024, l.court, [l](Texture &t) {
		const float metresPerPixelZ = 2.0f * l.halfLength / t.Width();
		const float metresPerPixelX = 2.0f * l.halfWidth / t.Height();
		const float pixelsPerMetre = 1.0f / std::max(metresPerPixelZ, metresPerPixelX);
		auto court = [&](const Vec2 &px) {
			return Vec2(px.y * metresPerPixelX - l.halfWidth, px.x * metresPerPixelZ - l.halfLength);
		};
		const CourtField field{ l };
		const Vec2 all(static_cast<float>(t.Width()), static_cast<float>(t.Height()));
		paint::FillDistance(t, [&](const Vec2 &px) {
			const Vec2 p = court(px);
			return std::min(field.Area(p, -1.0f), field.Area(p, 1.0f)) * pixelsPerMetre;
		}, l.area, Vec2(0), all);
		paint::Grain(t, 0.05f, 3, 4);
		paint::Grain(t, 0.035f, 9, 32);
		paint::FillDistance(t, [&](const Vec2 &px) { return field.Markings(court(px)) * pixelsPerMetre; }, l.lines, Vec2(0), all);
	}, std::move(cacheKey));
	t->repeat = false;
	return t;
}

} // namespace

CourtLayout CourtLayout::WithScheme(int scheme) const {
	struct Scheme {
		Vec4			court, area, surround;
	};
	static const Scheme schemes[kSchemeCount] = {
		{ Vec4(0.18f, 0.40f, 0.66f, 1.0f), Vec4(0.14f, 0.32f, 0.56f, 1.0f), Vec4(0.76f, 0.33f, 0.22f, 1.0f) },
		{ Vec4(0.20f, 0.52f, 0.34f, 1.0f), Vec4(0.16f, 0.43f, 0.28f, 1.0f), Vec4(0.17f, 0.33f, 0.55f, 1.0f) },
		{ Vec4(0.80f, 0.62f, 0.40f, 1.0f), Vec4(0.72f, 0.52f, 0.32f, 1.0f), Vec4(0.22f, 0.36f, 0.30f, 1.0f) },
	};
	const Scheme &s = schemes[((scheme % kSchemeCount) + kSchemeCount) % kSchemeCount];
	CourtLayout out = *this;
	out.court = s.court;
	out.area = s.area;
	out.surround = s.surround;
	return out;
}

namespace {

uint32_t Next(uint32_t &state) {
	state = state * 1664525u + 1013904223u;
	return state >> 8;
}

// A bank of seats rising away from the court along `outward`: one block per tier, and on each a
// standing strip of the crowd picture facing the court (far cheaper than a figure per seat).
void Stand(MeshBuilder &m, MeshBuilder &crowd, MeshBuilder &ribbon, MeshBuilder &lamps, const Vec3 &start, const Vec3 &along, float length,
		   const Vec3 &outward, uint32_t &rng) {
	const int tiers = 6;
	const float depth = 1.8f, rise = 0.85f, people = 1.15f;
	const Vec3 right = glm::cross(Vec3(0, 1, 0), outward);	// left to right as the court sees the stand
	for (int t = 0; t < tiers; ++t) {
		const float h = 1.2f + t * rise;
		const Vec3 rowStart = start + outward * (t * depth);
		m.SetColor(t % 2 == 0 ? Rgb(0x4a5566) : Rgb(0x424c5c));
		const Vec3 center = rowStart + along * (length * 0.5f) + outward * (depth * 0.5f) + Vec3(0, h * 0.5f, 0);
		const Vec3 size = glm::abs(along) * length + glm::abs(outward) * depth + Vec3(0, h, 0);
		m.Box(center, size, false);
		// The crowd strip, its picture shifted per tier so rows do not repeat one another.
		const Vec3 mid = rowStart + along * (length * 0.5f) + outward * (depth * 0.45f) + Vec3(0, h, 0);
		const Vec3 bl = mid - right * (length * 0.5f), br = mid + right * (length * 0.5f);
		const Vec3 up(0, people, 0);
		const float u0 = static_cast<float>(Next(rng) % 1000) / 1000.0f;
		const float u1 = u0 + length / kCrowdMetres;
		crowd.Triangle(bl, bl + up, br + up, Vec2(u0, 0), Vec2(u0, 1), Vec2(u1, 1));
		crowd.Triangle(bl, br + up, br, Vec2(u0, 0), Vec2(u1, 1), Vec2(u1, 0));
	}
	// The hall's wall behind the top row, with a band of sponsors' panels along it.
	m.SetColor(Rgb(0x262c38));
	const Vec3 wallBase = start + outward * (tiers * depth + 0.5f);
	{
		const float bottom = 1.2f + tiers * rise + 1.0f, top = bottom + 1.1f;
		const Vec3 mid = wallBase - outward * 0.55f + along * (length * 0.5f);
		const Vec3 bl = mid - right * (length * 0.5f) + Vec3(0, bottom, 0), br = mid + right * (length * 0.5f) + Vec3(0, bottom, 0);
		const Vec3 up(0, top - bottom, 0);
		const float repeats = std::round(length / 10.0f);
		ribbon.Triangle(bl, bl + up, br + up, Vec2(0, 0), Vec2(0, 1), Vec2(repeats, 1));
		ribbon.Triangle(bl, br + up, br, Vec2(0, 0), Vec2(repeats, 1), Vec2(repeats, 0));
	}
	m.Box(wallBase + along * (length * 0.5f) + Vec3(0, 14.0f, 0), glm::abs(along) * (length + 40.0f) + glm::abs(outward) * 1.0f + Vec3(0, 28.0f, 0));
	// A row of hall lights along the wall's top.
	for (float d = 4.0f; d < length; d += 12.0f) {
		lamps.Box(wallBase - outward * 0.6f + along * d + Vec3(0, 16.0f, 0), glm::abs(along) * 4.0f + glm::abs(outward) * 0.2f + Vec3(0, 0.6f, 0));
	}
}

// The crowd picture: a row of spectators in many colours, some seats empty; it repeats along u.
std::shared_ptr<Texture> CrowdTexture(uint32_t seed) {
	static const Vec4 shirts[] = { Rgb(0xd8382f), Rgb(0x2f6fd8), Rgb(0xf2f2f2), Rgb(0xf5c542), Rgb(0x2b2b33),
								   Rgb(0x3fae5a), Rgb(0xe07a2f), Rgb(0x8a4fd0), Rgb(0x58c4e6) };
	static const Vec4 skins[] = { Rgb(0xf1c6a6), Rgb(0xc68a62), Rgb(0x8a5a3c), Rgb(0xe0ac85) };
	static const Vec4 hairs[] = { Rgb(0x1b1410), Rgb(0x3b2616), Rgb(0x6b4423), Rgb(0xc8a05a) };
	return Texture::Painted(1024, 64, Rgb(0x2a3142), [seed](Texture &t) {
		const int per = 16;
		uint32_t rng = seed * 2654435761u + 7u;
		for (int i = 0; i < t.Width() / per; ++i) {
			const float x = i * per + per * 0.5f;
			// The seat back shows where nobody sits.
			if (Next(rng) % 100 < 15) {
				paint::FillRoundedRect(t, Vec2(x - 6, 4), Vec2(x + 6, 30), 3.0f, Rgb(0x3d5a8a));
				continue;
			}
			const float lift = static_cast<float>(Next(rng) % 8);
			const float cx = x + static_cast<float>(Next(rng) % 5) - 2.0f;
			paint::FillRoundedRect(t, Vec2(cx - 6.5f, 0), Vec2(cx + 6.5f, 30 + lift), 4.0f, shirts[Next(rng) % 9]);
			paint::FillCircle(t, Vec2(cx, 38 + lift), 5.5f, skins[Next(rng) % 4]);
			paint::FillRect(t, Vec2(cx - 5.5f, 40 + lift), Vec2(cx + 5.5f, 44 + lift), hairs[Next(rng) % 4]);
			if (Next(rng) % 100 < 20) {	// an arm up, cheering
				paint::FillBand(t, Vec2(cx + 5, 24 + lift), Vec2(cx + 8, 48 + lift), 3.0f, shirts[Next(rng) % 9]);
			}
		}
		paint::Grain(t, 0.04f, seed, 1);
	}, fmt::format("crowd {}", seed));
}

// The boards stand on the run-off in runs along the touch lines and behind the goals.
struct BoardRun {
	Vec3				start;
	Vec3				along;
	float				length;
	Vec3				towardsCourt;
};

constexpr float kBoardHeight = 1.0f;		// the frame; the picture is 0.85 of it
constexpr float kBoardDepth = 0.12f;		// frame and back panel, behind the picture
constexpr float kBoardSegment = 8.0f;		// metres of one sponsor's board

// One run's structure, unbroken from end to end: the dark frame round the pictures, the grey back
// panel a camera behind the goal looks at, a light rail along the top and the triangular stays
// that hold the run up from behind, every few metres.
void BoardBacking(MeshBuilder &m, const BoardRun &r) {
	const Vec3 center = r.start + r.along * (r.length * 0.5f);
	// A slab the run's length, `from` to `to` metres behind the pictures, `bottom` to `top` high.
	auto slab = [&](float from, float to, float bottom, float top, uint32_t colour) {
		const Vec3 size = glm::abs(r.along) * r.length + glm::abs(r.towardsCourt) * (to - from) + Vec3(0, top - bottom, 0);
		m.SetColor(Rgb(colour));
		m.Box(center - r.towardsCourt * ((from + to) * 0.5f) + Vec3(0, (bottom + top) * 0.5f, 0), size, false);
	};
	const float middle = 0.01f + kBoardDepth * 0.5f, back = 0.01f + kBoardDepth;
	slab(0.01f, middle, 0.0f, kBoardHeight, 0x1e2230);
	slab(middle, back, 0.0f, kBoardHeight, 0x8a919c);
	slab(-0.01f, back + 0.02f, kBoardHeight, kBoardHeight + 0.04f, 0xb4bac3);
	m.SetColor(Rgb(0x5d636d));
	for (float d = 1.0f; d < r.length; d += 4.0f) {
		const Vec3 foot = r.start + r.along * d - r.towardsCourt * back;
		const Vec3 top = foot + Vec3(0, kBoardHeight * 0.75f, 0), out = foot - r.towardsCourt * 0.55f;
		m.Triangle(foot, top, out);
		m.Triangle(foot, out, top);
	}
}

// The floor darkens where the boards keep the hall's light off it: a band each side of a run.
void BoardShade(MeshBuilder &m, const BoardRun &r, const Vec4 &floor) {
	auto band = [&](float from, float to, float shade) {
		const Vec3 a = r.start - r.towardsCourt * from, b = r.start - r.towardsCourt * to;
		const Vec3 c = b + r.along * r.length, d = a + r.along * r.length;
		m.SetColor(Shade(floor, shade));
		Ground(m, a + Vec3(0, kShadeY, 0), b + Vec3(0, kShadeY, 0), c + Vec3(0, kShadeY, 0));
		Ground(m, a + Vec3(0, kShadeY, 0), c + Vec3(0, kShadeY, 0), d + Vec3(0, kShadeY, 0));
	};
	band(-0.3f, 0.0f, 0.86f);
	band(kBoardDepth, 0.45f, 0.7f);
	band(0.45f, 0.9f, 0.85f);
}

// One sponsor's picture on a board, its corners as a viewer on the court sees them (the front
// faces the court, see Mesh.h), showing panel `panel` of SponsorPanels().
void BoardFace(MeshBuilder &m, const Vec3 &center, const Vec3 &towardsCourt, float length, int panel) {
	const float height = 0.85f;
	const Vec3 right = glm::cross(Vec3(0, 1, 0), -towardsCourt);
	const Vec3 bl = center - right * (length * 0.5f) + Vec3(0, 0.05f, 0);
	const Vec3 br = center + right * (length * 0.5f) + Vec3(0, 0.05f, 0);
	const Vec3 up(0, height, 0);
	const float count = static_cast<float>(Arena::SponsorNames().size());
	const float v0 = panel / count, v1 = (panel + 1) / count;
	m.Triangle(bl, bl + up, br + up, Vec2(0, v0), Vec2(0, v1), Vec2(1, v1));
	m.Triangle(bl, br + up, br, Vec2(0, v0), Vec2(1, v1), Vec2(1, v0));
}

std::shared_ptr<Texture> PaintBoards();

} // namespace

const std::vector<std::string> &Arena::SponsorNames() {
	static const std::vector<std::string> names = { "VOLTA COLA", "KICKSTAR", "NOVA BANK", "PIXEL TV",
													"ZAP ENERGY", "ORBIT AIR", "MAXGRIP", "SUNNY JUICE" };
	return names;
}

std::shared_ptr<Texture> Arena::SponsorPanels() {
	static const std::shared_ptr<Texture> painted = PaintBoards();
	return painted;
}

namespace {

std::shared_ptr<Texture> PaintBoards() {
	static const Vec4 backs[] = { Rgb(0xd62d20), Rgb(0x0b3d91), Rgb(0x101418), Rgb(0xf4c20d),
								  Rgb(0x1f9d55), Rgb(0x6a1b9a), Rgb(0xf2f2f2), Rgb(0xff7a00) };
	static const Vec4 fronts[] = { Rgb(0xffffff), Rgb(0xffd23a), Rgb(0x38e1ff), Rgb(0x101418),
								   Rgb(0xffffff), Rgb(0xffffff), Rgb(0xd62d20), Rgb(0xffffff) };
	const auto &names = Arena::SponsorNames();
	const int w = 512, panel = 64, count = static_cast<int>(names.size());
	return Texture::Painted(w, panel * count, Vec4(1.0f), [count](Texture &t) {
		const auto &names = Arena::SponsorNames();
		for (int k = 0; k < count; ++k) {
			const float y0 = static_cast<float>(k * panel);
			paint::FillRect(t, Vec2(0, y0), Vec2(w, y0 + panel), backs[k]);
			paint::FillRect(t, Vec2(0, y0), Vec2(w, y0 + 5), Shade(backs[k], 0.6f));
			const TextStyle style{ 44, true, 0, 1 };
			const Vec2 middle(w * 0.5f, y0 + panel * 0.5f + 2.0f);
			if (!TextRasterizer::Stamp(t, names[k], style, middle, fronts[k])) {
				paint::BlockText(t, names[k], middle, panel * 0.5f, fronts[k]);
			}
		}
	}, fmt::format("sponsor boards {}", fmt::join(names, ",")));
}

// The hall stands still: drawn before whatever moves (see Material), the boards first since they
// hide the floor and the stands' feet behind them, the crowd before the tiers it stands on.
constexpr int kCourtQueue = Material::kBackgroundQueue - 40;
constexpr int kBoardsQueue = Material::kBackgroundQueue - 35;
constexpr int kFloorQueue = Material::kBackgroundQueue - 30;
constexpr int kCrowdQueue = Material::kBackgroundQueue - 25;
constexpr int kHallQueue = Material::kBackgroundQueue - 20;

std::shared_ptr<Material> HallMaterial(int queue, const Vec4 &color = Vec4(1.0f), std::shared_ptr<Texture> texture = nullptr) {
	auto m = Material::Create(color, std::move(texture));
	m->queueOffset = queue;
	return m;
}

} // namespace

ArenaObjects Arena::Build(Scene &scene, const CourtLayout &l) {
	ArenaObjects out;
	out.root = &scene.CreateObject("Arena");

	// The court: one quad wearing the painted court; the floor beyond the lines: a frame round it.
	MeshBuilder court;
	GroundQuad(court, -l.halfWidth, -l.halfLength, l.halfWidth, l.halfLength, 0.0f);
	auto courtMesh = court.Build();
	for (Vertex &v : courtMesh->vertices) {
		v.uv = Vec2((v.position.z + l.halfLength) / (2.0f * l.halfLength), (v.position.x + l.halfWidth) / (2.0f * l.halfWidth));
	}
	courtMesh->Changed();
	out.courtMaterial = HallMaterial(kCourtQueue, Vec4(1.0f), CourtTexture(l));
	out.court = &scene.CreateObject("Court", out.root);
	out.court->AddComponent<MeshRenderer>(courtMesh, out.courtMaterial);

	// Boards: along both touch lines and behind both goals, a sponsor's picture every few metres.
	const float bx = l.halfWidth + 2.2f, bz = l.halfLength + 3.2f;
	const BoardRun runs[] = {
		{ Vec3(-bx, 0, -l.halfLength), Vec3(0, 0, 1), 2.0f * l.halfLength, Vec3(1, 0, 0) },
		{ Vec3(bx, 0, -l.halfLength), Vec3(0, 0, 1), 2.0f * l.halfLength, Vec3(-1, 0, 0) },
		{ Vec3(-l.halfWidth, 0, -bz), Vec3(1, 0, 0), 2.0f * l.halfWidth, Vec3(0, 0, 1) },
		{ Vec3(-l.halfWidth, 0, bz), Vec3(1, 0, 0), 2.0f * l.halfWidth, Vec3(0, 0, -1) },
	};
	MeshBuilder structure;
	MeshBuilder faces;
	// The run-off in the surround colour out past the boards, then the hall's darker floor on
	// under the stands, so a camera far beside the court does not look at a sheet of colour.
	MeshBuilder floor;
	floor.SetColor(l.surround);
	const float rw = l.halfWidth + 3.4f, rl = l.halfLength + 4.4f;
	GroundFrame(floor, l.halfWidth, l.halfLength, rw, rl, kSurroundY);
	floor.SetColor(l.hallFloor);
	GroundFrame(floor, rw, rl, l.halfWidth + l.sideStandGap + 4.0f, l.halfLength + l.endStandGap + 4.0f, kSurroundY);
	int board = 0;
	const int sponsors = static_cast<int>(SponsorNames().size());
	for (const BoardRun &r : runs) {
		BoardBacking(structure, r);
		BoardShade(floor, r, l.surround);
		const int count = std::max(1, static_cast<int>(r.length / kBoardSegment));
		const float segment = r.length / count;
		for (int i = 0; i < count; ++i, ++board) {
			BoardFace(faces, r.start + r.along * (segment * (i + 0.5f)), r.towardsCourt, segment - 0.1f, board % sponsors);
		}
	}
	auto boardMaterial = HallMaterial(kBoardsQueue, Vec4(1.0f), SponsorPanels());
	boardMaterial->lit = false;
	out.boards = &scene.CreateObject("AdBoards", out.root);
	out.boards->AddComponent<MeshRenderer>(faces.Build(), boardMaterial);
	scene.CreateObject("Surround", out.root).AddComponent<MeshRenderer>(floor.Build(), HallMaterial(kFloorQueue));

	uint32_t rng = l.seed * 747796405u + 1u;
	const float sx = l.halfWidth + l.sideStandGap, sz = l.halfLength + l.endStandGap;
	MeshBuilder crowd;
	MeshBuilder ribbon;
	MeshBuilder lamps;
	Stand(structure, crowd, ribbon, lamps, Vec3(-sx, 0, -sz), Vec3(0, 0, 1), 2.0f * sz, Vec3(-1, 0, 0), rng);
	Stand(structure, crowd, ribbon, lamps, Vec3(sx, 0, -sz), Vec3(0, 0, 1), 2.0f * sz, Vec3(1, 0, 0), rng);
	Stand(structure, crowd, ribbon, lamps, Vec3(-sx, 0, -sz), Vec3(1, 0, 0), 2.0f * sx, Vec3(0, 0, -1), rng);
	Stand(structure, crowd, ribbon, lamps, Vec3(-sx, 0, sz), Vec3(1, 0, 0), 2.0f * sx, Vec3(0, 0, 1), rng);
	// The panels and the lamps shine by themselves.
	auto lampMaterial = HallMaterial(kHallQueue, Rgb(0xfff3d6));
	lampMaterial->lit = false;
	scene.CreateObject("Lamps", out.root).AddComponent<MeshRenderer>(lamps.Build(), lampMaterial);
	// The ribbon along the walls shows one sponsor's panel (ORBIT AIR's) over and over.
	auto ribbonMaterial = HallMaterial(kHallQueue, Vec4(0.9f, 0.9f, 0.9f, 1.0f), SponsorPanels());
	ribbonMaterial->textureScale = Vec2(1.0f, 1.0f / sponsors);
	ribbonMaterial->textureOffset = Vec2(0.0f, 5.0f / sponsors);
	ribbonMaterial->lit = false;
	scene.CreateObject("Ribbon", out.root).AddComponent<MeshRenderer>(ribbon.Build(), ribbonMaterial);
	std::shared_ptr<Texture> &crowdPicture = Pictures().crowds[l.seed];
	if (!crowdPicture) {
		crowdPicture = CrowdTexture(l.seed);
	}
	GameObject &spectators = scene.CreateObject("Crowd", out.root);
	spectators.AddComponent<MeshRenderer>(crowd.Build(), HallMaterial(kCrowdQueue, Vec4(1.0f), crowdPicture));
	// The hall's roof closes the view above the walls.
	structure.SetColor(Rgb(0x1b2029));
	structure.Box(Vec3(0.0f, 28.5f, 0.0f), Vec3(2.0f * sx + 40.0f, 1.0f, 2.0f * sz + 40.0f));
	GameObject &stands = scene.CreateObject("Stands", out.root);
	stands.AddComponent<MeshRenderer>(structure.Build(), HallMaterial(kHallQueue));
	return out;
}

} // namespace looks
