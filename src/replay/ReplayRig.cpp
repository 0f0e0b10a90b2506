/*
 * Builds the objects a goal replay needs and wires them to the live match. BuildReplayRig creates
 * the player first, because the recorders, records and overlay controls all point back to it, then
 * the recorders, which the players and keepers are given in turn. Records follow with the ball's
 * ahead of the rest, then the cameras, the overlay and the closing flash. The replay cameras,
 * overlay and flash are left switched off: the player shows them when a replay starts, changes
 * camera or ends. The two keeper-save cameras are only handed back in the result.
 */
#include "replay/ReplayRig.h"

#include "engine/anim/Animator.h"
#include "engine/anim/HeadLook.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "match/InGameState_Script.h"
#include "engine/ui/UiScreen.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/player/Player_Script.h"
#include "match/recording/Recorder.h"
#include "match/recording/ReplayRecord.h"
#include "match/Sphere.h"
#include "replay/ReplayEffects.h"
#include "replay/ReplayPlayer.h"

#include <cmath>
#include <string>

namespace replay {

using namespace match;

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

namespace {

// Scene values of the rig (metres, degrees).
constexpr float	kRecorderDepth = 20.0f;		// along the pitch, from 2 behind the goal line
constexpr float	kRecorderBehindLine = 2.0f;
constexpr float	kRecorderHeight = 8.0f;
constexpr float	kReplayCameraFov = 45.0f;
constexpr float	kReplayCameraDepth = 5.0f;	// above the match cameras while on
// Below the replay depth, so a replay camera wins if both are on.
constexpr float	kSaveCameraDepth = 4.0f;
constexpr float	kSaveFlightRadius = 9.0f;
constexpr float	kSaveFlightHeight = 2.5f;

// Unit vector from a goal's line into the pitch.
Vec3 IntoPitch(const Vec3 &goal) {
	// The pitch is taken to lie around z = 0, so a goal at positive z faces towards negative z; a
	// goal at exactly 0 counts as the negative end.
	return Vec3(0.0f, 0.0f, goal.z > 0.0f ? -1.0f : 1.0f);
}

// Sets a recording box around one goal and ties its Recorder to the player. The goal's height is
// ignored: the box stands from 0 to 8.
Recorder &AddRecorder(Scene &scene, const std::string &name, const Vec3 &goal, float halfWidth, ReplayPlayer &player) {
	GameObject &o = scene.CreateObject(name);
	const Vec3 in = IntoPitch(goal);
	// The box is placed by its centre, 20 / 2 - 2 = 8 into the pitch. For a goal line at z = 20
	// the centre is at z = 12 and the box covers z = 2 to 22.
	o.GetTransform().SetPosition(Vec3(goal.x, kRecorderHeight * 0.5f, goal.z) + in * (kRecorderDepth * 0.5f - kRecorderBehindLine));
	// The width reaches 2 m past each touchline: a half width of 10 gives a box 24 wide.
	o.AddComponent<engine::BoxCollider>(Vec3((halfWidth + 2.0f) * 2.0f, kRecorderHeight, kRecorderDepth), Vec3(0.0f), true);
	Recorder &r = o.AddComponent<Recorder>();
	r._replay = &player;
	return r;
}

// Reuses a record the object already has, so one object is not recorded twice, and points it at
// this player in either case. The animator may be null, as it is for the ball.
ReplayRecord &RecordOf(GameObject &object, ReplayPlayer &player, engine::Animator *animator) {
	ReplayRecord *rec = object.GetComponent<ReplayRecord>();
	if (!rec) {
		rec = &object.AddComponent<ReplayRecord>();
	}
	rec->oynatici = &player;
	rec->ReplayObject = &object;
	rec->animasyon = animator;
	return *rec;
}

// Makes one replay camera, left off until SwitchCamera turns it on. The fixed lookAt is what it
// shows when there is no ball; otherwise ReplayCameraAim turns it fully to the ball each time it
// is switched on and follows from there.
GameObject &AddReplayCamera(Scene &scene, const std::string &name, const Vec3 &position, const Vec3 &lookAt,
							engine::Transform *ball) {
	GameObject &o = scene.CreateObject(name);
	o.GetTransform().SetPosition(position);
	o.GetTransform().LookAt(lookAt);
	engine::Camera &camera = o.AddComponent<engine::Camera>();
	camera.fieldOfView = kReplayCameraFov;
	camera.depth = kReplayCameraDepth;
	o.AddComponent<ReplayCameraAim>().target = ball;
	o.SetActive(false);
	return o;
}

// Three views of one goal: from above and behind the net, from the side of the area, low by the
// far post. The one behind the net stands inside the end boards (3.2 behind the line), so it looks
// down over the net onto the court instead of along the boards' backs.
std::array<GameObject *, ReplayPlayer::CAMERA_COUNT> AddReplayCameras(Scene &scene, const std::string &prefix,
																	   const Vec3 &goal, engine::Transform *ball) {
	const Vec3 in = IntoPitch(goal);
	const Vec3 mouth = goal + Vec3(0.0f, 1.2f, 0.0f);
	// The array order is the order of the passes. For a goal at z = 20 the cameras stand at z =
	// 22.8, 8 and 16. The sideways offsets are in world x and are not mirrored, so both goals are
	// seen from the same side of the pitch.
	return {
		&AddReplayCamera(scene, prefix + "0", goal - in * 2.8f + Vec3(0.0f, 7.0f, 0.0f), mouth + in * 10.0f, ball),
		&AddReplayCamera(scene, prefix + "1", goal + in * 12.0f + Vec3(17.0f, 5.0f, 0.0f), mouth + in * 4.0f, ball),
		&AddReplayCamera(scene, prefix + "2", goal + in * 4.0f + Vec3(-9.0f, 1.6f, 0.0f), mouth, ball),
	};
}

// Makes a camera in front of the goal with a path of points to fly along, points to look along and
// a look target at the middle of the mouth. Only the Camera component is switched off; the object
// and its points stay active.
KeeperSaveRig AddSaveCamera(Scene &scene, const std::string &name, const Vec3 &goal) {
	KeeperSaveRig rig;
	GameObject &o = scene.CreateObject(name);
	rig.object = &o;
	const Vec3 in = IntoPitch(goal);
	o.GetTransform().SetPosition(goal + in * kSaveFlightRadius + Vec3(0.0f, kSaveFlightHeight, 0.0f));
	o.GetTransform().LookAt(goal);
	engine::Camera &camera = o.AddComponent<engine::Camera>();
	camera.depth = kSaveCameraDepth;
	camera.SetEnabled(false);
	// An arc in front of the goal from one side of the area to the other.
	constexpr float kArc[] = { -60.0f, -20.0f, 20.0f, 60.0f };
	for (size_t i = 0; i < std::size(kArc); ++i) {
		// The angle is measured from the line straight out of the goal. At 60 degrees a point is
		// 4.5 in front of the line and 7.8 to the side; at 20 degrees it is 8.5 in front and 3.1
		// to the side.
		const float a = kArc[i] * engine::math::kDeg2Rad;
		GameObject &p = scene.CreateObject(name + "_Move" + std::to_string(i), &o);
		p.GetTransform().SetPosition(goal + in * (std::cos(a) * kSaveFlightRadius) +
									 Vec3(std::sin(a) * kSaveFlightRadius, kSaveFlightHeight, 0.0f));
		rig.movePath.push_back(&p.GetTransform());
	}
	for (float x : { -2.5f, 2.5f }) {
		GameObject &p = scene.CreateObject(name + "_Look" + std::to_string(rig.lookPath.size()), &o);
		p.GetTransform().SetPosition(goal + Vec3(x, 1.0f, 0.0f));
		rig.lookPath.push_back(&p.GetTransform());
	}
	GameObject &target = scene.CreateObject(name + "_LookTarget", &o);
	target.GetTransform().SetPosition(goal + Vec3(0.0f, 1.0f, 0.0f));
	rig.lookTarget = &target.GetTransform();
	return rig;
}

// A rounded plate with a bold caption: the overlay's controls read over any replay picture.
// They stand along the bottom edge, `x` from its middle, whatever the screen's shape.
engine::Button &OverlayButton(GameObject &root, std::string name, float x, const Vec2 &size,
							  std::string key, const engine::Vec4 &plate, const engine::Vec4 &ink) {
	engine::Button &button = engine::UiFactory::CreateButton(root, std::move(name), Vec2(0.0f), size, "", "ui/rounded");
	// Half the height is taken off 60 so that plates of different heights line up on their
	// middles: a 70-high plate is pinned at 25 and a 64-high one at 28.
	engine::UiScreen::Pin(button.Object(), engine::Place::Bottom, Vec2(x, 60.0f - size.y * 0.5f), size);
	button.Object().GetComponent<engine::Image>()->color = plate;
	// CreateButton has to supply both the Image and a Label below it, since neither lookup is
	// tested.
	engine::Label &label = *button.Object().GetComponentInChildren<engine::Label>();
	label.SetKey(std::move(key));
	label.color = ink;
	label.bold = true;
	label.wrap = false;
	return button;
}

// Builds the controls shown over a replay. The handlers hold the player by reference, so it must
// live as long as the overlay does.
GameObject &AddOverlay(Scene &scene, ReplayPlayer &player) {
	engine::Canvas &canvas = engine::UiFactory::CreateCanvas(scene, "ReplayOverlay", 10);
	GameObject &root = canvas.Object();
	const engine::Vec4 plate(0.05f, 0.07f, 0.12f, 0.8f);
	const engine::Vec4 white(1.0f);
	engine::Image &titlePlate = engine::UiFactory::CreateImage(root, "ReplayTitlePlate", Vec2(0.0f), Vec2(260.0f, 64.0f), "ui/pill", plate);
	titlePlate.raycastTarget = false;
	// Plate and title differ by 4 in height, so their offsets differ by 2 to keep them centred on
	// each other: 23 + 32 and 25 + 30 both give 55.
	engine::UiScreen::Pin(titlePlate.Object(), engine::Place::Top, Vec2(0.0f, -23.0f), Vec2(260.0f, 64.0f));
	engine::Label &title = engine::UiFactory::CreateLabel(root, "ReplayTitle", Vec2(0.0f), Vec2(240.0f, 60.0f), "", 40.0f);
	engine::UiScreen::Pin(title.Object(), engine::Place::Top, Vec2(0.0f, -25.0f), Vec2(240.0f, 60.0f));
	title.SetKey("replay.title");
	title.bold = true;
	title.color = engine::Vec4(1.0f, 0.84f, 0.2f, 1.0f);
	// SKIP stands out: it is what most players want.
	engine::Button &skip = OverlayButton(root, "SkipReplay", 530.0f, Vec2(190.0f, 70.0f), "replay.skip",
										 engine::Vec4(1.0f, 0.8f, 0.15f, 0.95f), engine::Vec4(0.08f, 0.08f, 0.1f, 1.0f));
	skip.onClick.Subscribe([&player] { player.SkipReplay(); });
	// Holding a frame, going on (the Exit mode plays on like PLAY) and starting the pass again.
	engine::Button &pause = OverlayButton(root, "PauseReplay", -230.0f, Vec2(160.0f, 64.0f), "replay.pause", plate, white);
	pause.onClick.Subscribe([&player] { player.Pause(); });
	engine::Button &play = OverlayButton(root, "PlayReplay", -50.0f, Vec2(160.0f, 64.0f), "replay.play", plate, white);
	play.onClick.Subscribe([&player] { player.Exit(); });
	engine::Button &again = OverlayButton(root, "RestartReplay", 130.0f, Vec2(160.0f, 64.0f), "replay.replay", plate, white);
	again.onClick.Subscribe([&player] { player.Replay(); });
	// Keys and pads work it too: the focus starts on SKIP, and the back key skips as well.
	engine::FocusScope &keys = root.AddComponent<engine::FocusScope>();
	keys.firstSelected = &skip;
	// SkipReplay returns at once when no replay is playing, so the back key and the SKIP button
	// may both fire without ending the replay twice.
	keys.onBack.Subscribe([&player] { player.SkipReplay(); });
	root.SetActive(false);
	return root;
}

GameObject &AddScreenTransition(Scene &scene) {
	// One above the overlay's 10, so the flash covers the controls too.
	engine::Canvas &canvas = engine::UiFactory::CreateCanvas(scene, "ReplayTransition", 11);
	GameObject &panel = engine::UiFactory::CreatePanel(canvas.Object(), "Flash", engine::Vec4(1.0f));
	// The flash sits on the canvas object, not on the panel, because it switches its own object
	// off when done and the whole canvas has to go. Its picture is on the panel, so it is set by
	// hand.
	ScreenFlash &flash = canvas.Object().AddComponent<ScreenFlash>();
	flash.image = panel.GetComponent<engine::Image>();
	canvas.Object().SetActive(false);
	return canvas.Object();
}

// An animator already set on the component wins; the object's own is the fallback and may be null.
engine::Animator *AnimatorOf(engine::Animator *set, GameObject &object) {
	return set ? set : object.GetComponent<engine::Animator>();
}

} // namespace

ReplayRig BuildReplayRig(Scene &scene, const ReplayRigRefs &refs) {
	ReplayRig rig;
	GameObject &playerObject = scene.CreateObject("ReplayPlayer");
	ReplayPlayer &player = playerObject.AddComponent<ReplayPlayer>();
	rig.player = &player;

	rig.userGoalRecorder = &AddRecorder(scene, "ReplayRecorder_User", refs.userGoal, refs.pitchHalfWidth, player);
	rig.computerGoalRecorder = &AddRecorder(scene, "ReplayRecorder_Oponent", refs.computerGoal, refs.pitchHalfWidth, player);
	player.recorder1 = rig.userGoalRecorder;
	player.recorder2 = rig.computerGoalRecorder;

	// The ball's record registers first: it paces every pass.
	engine::Transform *ballTransform = nullptr;
	// Without a ball the first player's record comes first and paces the passes, and the replay
	// cameras keep their fixed aim.
	if (refs.ball) {
		RecordOf(refs.ball->Object(), player, nullptr);
		ballTransform = &refs.ball->GetTransform();
	}
	for (Player_Script *p : refs.players) {
		if (!p) {
			continue;
		}
		p->replayRecord = &RecordOf(p->Object(), player, AnimatorOf(p->thisAnimator, p->Object()));
		p->recorder1 = rig.userGoalRecorder;
		p->recorder2 = rig.computerGoalRecorder;
		player.Players.push_back(p);
		// Head look is optional; those found are switched off with their capsules during a replay.
		if (engine::HeadLook *look = p->Object().GetComponent<engine::HeadLook>()) {
			player.HeadLooks.push_back(look);
		}
	}
	for (GoalKeeper_Script *k : { refs.userKeeper, refs.computerKeeper }) {
		if (!k) {
			continue;
		}
		k->replayRecord = &RecordOf(k->Object(), player, AnimatorOf(k->thisAnimator, k->Object()));
		k->recorder1 = rig.userGoalRecorder;
		k->recorder2 = rig.computerGoalRecorder;
	}

	player.inGameState = refs.inGame;
	// The link runs both ways: the player reads the match state to hold recording after a goal and
	// sets KICK_OFF at the end.
	if (refs.inGame) {
		refs.inGame->replay = &player;
	}
	player.Ball = refs.ball;
	// A missing keeper stays in the array as null, which the player skips when it freezes the
	// match.
	player.GoalKeepers = { refs.userKeeper, refs.computerKeeper };
	// The sets cross over: the user's team scores in the computer's goal, so O_Camera stands there
	// and P_Camera at the user's.
	player.O_Camera = AddReplayCameras(scene, "ReplayCamera_O", refs.computerGoal, ballTransform);
	player.P_Camera = AddReplayCameras(scene, "ReplayCamera_P", refs.userGoal, ballTransform);
	player.ControlButtons = refs.controlButtons;
	player.mainCamera = refs.mainCamera;
	player.GameUI = refs.gameUI;

	rig.overlay = &AddOverlay(scene, player);
	rig.screenTransition = &AddScreenTransition(scene);
	// Freezing the match shows these objects and unfreezing hides them, so the overlay needs no
	// other switch.
	player.ActivateObjects = { rig.overlay };
	player.ScreenTransation = rig.screenTransition;

	rig.userGoalSaveCamera = AddSaveCamera(scene, "GoalKeeperCamera_User", refs.userGoal);
	rig.computerGoalSaveCamera = AddSaveCamera(scene, "GoalKeeperCamera_Oponent", refs.computerGoal);
	return rig;
}

} // namespace replay
