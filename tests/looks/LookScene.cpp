/*
 * Fills the given scene with a fixed match moment: arena, two goals, nine figures, ball, camera
 * and a HUD. Positions, kits and numbers are constants, so only the environment variable that
 * picks the camera view changes the result. Build returns the shirt and court colours taken from
 * the same kits and layout it placed, so a caller's expected colours follow any change made here.
 */
#include "LookScene.h"

#include <cstdlib>

#include "engine/anim/FigureRig.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFactory.h"
#include "looks/AnimationSets.h"
#include "looks/Arena.h"
#include "looks/BallRenderer.h"
#include "looks/FigureRenderer.h"
#include "looks/GoalRenderer.h"
#include "looks/LookPainters.h"

namespace lookscene {

using namespace engine;
using namespace looks;

namespace {

void Figure(Scene &scene, const char *name, const Vec3 &at, float yaw, const KitLook &kit, int number, FigureKind kind) {
	GameObject &o = scene.CreateObject(name);
	o.GetTransform().SetPosition(at);
	o.GetTransform().SetEulerAngles(Vec3(0, yaw, 0));
	FigureRig::Create(o, GetAnimationSet(kind));
	// The shirt number also selects the body, so home 7 and away 7 ask BodyFor for the same one.
	o.AddComponent<FigureRenderer>(kit, looks::BodyFor(number), number);
	o.AddComponent<BlobShadow>().radius = 0.55f;
}

// Kits of the test's own: a red team, a yellow and blue one, a referee in black.
KitLook TestKit(uint32_t shirt, uint32_t second, ShirtPattern pattern, uint32_t shorts, uint32_t number) {
	// Socks take the shirt colour, and fields not set here keep KitLook's defaults.
	KitLook k;
	k.shirt = Rgb(shirt);
	k.shirtSecond = Rgb(second);
	k.pattern = pattern;
	k.shorts = Rgb(shorts);
	k.socks = Rgb(shirt);
	k.number = Rgb(number);
	return k;
}

} // namespace

Colours Build(Scene &scene) {
	const CourtLayout layout;
	Arena::Build(scene, layout);
	for (float sign : { -1.0f, 1.0f }) {
		GameObject &goal = scene.CreateObject(sign > 0 ? "Goal_Oponent" : "Goal_User");
		// Sign -1 puts Goal_User at z = -halfLength and +1 puts Goal_Oponent at the other end; the
		// renderer gets the same sign.
		goal.GetTransform().SetPosition(Vec3(0, 0, sign * layout.halfLength));
		goal.AddComponent<GoalRenderer>(7.3f, 2.4f, 1.2f, sign);
	}
	const KitLook home = TestKit(0xd22f27, 0xf4f4f0, ShirtPattern::Plain, 0xf4f4f0, 0xf4f4f0);
	const KitLook away = TestKit(0xffd500, 0x005bbb, ShirtPattern::Plain, 0x005bbb, 0x005bbb);
	const float xs[] = { -8.0f, 4.0f, -3.0f, 9.0f };
	const float zs[] = { -12.0f, -6.0f, -2.0f, -9.0f };
	for (int i = 0; i < 4; ++i) {
		Figure(scene, "Home", Vec3(xs[i], 0, zs[i]), 0.0f, home, 4 + i, FigureKind::OutfieldPlayer);
		// Away players are home spots mirrored through the centre and pulled in: home (-8, -12)
		// gives away (6.4, 10.8), turned 180 degrees to face back.
		Figure(scene, "Away", Vec3(-xs[i] * 0.8f, 0, -zs[i] * 0.9f), 180.0f, away, 7 + i, FigureKind::OutfieldPlayer);
	}
	Figure(scene, "Referee", Vec3(2.0f, 0, 3.0f), 90.0f, TestKit(0x1a1b1f, 0x3a3c44, ShirtPattern::Plain, 0x1a1b1f, 0xf4f4f0), 0, FigureKind::Referee);

	GameObject &ball = scene.CreateObject("Ball");
	// The height equals the 0.11 given to BallRenderer; change both together.
	ball.GetTransform().SetPosition(Vec3(1.0f, 0.11f, -3.0f));
	ball.AddComponent<BallRenderer>(BallLook{}, 0.11f);
	ball.AddComponent<BlobShadow>().radius = 0.16f;

	GameObject &cam = scene.CreateObject("MainCamera");
	// FUTSAL_LOOK_CLOSE=1 (a close view) or 2 (a portrait) to look at details by hand.
	const char *closeEnv = std::getenv("FUTSAL_LOOK_CLOSE");
	// Unset or empty means the wide view, while any other text, even "0", means close. The null
	// test must come first, and portrait relies on it before reading the first character.
	const bool close = closeEnv && *closeEnv;
	cam.SetTag("MainCamera");
	const bool portrait = close && closeEnv[0] == '2';
	if (portrait) {
		// Aimed at the first home player, who stands at (-8, -12) facing +z, from 2.4 in front of
		// him; moving that player means moving this camera.
		cam.GetTransform().SetPosition(Vec3(-7.2f, 1.4f, -9.6f));
		cam.GetTransform().LookAt(Vec3(-8.0f, 1.0f, -12.0f));
	} else {
		cam.GetTransform().SetPosition(close ? Vec3(6.0f, 2.2f, -1.0f) : Vec3(25.0f, 10.0f, -3.0f));
		cam.GetTransform().LookAt(close ? Vec3(0.0f, 1.0f, -4.0f) : Vec3(0.0f, 0.0f, -3.0f));
	}
	cam.AddComponent<Camera>();

	Canvas &canvas = UiFactory::CreateCanvas(scene, "HUD");
	GameObject &root = canvas.Object();
	UiFactory::CreateImage(root, "ScoreBack", Vec2(0, 320), Vec2(300, 56), "ui/rounded", Vec4(0.05f, 0.07f, 0.12f, 0.8f));
	UiFactory::CreateLabel(root, "Score", Vec2(0, 320), Vec2(300, 56), "HOME 1 - 0 AWAY", 30.0f).bold = true;
	UiFactory::CreateJoystick(root, "Joystick", Vec2(-470, -190), 220.0f);
	UiFactory::CreateVirtualButton(root, "Pass", "pass", Vec2(360, -240), 130.0f, "ui/button_pass");
	UiFactory::CreateVirtualButton(root, "Shoot", "shoot", Vec2(510, -150), 130.0f, "ui/button_shoot");
	return Colours{ home.shirt, away.shirt, layout.court };
}

} // namespace lookscene
