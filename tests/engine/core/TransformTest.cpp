// Transform frames: axes, hierarchy, look-at and Euler angles as game code uses them.

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

using namespace engine;

namespace {

// Compares each axis separately, so a failure names the component that is off.
void ExpectNear(const Vec3 &a, const Vec3 &b, float eps = 1e-4f) {
	EXPECT_NEAR(a.x, b.x, eps);
	EXPECT_NEAR(a.y, b.y, eps);
	EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
	testkit::HeadlessEngine engine;
	GameObject *parent = nullptr, *child = nullptr;
	// No frame is stepped: transforms give their world pose as soon as the objects exist.
	void SetUp() override {
		engine.StartScene("t", [this](Scene &s) {
			parent = &s.CreateObject("parent");
			child = &s.CreateObject("child", parent);
		});
	}
};

TEST_F(TransformTest, YawTurnsForwardTowardsRight) {
	Transform &t = parent->GetTransform();
	ExpectNear(t.Forward(), Vec3(0, 0, 1));
	ExpectNear(t.Right(), Vec3(1, 0, 0));
	// A quarter turn about the y axis carries forward from +z to +x, and right from +x to -z.
	t.SetEulerAngles(Vec3(0, 90, 0));
	ExpectNear(t.Forward(), Vec3(1, 0, 0));
	ExpectNear(t.Right(), Vec3(0, 0, -1));
	t.SetEulerAngles(Vec3(30, 0, 0));	// positive pitch looks down
	EXPECT_LT(t.Forward().y, 0.0f);
}

TEST_F(TransformTest, ChildFollowsParentAndConvertsPoints) {
	Transform &p = parent->GetTransform();
	Transform &c = child->GetTransform();
	p.SetPosition(Vec3(10, 0, 0));
	p.SetEulerAngles(Vec3(0, 90, 0));
	p.SetLocalScale(Vec3(2.0f));
	c.SetLocalPosition(Vec3(0, 0, 1));
	// Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the yaw
	// turns it to (2, 0, 0), and the parent's place makes it (12, 0, 0).
	ExpectNear(c.Position(), Vec3(12, 0, 0));
	ExpectNear(p.InverseTransformPoint(Vec3(12, 0, 0)), Vec3(0, 0, 1));
	c.SetParent(nullptr);	// keeps its world pose
	ExpectNear(c.Position(), Vec3(12, 0, 0));
	// With no parent left, the scale of 2 has to be the child's own now.
	ExpectNear(c.LossyScale(), Vec3(2.0f));
}

// The physics world skips transforms whose stamp it has seen; a stamp that stays put while the
// world pose moved would leave a body behind.
TEST_F(TransformTest, ChangeStampMovesWithEveryChangeAboveAndOnlyThen) {
	Transform &p = parent->GetTransform();
	Transform &c = child->GetTransform();
	GameObject &other = engine.Scene().CreateObject("other");
	// The order matters: the changes to the old parent come before the child is moved under the
	// other object, and the last entry moves that new parent.
	const std::function<void()> changes[] = {
		[&] { c.SetLocalPosition(Vec3(1, 0, 0)); },
		[&] { c.SetRotation(math::Euler(Vec3(0, 30, 0))); },
		[&] { p.SetPosition(Vec3(0, 2, 0)); },
		[&] { p.Rotate(Vec3(0, 1, 0), 10.0f); },
		[&] { p.SetLocalScale(Vec3(3.0f)); },
		[&] { c.SetParent(&other.GetTransform()); },
		[&] { other.GetTransform().Translate(Vec3(0, 0, 1)); },
	};
	for (size_t i = 0; i < std::size(changes); ++i) {
		const uint64_t before = c.ChangeStamp();
		EXPECT_EQ(c.ChangeStamp(), before) << "reading changes nothing";
		changes[i]();
		// The stamp must grow even when only an ancestor was changed and the child itself was not
		// touched.
		EXPECT_GT(c.ChangeStamp(), before) << "change " << i;
	}
	const uint64_t settled = c.ChangeStamp();
	p.SetPosition(Vec3(5, 5, 5));	// no longer above the child
	EXPECT_EQ(c.ChangeStamp(), settled);
}

TEST_F(TransformTest, LookAtAndEulerRoundTrip) {
	Transform &t = parent->GetTransform();
	t.SetPosition(Vec3(1, 2, 3));
	// Only z differs between the position and the target, so the direction is exactly +z; the
	// second target differs only in x, by -5.
	t.LookAt(Vec3(1, 2, 10));
	ExpectNear(t.Forward(), Vec3(0, 0, 1));
	t.LookAt(Vec3(-4, 2, 3));
	ExpectNear(t.Forward(), Vec3(-1, 0, 0));
	for (const Vec3 e : { Vec3(10, 20, 30), Vec3(350, 100, 5), Vec3(0, 270, 0) }) {
		const Quat q = math::Euler(e);
		const Quat back = math::Euler(math::ToEuler(q));
		// Different Euler angles can describe one rotation, so quaternions are compared. q and -q
		// are the same rotation, hence the absolute value: a dot product of 1 or -1 is a match.
		EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-4f);
	}
}

TEST_F(TransformTest, CameraRayThroughScreenCentreFollowsForward) {
	// Fixes the screen size the pixel checks depend on: its centre is (640, 360).
	Screen::Set(1280, 720);
	Camera &cam = parent->AddComponent<Camera>();
	parent->GetTransform().SetPosition(Vec3(0, 5, -10));
	parent->GetTransform().LookAt(Vec3(0, 0, 0));
	const Ray ray = cam.ScreenPointToRay(Vec2(640, 360));
	ExpectNear(ray.direction, parent->GetTransform().Forward());
	// A point to the camera's right lands right of the centre on screen.
	const Vec3 right = cam.WorldToScreenPoint(Vec3(3, 0, 0));
	EXPECT_GT(right.x, 640.0f);
	// The origin is the point the camera looks at, so it must land in the middle of the screen,
	// within half a pixel.
	const Vec3 centre = cam.WorldToScreenPoint(Vec3(0, 0, 0));
	EXPECT_NEAR(centre.x, 640.0f, 0.5f);
	EXPECT_NEAR(centre.y, 360.0f, 0.5f);
}

} // namespace
