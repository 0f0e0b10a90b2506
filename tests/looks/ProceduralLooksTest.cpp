// Meshes, textures and tables the renderer makes without a window.

#include "engine/platform/AppLife.h"
#include "engine/render/Color.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TexturePainter.h"
#include "looks/Arena.h"
#include "looks/BallRenderer.h"
#include "looks/FigureRenderer.h"
#include "looks/GoalRenderer.h"
#include "looks/LookPainters.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <set>

namespace {

using namespace engine;
using namespace looks;

// A two-colour kit in the pattern given.
KitLook TestKit(ShirtPattern pattern) {
	KitLook k;
	k.shirt = Rgb(0xb3192b);
	k.shirtSecond = Rgb(0xf4f4f0);
	k.pattern = pattern;
	k.shorts = Rgb(0x17181c);
	k.number = Rgb(0xf4f4f0);
	return k;
}

// Every triangle's stored normal agrees with its winding (the renderer culls by winding) and
// points away from `inside`.
void ExpectOutward(const Mesh &m, const Vec3 &inside) {
	// An assertion, not an expectation, because the loop reads indices in threes and a leftover
	// one or two would send it past the end.
	ASSERT_EQ(m.indices.size() % 3, 0u);
	for (size_t i = 0; i < m.indices.size(); i += 3) {
		const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
		// The cross product follows the winding order, so swapping two corners flips it. A
		// triangle with no area gives NaN here, which fails both comparisons below.
		const Vec3 n = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
		EXPECT_GT(glm::dot(n, a.normal), 0.99f) << "triangle " << i / 3;
		const Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
		// `inside` must lie behind every face, which holds for convex shapes. The small negative
		// margin absorbs rounding when a face's plane nearly passes through the point.
		EXPECT_GT(glm::dot(n, centroid - inside), -1e-4f) << "triangle " << i / 3 << " faces inwards";
	}
}

TEST(MeshBuilder, ClosedPrimitivesFaceOutwardsWithTheirBoundsAndShareCornersWithinAFace) {
	struct Case {
		const char *name;
		std::function<void(MeshBuilder &)> build;
		Vec3 min, max;
		int triangles;
		int corners;	// a flat face's triangles share corners; faces meeting at an edge do not
	};
	// Counts follow from flat faces. The box has 6 faces of 2 triangles and 4 corners, so 12 and
	// 24. The prism has 8 sides of 2 triangles plus 8 in each cap, so 32. The sphere's 240 corners
	// are 80 × 3, with none shared. Mirroring reverses the winding, so the last case passes only
	// if the builder turns it back.
	const Case cases[] = {
		{ "box", [](MeshBuilder &b) { b.Box(Vec3(1, 2, 3), Vec3(2, 4, 6)); }, Vec3(0, 0, 0), Vec3(2, 4, 6), 12, 24 },
		{ "prism", [](MeshBuilder &b) { b.Cylinder(-1, 1, 0.5f, 8); }, Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f), 32,
		  8 * 4 + 2 * 10 },	// each cap's rim keeps the texture's seam
		{ "sphere", [](MeshBuilder &b) { b.Sphere(Vec3(0), 2.0f, 1); }, Vec3(-2), Vec3(2), 80, 240 },
		{ "mirrored box", [](MeshBuilder &b) { b.SetTransform(glm::scale(Mat4(1), Vec3(-1, 1, 1))).Box(Vec3(0), Vec3(2)); },
		  Vec3(-1), Vec3(1), 12, 24 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// A new builder for each case keeps one case's transform out of the next.
		MeshBuilder b;
		c.build(b);
		auto mesh = b.Build();
		EXPECT_EQ(mesh->TriangleCount(), c.triangles);
		EXPECT_EQ(static_cast<int>(mesh->vertices.size()), c.corners);
		const MeshBounds bounds = mesh->GetBounds();
		EXPECT_NEAR(glm::length(bounds.min - c.min), 0.0f, 0.02f);
		EXPECT_NEAR(glm::length(bounds.max - c.max), 0.0f, 0.02f);
		// These shapes are convex, so the middle of their bounds is a valid inside point.
		ExpectOutward(*mesh, bounds.Center());
	}
}

TEST(MeshBuilder, LimbRunsAlongItsSegmentAndGroundShapesFaceUp) {
	MeshBuilder b;
	b.Limb(Vec3(0, 0, 0), Vec3(0, 0, 2), 0.1f, 0.1f, 6);
	auto limb = b.Build();
	EXPECT_NEAR(limb->GetBounds().min.z, 0.0f, 1e-4f);
	EXPECT_NEAR(limb->GetBounds().max.z, 2.0f, 1e-4f);
	ExpectOutward(*limb, Vec3(0, 0, 1));

	b.Ring(Vec3(0), 1.0f, 1.5f, 24);
	b.Arc(Vec3(0), 3.0f, 0.2f, 180.0f, 270.0f, 8);
	b.Strip(Vec3(0), Vec3(5, 0, 5), 0.2f);
	// The same builder is used again after the limb, so Build must have emptied it: limb corners
	// left behind would have sideways normals and fail the check below.
	auto flat = b.Build();
	for (const Vertex &v : flat->vertices) {
		EXPECT_GT(v.normal.y, 0.99f);
	}
}

TEST(Texture, PaintingCoversShapesWithSoftEdgesAndBlendsOver) {
	Texture t(32, 32, Vec4(0, 0, 0, 1));
	// The radius of 8.5 ends at x = 16 + 8.5 = 24.5, the centre of pixel 24, so that pixel is
	// partly covered. Pixel (2, 2) is about 19 away and keeps the background.
	paint::FillCircle(t, Vec2(16), 8.5f, Vec4(1, 0, 0, 1));
	EXPECT_EQ(t.Get(16, 16), Vec4(1, 0, 0, 1));
	EXPECT_EQ(t.Get(2, 2), Vec4(0, 0, 0, 1));
	const float edge = t.Get(24, 16).x;	// the rim runs through this pixel's centre
	EXPECT_GT(edge, 0.1f);
	EXPECT_LT(edge, 0.9f);
	const uint64_t before = t.Version();
	t.Blend(0, 0, Vec4(1, 1, 1, 0.5f));
	// Half-transparent white over black gives 0.5 × 1 + 0.5 × 0 = 0.5. The corner pixel lies
	// outside the circle, so it was still black.
	EXPECT_NEAR(t.Get(0, 0).x, 0.5f, 0.01f);
	paint::FillRect(t, Vec2(0), Vec2(4), Vec4(0, 1, 0, 1));
	EXPECT_GT(t.Version(), before);
	t.Set(-1, 40, Vec4(1));	// outside: ignored
}

TEST(Texture, APaintedTextureKnowsItsSizeAndPaintsOnceOnFirstUseAsIfPaintedAtOnce) {
	int paints = 0;
	auto disc = [&paints](Texture &t) {
		++paints;
		paint::FillCircle(t, Vec2(16, 8), 6.0f, Vec4(1, 0, 0, 1));
	};
	auto later = Texture::Painted(32, 16, Vec4(0, 0, 1, 1), disc);
	EXPECT_EQ(later->Width(), 32);
	EXPECT_EQ(later->Height(), 16);
	EXPECT_FALSE(later->IsPainted());
	EXPECT_EQ(paints, 0);
	// Taken before the first paint, so the check after it can show that the deferred painting
	// leaves the version alone.
	const uint64_t version = later->Version();

	Texture now(32, 16, Vec4(0, 0, 1, 1));
	disc(now);
	// The direct call above also raised the counter. Starting again from zero leaves just the
	// deferred paints to be counted.
	paints = 0;
	// First use through the read-only view, as the renderer's upload reads it.
	const Texture &uploaded = *later;
	// Reading the pixels is what triggers the painter, so this line must come before the check
	// that the texture is painted.
	EXPECT_EQ(uploaded.Pixels(), now.Pixels());
	EXPECT_TRUE(later->IsPainted());
	EXPECT_EQ(later->Version(), version) << "its own picture is not a change to upload again";
	EXPECT_EQ(later->Get(16, 8), Vec4(1, 0, 0, 1));
	EXPECT_EQ(paints, 1);

	// Drawing into one that waits paints it first, so the drawing lands on its picture.
	auto drawnOn = Texture::Painted(32, 16, Vec4(0, 0, 1, 1), disc);
	// Pixel (0, 0) lies outside the disc and (16, 8) inside it, so the two reads below tell the
	// new drawing from the picture beneath. Were the painter to run after Set, its background
	// would wipe the white pixel.
	drawnOn->Set(0, 0, Vec4(1));
	EXPECT_EQ(drawnOn->Get(16, 8), Vec4(1, 0, 0, 1));
	EXPECT_EQ(drawnOn->Get(0, 0), Vec4(1));
	// One paint for each deferred texture; the later reads and the Set add none.
	EXPECT_EQ(paints, 2);
}

TEST(Looks, BallsShowTheirPanelColoursAndShirtsTheirNumber) {
	for (const BallPattern pattern : { BallPattern::Classic, BallPattern::Stripes, BallPattern::Halves, BallPattern::Swirl,
									   BallPattern::Stars, BallPattern::Quarters }) {
		const BallLook look{ "Test", Rgb(0xf4f4f0), Rgb(0x1d4fa8), Rgb(0xd33a2c), pattern };
		auto mesh = looks::BallMesh(look, 0.11f);
		int panels = 0;
		for (const Vertex &v : mesh->vertices) {
			EXPECT_NEAR(glm::length(v.position), 0.11f, 0.002f);
			// The comparison adds 1 for each vertex in the panel colour. The limits after the loop
			// ask for some but not all, so a ball in a single colour fails.
			panels += v.color == look.panels;
		}
		EXPECT_GT(panels, 0) << static_cast<int>(pattern);
		EXPECT_LT(panels, static_cast<int>(mesh->vertices.size())) << static_cast<int>(pattern);
	}
	const KitLook kit = TestKit(ShirtPattern::Hoops);
	auto seven = looks::ShirtTexture(kit, 7);
	auto eight = looks::ShirtTexture(kit, 8);
	// This compares pointers, so it needs the same texture object back, not an equal picture.
	EXPECT_EQ(seven, looks::ShirtTexture(kit, 7)) << "a kit and number is painted once";
	EXPECT_NE(seven->Pixels(), eight->Pixels());
	// The back number is painted in the number's colour round u = 0.25.
	int numberPixels = 0;
	for (int y = 20; y < 100; ++y) {
		for (int x = 40; x < 90; ++x) {
			numberPixels += glm::length(Vec3(seven->Get(x, y)) - Vec3(kit.number)) < 0.05f;
		}
	}
	EXPECT_GT(numberPixels, 100);
}

TEST(Arena, CourtPictureHasItsMarkingsWhereTheCourtHasThem) {
	const CourtLayout l;
	auto t = Arena::CourtTexture(l);
	EXPECT_EQ(t, Arena::CourtTexture(l)) << "a court is painted once";
	// Court point (x, z) in metres -> texel (u along z, v along x).
	auto at = [&](float x, float z) {
		// At z = 0 the column is half the width, and at z = +halfLength it equals the width, one
		// past the last texel. Points passed in must therefore stay short of the far edges.
		return Vec3(t->Get(static_cast<int>((z + l.halfLength) / (2 * l.halfLength) * t->Width()),
						   static_cast<int>((x + l.halfWidth) / (2 * l.halfWidth) * t->Height())));
	};
	auto near = [](const Vec3 &a, const Vec4 &b) { return glm::length(a - Vec3(b)) < 0.12f; };
	// Marking distances are futsal's regulation metres times this scale: 3 for the centre circle,
	// 6 for the penalty area and 10 for the second penalty mark.
	const float s = l.Scale();
	EXPECT_TRUE(near(at(0, 0), l.lines)) << "centre spot";
	EXPECT_TRUE(near(at(3.0f * s, 0.5f), l.lines)) << "halfway line";
	EXPECT_TRUE(near(at(0, 3.0f * s), l.lines)) << "centre circle";
	EXPECT_TRUE(near(at(0, l.halfLength - 6.0f * s), l.lines)) << "penalty area's straight part";
	// Negative z looks at the other half, so the markings are checked towards both ends.
	EXPECT_TRUE(near(at(0, -(l.halfLength - 10.0f * s)), l.lines)) << "second penalty mark";
	EXPECT_TRUE(near(at(2.0f, l.halfLength - 3.0f * s), l.area)) << "inside a penalty area";
	EXPECT_TRUE(near(at(l.halfWidth - 3.0f, l.halfLength - 2.0f), l.court)) << "beside the area";
	EXPECT_TRUE(near(at(10.0f, 20.0f), l.court)) << "open court";
	EXPECT_TRUE(near(at(l.halfWidth - 0.05f, 10.0f), l.lines)) << "touch line inside the court's edge";
	// Another colour scheme paints another court.
	EXPECT_NE(Arena::CourtTexture(l.WithScheme(1)), t);
}

// Short of memory, a court no scene holds goes, and the next hall paints one again.
TEST(Arena, ALowMemoryWarningLetsGoOfCourtsNoSceneHolds) {
	const CourtLayout l;
	// The returned pointer dies with this statement, so from here the weak pointer stays alive
	// only while the court cache holds the texture.
	std::weak_ptr<Texture> unheld = Arena::CourtTexture(l.WithScheme(2));
	engine::AppLife::Notify(engine::AppEvent::LowMemory);
	// The courts must be dropped before Notify returns, as nothing runs between the two lines.
	EXPECT_TRUE(unheld.expired());
	const auto again = Arena::CourtTexture(l.WithScheme(2));
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(again->Width(), 2048);
	EXPECT_EQ(again, Arena::CourtTexture(l.WithScheme(2)));
}

TEST(SpriteLibrary, NamesResolveToPicturesAndBadNamesToNothing) {
	// The library's state is shared by the whole process, so pictures kept from earlier use must
	// go first.
	SpriteLibrary::Clear();
	int painted = 0;
	SpriteLibrary::SetProvider([&painted](std::string_view name) -> std::shared_ptr<Texture> {
		// The comma raises the counter before the texture is made, so it counts just the calls
		// that yield a picture. For other names the provider returns null.
		return name == "painted" ? (++painted, Texture::Create(8, 8)) : nullptr;
	});
	ASSERT_NE(SpriteLibrary::Find("painted"), nullptr);
	EXPECT_EQ(SpriteLibrary::Find("painted"), SpriteLibrary::Find("painted"));
	EXPECT_EQ(painted, 1) << "a provider's answer is kept";
	// The provider returns null for this name, so the picture has to come from the library itself.
	EXPECT_NE(SpriteLibrary::Find("ui/joystick_base"), nullptr);
	EXPECT_EQ(SpriteLibrary::Find("no such picture"), nullptr);
	// Shapes are drawn by the UI shader, not pictures.
	EXPECT_EQ(SpriteLibrary::Find("ui/rounded"), nullptr);
	EXPECT_EQ(SpriteLibrary::ShapeOf("ui/circle"), SpriteShape::Circle);
	auto mine = Texture::Create(4, 4);
	SpriteLibrary::Register("mine", mine);
	EXPECT_EQ(SpriteLibrary::Find("mine"), mine);
	// The provider holds a reference to the local `painted`, so it must be removed before the test
	// returns or a later lookup would write to a dead variable.
	SpriteLibrary::Clear();
	EXPECT_EQ(SpriteLibrary::Find("painted"), nullptr) << "the provider goes with Clear";
}

TEST(Material, ShaderNamesSwitchBlendAndOpaqueKeepsItsAlphaForLater) {
	Material m;
	EXPECT_TRUE(m.SetShader("Transparent/Diffuse"));
	EXPECT_TRUE(m.Transparent());
	EXPECT_TRUE(m.lit);
	EXPECT_TRUE(m.SetShader("Diffuse"));
	EXPECT_FALSE(m.Transparent());
	// An unknown name is refused and leaves the previous shader in place.
	EXPECT_FALSE(m.SetShader("No/Such"));
	EXPECT_EQ(m.ShaderName(), "Diffuse");
}

TEST(DrawOrder, OpaqueFrontToBackThenTransparentBackToFront) {
	MeshBuilder b;
	b.Box(Vec3(0), Vec3(1));
	auto mesh = b.Build();
	Material opaque, glass, shadow;
	glass.blend = shadow.blend = BlendMode::Transparent;
	// The shadow is the nearest transparent call and by distance would be drawn last. Its lower
	// queue offset puts it ahead of the glass.
	shadow.queueOffset = -100;
	auto at = [](float z) { return glm::translate(Mat4(1), Vec3(0, 0, z)); };
	std::vector<DrawCall> calls = {
		{ mesh.get(), &glass, at(5) }, { mesh.get(), &opaque, at(9) }, { mesh.get(), &glass, at(20) },
		{ mesh.get(), &opaque, at(2) }, { mesh.get(), &shadow, at(1) },
	};
	// The viewer is at the origin, so each call's distance is its z. Opaque gives 2, 9; then the
	// shadow at 1; then the glass at 20, 5.
	SortForDrawing(calls, Vec3(0));
	const float expected[] = { 2, 9, 1, 20, 5 };
	for (size_t i = 0; i < calls.size(); ++i) {
		EXPECT_EQ(calls[i].model[3].z, expected[i]) << i;
	}
}

TEST(Renderers, FigureFollowsItsBonesAndGoalAndArenaBuild) {
	testkit::HeadlessEngine engine;
	FigureRenderer *figure = nullptr;
	ArenaObjects arena;
	engine.StartScene("RenderPieces", [&](Scene &s) {
		GameObject &o = s.CreateObject("Player");
		o.GetTransform().SetPosition(Vec3(3, 0, 4));
		figure = &o.AddComponent<FigureRenderer>(TestKit(ShirtPattern::Stripes), looks::BodyFor(3), 10);
		s.CreateObject("Goal").AddComponent<GoalRenderer>();
		arena = Arena::Build(s, CourtLayout().WithScheme(2));
	});
	RenderQueue queue;
	figure->Collect(queue);
	// The plain slots share a draw, the shirt's picture has its own.
	ASSERT_EQ(queue.Calls().size(), 2u);
	float top = -1.0f;
	for (const DrawCall &c : queue.Calls()) {
		const MeshBounds b = c.mesh->GetBounds();
		top = std::max(top, Vec3(c.model * Vec4(b.max, 1.0f)).y);
		// The bounds are read without the model matrix yet lie near the player's position (3, 4),
		// so the collected meshes already hold world positions.
		EXPECT_NEAR(b.Center().x, 3.0f, 0.5f);
		EXPECT_NEAR(b.Center().z, 4.0f, 0.5f);
	}
	EXPECT_NEAR(top, 1.8f, 0.12f) << "a figure stands about 1.8 tall";
	// Seen from far, the same parts on the same bones, cut coarser.
	const auto &nearParts = FigureRenderer::Parts(false), &farParts = FigureRenderer::Parts(true);
	// The loop indexes both lists together, so unequal lengths must stop the test here.
	ASSERT_EQ(nearParts.size(), farParts.size());
	size_t nearCorners = 0, farCorners = 0;
	for (size_t i = 0; i < nearParts.size(); ++i) {
		EXPECT_EQ(nearParts[i].bone, farParts[i].bone);
		EXPECT_EQ(nearParts[i].slot, farParts[i].slot);
		EXPECT_NEAR(glm::length(nearParts[i].mesh->GetBounds().Size() - farParts[i].mesh->GetBounds().Size()), 0.0f, 0.05f) << i;
		nearCorners += nearParts[i].mesh->vertices.size();
		farCorners += farParts[i].mesh->vertices.size();
	}
	// Whole-number form of "less than three quarters": far / near < 3 / 4.
	EXPECT_LT(farCorners * 4, nearCorners * 3);

	// Tinting a slot reaches every part of it, drawn together or apart (the see-through keeper).
	auto corners = [&](const Vec4 &colour) {
		RenderQueue q;
		figure->Collect(q);
		int n = 0;
		for (const DrawCall &c : q.Calls()) {
			for (const Vertex &v : c.mesh->vertices) {
				// A slot's tint may sit in the vertex colours of a shared draw or in the material
				// of a separate one. Comparing the product finds it either way.
				n += glm::length(v.color * c.material->color - colour) < 1e-3f;
			}
		}
		return std::pair(n, q.Calls().size());
	};
	const Vec4 green(0.1f, 0.9f, 0.2f, 1.0f);
	figure->SlotMaterial(FigureSlot::Socks).color = green;
	const auto [socks, together] = corners(green);
	EXPECT_GT(socks, 20);
	EXPECT_EQ(together, 2u);
	figure->SlotMaterial(FigureSlot::Socks).SetShader("Transparent/Diffuse");
	// `corners` compares alpha too, so it is set to 1, as in `green`, after the shader change. The
	// socks then leave the shared draw, making 2 + 1 = 3 draws with the same number of matching
	// corners.
	figure->SlotMaterial(FigureSlot::Socks).color.w = 1.0f;
	EXPECT_EQ(corners(green), std::pair(socks, size_t(3))) << "a see-through slot is drawn apart, all of it";
	figure->SlotMaterial(FigureSlot::Shirt).color.w = 0.4f;
	figure->SlotMaterial(FigureSlot::Shirt).SetShader("Transparent/Diffuse");
	// The kit is set last, so it has to leave the shirt's alpha of 0.4 as it was.
	figure->SetKit(TestKit(ShirtPattern::Sash));
	EXPECT_FLOAT_EQ(figure->SlotMaterial(FigureSlot::Shirt).color.w, 0.4f) << "a new kit keeps the see-through tint";

	// The boards are one draw: a picture per board, each a panel of the sponsors' picture.
	ASSERT_NE(arena.boards, nullptr);
	const MeshRenderer *boards = arena.boards->GetComponent<MeshRenderer>();
	ASSERT_NE(boards, nullptr);
	EXPECT_GE(boards->mesh->TriangleCount(), 2 * 20);
	const float panel = 1.0f / static_cast<float>(Arena::SponsorNames().size());
	std::set<int> shown;
	const Mesh &faces = *boards->mesh;
	for (size_t i = 0; i + 2 < faces.indices.size(); i += 3) {
		const float v = faces.vertices[faces.indices[i]].uv.y + faces.vertices[faces.indices[i + 1]].uv.y +
						faces.vertices[faces.indices[i + 2]].uv.y;
		// The mean of the three v values falls inside a panel, while a corner may sit on the
		// border of two. With four panels, v of 0.25, 0.25 and 0.5 average 0.33, and 0.33 / 0.25
		// rounds down to panel 1; the corner at 0.5 alone would give 2.
		shown.insert(static_cast<int>(std::floor(v / 3.0f / panel)));
	}
	EXPECT_EQ(shown.size(), Arena::SponsorNames().size()) << "every sponsor is on some board, inside its panel";
	EXPECT_EQ(Arena::SponsorPanels()->Height(), static_cast<int>(Arena::SponsorNames().size()) * 64) << "a panel per sponsor";
	// The still hall is drawn before whatever moves.
	for (const MeshRenderer *r : engine.Scene().FindAll<MeshRenderer>()) {
		// Just the direct children of the arena's root are checked, which leaves out objects
		// placed elsewhere in the scene.
		if (r->Object().GetTransform().Parent() == &arena.root->GetTransform()) {
			EXPECT_TRUE(r->material->Background()) << r->Object().Name();
		}
	}
	// Nothing here is drawn, so no picture of the figure or the hall has been painted.
	figure->Collect(queue);
	for (const DrawCall &c : queue.Calls()) {
		// Collecting again after SetKit brings the new shirt's texture into this check. Draws
		// without a texture pass.
		EXPECT_TRUE(!c.material->mainTexture || !c.material->mainTexture->IsPainted());
	}
	EXPECT_FALSE(arena.courtMaterial->mainTexture->IsPainted());
}

} // namespace
