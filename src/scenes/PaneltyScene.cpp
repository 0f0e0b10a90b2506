/*
 * Builds the penalty shoot-out scene in code: hall, goal, ball, keeper, taker, cameras, screens
 * and the components that run the kicks. BuildPanelty calls the part builders in turn, and each
 * records what later ones need in one Built record, so a builder may read only fields an earlier
 * one has filled. Links that would need both ends at once are joined afterwards, by WireBall for
 * the ball and by BuildFlow for the game flow and its screens. The goal line lies at z = 0, the
 * net behind it at positive z and the court at negative z. Difficulty and kits are read once,
 * while building.
 */
#include "scenes/PaneltyScene.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "sound/Sound_Manager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FigureRig.h"
#include "engine/anim/KeyframeCurve.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/KeepScreenAwake.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "looks/FigureRenderer.h"
#include "looks/GoalRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VirtualControls.h"
#include "looks/TeamTable.h"
#include "flow/Tutorial.h"
#include "penalty/CameraManager.h"
#include "penalty/Effects.h"
#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/ShootAI.h"
#include "penalty/SlowMotion.h"
#include "penalty/Switches.h"
#include "penalty/TurnReset.h"
#include "penalty/keeper/BallTarget.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/keeper/GoalKeeperClone.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"
#include "penalty/keeper/GoalKeeperLevel.h"
#include "penalty/sound/SoundManager.h"
#include "looks/AnimationSets.h"
#include "looks/MatchLooks.h"
#include "scenes/penalty/PenaltyLooks.h"

#include <functional>
#include <string>

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::UiFactory;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace spot;
namespace looks_p = penalty_looks;

namespace {

// The match's hall, whose +z goal line (z = 48) stands at this scene's goal line.
constexpr float			kHallHalfWidth = 26.0f;
// Also the distance BuildHall shifts the hall by: its goal line at z = 48 has to land on this
// scene's goal line at z = 0.
constexpr float			kHallHalfLength = 48.0f;
constexpr float			kFigureShadowRadius = 0.55f;
constexpr float			kBallShadowRadius = 0.16f;
// About the weight of a real football in kilograms, unlike the match's ball of 8, whose weight is
// matched to scripted forces. Speeds tuned for one ball do not carry over to the other.
constexpr float			kBallMass = 0.43f;
constexpr float			kBallControlLimit = 4.0f;
// Turns read well: half a second of the reset's picture before the other side takes over.
constexpr float			kSwitchTime = 0.5f;

// The fourth number is opacity: the panels let a little of the scene through, the bars behind the
// score and the hints rather more.
constexpr Vec4			kPanelColour(0.03f, 0.06f, 0.12f, 0.84f);
constexpr Vec4			kBarColour(0.0f, 0.0f, 0.0f, 0.55f);
constexpr Vec4			kWinColour(0.35f, 0.9f, 0.4f, 1.0f);
constexpr Vec4			kFailColour(0.95f, 0.35f, 0.3f, 1.0f);
constexpr Vec4			kGoldColour(1.0f, 0.84f, 0.2f, 1.0f);
constexpr Vec2			kButtonSize(300.0f, 70.0f);

// Scratch record of one build. The pointers own nothing: the objects belong to the scene, and the
// record goes away when BuildPanelty returns. A field stays null until its builder has run, and
// most later builders use the fields without testing them, so the call order there guards against
// null.
struct Built {
	GameObject *		ball = nullptr;
	penalty::ShootAI *		shoot = nullptr;
	GameObject *		front = nullptr;
	GameObject *		back = nullptr;
	GameObject *		goal = nullptr;
	GameObject *		poleLeft = nullptr;
	GameObject *		poleRight = nullptr;
	GameObject *		keeper = nullptr;
	GameObject *		taker = nullptr;
	GameObject *		target = nullptr;
	penalty::PaneltyGamePlay *flow = nullptr;
	looks::KitLook		userKit;
	looks::KitLook		opponentKit;
	int					userTeam = 0;
	int					opponentTeam = 1;
};

// The position is set after the object has been attached to its parent. The children made this way
// hang either from an object at the origin or at the parent's own position.
GameObject &Make(Scene &scene, std::string name, const Vec3 &position, GameObject *parent = nullptr) {
	GameObject &o = scene.CreateObject(std::move(name), parent);
	o.GetTransform().SetPosition(position);
	return o;
}

// A box without a Rigidbody, so it stays where it is put and only stops or bounces what hits it.
// The position is the box's centre, so a box standing on the ground needs half its height as y. An
// empty tag leaves the object's tag untouched.
GameObject &Solid(Scene &scene, std::string name, const Vec3 &center, const Vec3 &size, float bounce, std::string tag = {}) {
	GameObject &o = Make(scene, std::move(name), center);
	o.AddComponent<engine::BoxCollider>(size).SetMaterial(engine::PhysicsMaterial{ 0.6f, bounce });
	if (!tag.empty()) {
		o.SetTag(std::move(tag));
	}
	return o;
}

// The stored teams, made safe once here so every reader of the store sees the same pair.
void ChooseTeams(Built &b) {
	namespace keys = career::keys;
	// A missing key reads as 0, and the value then goes through SafeUserTeam. The opponent is
	// settled second because its check takes the user's team into account.
	b.userTeam = penalty::PaneltyGamePlay::SafeUserTeam(engine::SettingsStore::GetInt(keys::flag_player_no, 0));
	const int stored = engine::SettingsStore::GetInt(keys::flag_oplayer_no, 0);
	b.opponentTeam = penalty::PaneltyGamePlay::SafeOpponentTeam(stored, b.userTeam);
	// Written back when the check changed the number, and also when the key does not exist yet.
	// Without the second test a first run that settles on team 0 would look unchanged, since a
	// missing key reads as 0 too, and the key would stay absent.
	if (b.opponentTeam != stored || !engine::SettingsStore::HasKey(keys::flag_oplayer_no)) {
		engine::SettingsStore::SetInt(keys::flag_oplayer_no, b.opponentTeam);
	}
	// The user's kit comes first because the opponent's is chosen with it as an input.
	b.userKit = looks::SelectableKit(career::GameValues::PlayerUniform);
	b.opponentKit = looks::OpponentKit(b.opponentTeam, b.userKit);
}

// ---- the hall and the goal ----

void BuildHall(Scene &scene) {
	// One metre thick with its centre at y = -0.5, so the surface lies exactly at y = 0, the
	// height everything else is placed from. Along z it runs from -110 to 15, past both end walls.
	Solid(scene, "Pitch", Vec3(0.0f, -0.5f, -47.5f), Vec3(80.0f, 1.0f, 125.0f), 0.0f);
	looks::DressHall(scene, kHallHalfWidth, kHallHalfLength, kGoalHalfWidth);
	// DressHall lays the hall out around its own middle. Moving the arena by -48 brings its goal
	// line from z = 48 to z = 0 and the far one from -48 to -96. If no object is named "Arena",
	// nothing is moved.
	if (GameObject *arena = scene.Find("Arena")) {
		arena->GetTransform().SetPosition(Vec3(0.0f, 0.0f, -kHallHalfLength));
	}
	// The boards and walls that stop a wild ball.
	Solid(scene, "Wall_Back", Vec3(0.0f, 5.0f, 9.0f), Vec3(68.0f, 10.0f, 1.0f), 0.4f, "Wall");
	// The four walls close the court without gaps: the side walls run from z = -104.5 to 9.5, the
	// outer faces of the end walls, and the end walls reach x = +-34, past the side walls at +-30.
	// All stand from y = 0 to 10.
	Solid(scene, "Wall_Front", Vec3(0.0f, 5.0f, -104.0f), Vec3(68.0f, 10.0f, 1.0f), 0.4f, "Wall");
	Solid(scene, "Wall_Left", Vec3(-30.0f, 5.0f, -47.5f), Vec3(1.0f, 10.0f, 114.0f), 0.4f, "Wall");
	Solid(scene, "Wall_Right", Vec3(30.0f, 5.0f, -47.5f), Vec3(1.0f, 10.0f, 114.0f), 0.4f, "Wall");
}

void BuildGoal(Scene &scene, Built &b) {
	GameObject &frame = Make(scene, "Goal", Vec3(0.0f));
	looks::DressGoal(frame, 2 * kGoalHalfWidth, kGoalHeight, kGoalDepth, 1.0f);
	b.goal = &frame;
	// Makes one bar of the frame and labels it with the area it stands for. The label travels with
	// the object, so whoever handles a hit can ask the bar itself which one it was.
	auto pole = [&](const char *name, const Vec3 &at, const Vec3 &size, penalty::Area area) -> GameObject & {
		// The frame ends the steered flight as a body or the net does.
		GameObject &o = Solid(scene, name, at, size, 0.5f, "Obstacle");
		o.AddComponent<penalty::Pole>()._myPole = area;
		return o;
	};
	// Each post is 0.1 thick and its centre is 0.05 outside the mouth, so the inner face lies
	// exactly on the mouth's edge and the opening keeps its full width. The same 0.05 lifts the
	// crossbar, whose underside is then at kGoalHeight. Its extra 0.2 of length covers the tops of
	// both posts.
	b.poleLeft = &pole("Post_Left", Vec3(-kGoalHalfWidth - 0.05f, kGoalHeight / 2, 0.0f), Vec3(0.1f, kGoalHeight, 0.1f), penalty::Area::CornerLeft);
	b.poleRight = &pole("Post_Right", Vec3(kGoalHalfWidth + 0.05f, kGoalHeight / 2, 0.0f), Vec3(0.1f, kGoalHeight, 0.1f), penalty::Area::CornerRight);
	// Only the side posts are kept in the record, since the judge and the keeper take those two.
	// The crossbar is known by its Pole component alone.
	pole("Crossbar", Vec3(0.0f, kGoalHeight + 0.05f, 0.0f), Vec3(2 * kGoalHalfWidth + 0.2f, 0.1f, 0.1f), penalty::Area::Top);
	// The net is four boxes with almost no bounce, against 0.5 for the frame, so a ball that goes
	// in loses its pace instead of springing back out. The front face of the back box lies at
	// kGoalDepth, which is also where the judge's back point stands.
	Solid(scene, "Net_Back", Vec3(0.0f, kGoalHeight / 2, kGoalDepth + 0.05f), Vec3(2 * kGoalHalfWidth + 0.2f, kGoalHeight, 0.1f), 0.05f, "Net");
	Solid(scene, "Net_Left", Vec3(-kGoalHalfWidth - 0.1f, kGoalHeight / 2, kGoalDepth / 2), Vec3(0.1f, kGoalHeight, kGoalDepth), 0.05f, "Net");
	Solid(scene, "Net_Right", Vec3(kGoalHalfWidth + 0.1f, kGoalHeight / 2, kGoalDepth / 2), Vec3(0.1f, kGoalHeight, kGoalDepth), 0.05f, "Net");
	Solid(scene, "Net_Top", Vec3(0.0f, kGoalHeight + 0.1f, kGoalDepth / 2), Vec3(2 * kGoalHalfWidth + 0.2f, 0.1f, kGoalDepth), 0.05f, "Net");
}

// The judge's frame points, zones, highlights and marker.
penalty::GoalDetermine &BuildJudge(Scene &scene, GameObject &host, Built &b) {
	// The judge sits on the same object as the game flow and needs the posts from BuildGoal. Its
	// five points mark the inside of the mouth: left, right, top, ground and the depth of the net.
	auto &judge = host.AddComponent<penalty::GoalDetermine>();
	judge._pointLeft = &Make(scene, "PointLeft", Vec3(-kGoalHalfWidth, 0.0f, 0.0f));
	judge._pointRight = &Make(scene, "PointRight", Vec3(kGoalHalfWidth, 0.0f, 0.0f));
	judge._pointUp = &Make(scene, "PointUp", Vec3(0.0f, kGoalHeight, 0.0f));
	judge._pointDown = &Make(scene, "PointDown", Vec3(0.0f));
	judge._pointBack = &Make(scene, "PointBack", Vec3(0.0f, 0.0f, kGoalDepth));
	judge._poleLeft = b.poleLeft;
	judge._poleRight = b.poleRight;
	// The high-value zones: the two top corners, the band under the bar, and both sides low.
	const float side = kGoalHalfWidth - 1.2f;
	// The corners are 1.2 wide and 1.0 high. With the side strips below them and a band 0.6 high
	// between them they frame the mouth, meeting only at their edges, so a ball's centre inside
	// one is not inside another. The low middle belongs to no zone.
	const float high = kGoalHeight - 1.0f;
	// The zones reach 0.2 in front of the line and 0.2 past the net's depth, so a ball counts
	// while it is crossing and also once it rests against the net.
	const float z0 = -0.2f, z1 = kGoalDepth + 0.2f;
	judge._areaCornerLeft = { Vec3(-kGoalHalfWidth, high, z0), Vec3(-side, kGoalHeight, z1) };
	judge._areaCornerRight = { Vec3(side, high, z0), Vec3(kGoalHalfWidth, kGoalHeight, z1) };
	judge._areaTop = { Vec3(-side, kGoalHeight - 0.6f, z0), Vec3(side, kGoalHeight, z1) };
	judge._areaLeft = { Vec3(-kGoalHalfWidth, 0.0f, z0), Vec3(-side, high, z1) };
	judge._areaRight = { Vec3(side, 0.0f, z0), Vec3(kGoalHalfWidth, high, z1) };
	// Top and sides fade together; the corners glow on until the flash ends.
	auto fading = looks_p::ZoneMaterial(Vec4(1.0f, 0.84f, 0.2f, 0.0f));
	// Separate materials, though they start out alike: overlays that hold the same one change
	// together, so fading the top and sides must not touch the corners. Both begin with opacity 0.
	auto steady = looks_p::ZoneMaterial(Vec4(1.0f, 0.84f, 0.2f, 0.0f));
	// Lays a flat picture over a zone, taking its width and height from the zone's own box so the
	// two cannot drift apart. It is placed at z = 0.06, just behind the line, and stays switched
	// off until it is needed. The judge receives the renderer, not the object.
	auto overlay = [&](const char *name, const engine::Bounds &box, std::shared_ptr<engine::Material> m) {
		GameObject &o = Make(scene, name, Vec3(box.Center().x, box.Center().y, 0.06f));
		engine::MeshRenderer &r = looks_p::DressZoneOverlay(o, Vec2(box.Size().x, box.Size().y), std::move(m));
		o.SetActive(false);
		return &r;
	};
	judge._effectTop = overlay("ZoneTop", judge._areaTop, fading);
	judge._effectLeft = overlay("ZoneLeft", judge._areaLeft, fading);
	judge._effectRight = overlay("ZoneRight", judge._areaRight, fading);
	judge._effectCornerLeft = overlay("ZoneCornerLeft", judge._areaCornerLeft, steady);
	judge._effectCornerRight = overlay("ZoneCornerRight", judge._areaCornerRight, steady);
	GameObject &marker = Make(scene, "GoalMarker", Vec3(0.0f, 1.0f, 0.05f));
	judge._matCenter = looks_p::DressGoalMarker(marker, 0.5f);
	judge.goalMarker = &marker;
	return judge;
}

// ---- ball ----

void BuildBall(Scene &scene, Built &b) {
	// The parent stands at the origin without rotation, so the ball's coordinates read the same in
	// the parent's frame and in the scene's.
	GameObject &aim = Make(scene, "BallAim", Vec3(0.0f));
	GameObject &ball = Make(scene, "soccer_ball", Vec3(penalty::DemoShoot::kSpotX, 0.16f, penalty::DemoShoot::kSpotZ), &aim);
	ball.SetTag("Ball");
	ball.AddComponent<engine::SphereCollider>(kBallRadius).SetMaterial(engine::PhysicsMaterial{ 0.6f, 0.55f });
	auto &body = ball.AddComponent<engine::Rigidbody>();
	body.SetMass(kBallMass);
	body.SetDrag(0.05f);
	body.SetAngularDrag(0.5f);
	// The ball is small and fast and the net and frame are only 0.1 thick. At 20 m/s it covers 0.4
	// m in a step of 0.02 s, so checking only where each step ends could let it pass straight
	// through them.
	body.SetContinuousCollision(true);
	b.ball = &ball;
	auto &shoot = ball.AddComponent<penalty::ShootAI>();
	shoot._ball = &body;
	shoot._ballControlLimit = kBallControlLimit;
	shoot.goalHalfWidth = kGoalHalfWidth;
	shoot._enableTouch = true;
	// The same spot the ball was created on a few lines up. Keep both taken from DemoShoot's
	// constants, or the first kick and the later ones would start from different places.
	shoot._ballPostitionX = penalty::DemoShoot::kSpotX;
	shoot._ballPostitionZ = penalty::DemoShoot::kSpotZ;
	shoot._animationCurve = engine::KeyframeCurve({ { 0.0f, 0.4f }, { 1.0f, 1.0f } });
	// Looked up while building, so a change of difficulty reaches the taker only when the scene is
	// built again. BuildFlow makes the same lookup for the keeper's level, which keeps both on one
	// row of the table.
	const PenaltyDifficulty d = PenaltyDifficultyFor(career::GameValues::GameDifficulity);
	shoot._difficulty = d.takerDifficulty;
	shoot._curveLevel = d.takerCurveLevel;
	shoot._mishit = d.takerMishit;
	shoot._effect = &looks_p::DressBallTrail(ball);
	b.shoot = &shoot;
	// The shadow is an object of its own and not a child of the ball, because a child would turn
	// with the ball as it rolls. It lies 0.015 above the ground so that the two surfaces do not
	// flicker through each other.
	GameObject &shadow = Make(scene, "BallShadow", Vec3(0.0f, 0.015f, 0.0f));
	looks::DressShadow(shadow, kBallShadowRadius);
	shoot._ballShadow = &shadow;
}

// ---- figures ----

GameObject &Figure(Scene &scene, std::string name, const Vec3 &at, const Vec3 &facing, looks::FigureKind kind) {
	GameObject &o = Make(scene, std::move(name), at);
	o.GetTransform().SetForward(facing);
	// The rig has to exist before the callers carry on: they look up the Animator and the
	// FigureRig on the object this returns, and the keeper's hands are placed from its bones.
	engine::FigureRig::Create(o, looks::GetAnimationSet(kind));
	looks::DressShadow(o, kFigureShadowRadius);
	return o;
}

void BuildTaker(Scene &scene, Built &b) {
	// Two metres further from the goal than the ball and one metre to the side, facing the goal
	// along +z.
	GameObject &o = Figure(scene, "PenaltyTaker", Vec3(-1.0f, 0.0f, penalty::DemoShoot::kSpotZ - 2.0f), Vec3(0.0f, 0.0f, 1.0f),
						   looks::FigureKind::PenaltyTaker);
	looks::DressFigure(o, b.userKit, 10, 10);
	// One figure takes the kicks of both teams. It starts in the user's kit, as the user shoots
	// first, and ClothChange holds both kits for the turns that follow.
	auto &cloth = o.AddComponent<penalty::ClothChange>();
	cloth.figure = o.GetComponent<looks::FigureRenderer>();
	cloth.userKit = b.userKit;
	cloth.opponentKit = b.opponentKit;
	b.taker = &o;
}

// A hand the ball meets: a kinematic sphere kept on the figure's bones.
void Reach(Scene &scene, std::string name, float radius, engine::Transform *bone, engine::Transform *other) {
	// Starts on its bone, or at the origin if the rig has no such bone. The second bone is
	// optional: the hands and the chest pass null, the forearms pass both lower arms so that one
	// sphere serves the pair.
	GameObject &o = Make(scene, std::move(name), bone ? bone->Position() : Vec3(0.0f));
	// The same tag as the keeper's body, so a ball that meets a hand counts as having met the
	// keeper.
	o.SetTag("Player");
	o.AddComponent<engine::SphereCollider>(radius).SetMaterial(engine::PhysicsMaterial{ 0.6f, 0.3f });
	auto &body = o.AddComponent<engine::Rigidbody>();
	// Kinematic and without gravity: the sphere goes where the bones go, and the ball bounces off
	// it without pushing it away.
	body.SetKinematic(true);
	body.SetUseGravity(false);
	auto &reach = o.AddComponent<penalty::GoalKeeperReach>();
	reach.bone = bone;
	reach.otherBone = other;
}

void BuildKeeper(Scene &scene, Built &b) {
	GameObject &o = Figure(scene, "GoalKeeper", Vec3(0.0f, 0.0f, kKeeperLine), Vec3(0.0f, 0.0f, -1.0f),
						   looks::FigureKind::PenaltyKeeper);
	o.SetTag("Player");
	// The centre lies at half the height of 1.7, so the capsule stands on the ground like the
	// figure.
	o.AddComponent<engine::CapsuleCollider>(0.25f, 1.7f, Vec3(0.0f, 0.85f, 0.0f));
	auto &body = o.AddComponent<engine::Rigidbody>();
	// The keeper is moved by animation and by his components, not by forces. A hard shot must not
	// shove him off his line, nor gravity pull him down in the middle of a dive.
	body.SetKinematic(true);
	body.SetUseGravity(false);
	// He starts in the opponent's keeper kit, which matches the user taking the first kick. The
	// ClothChange below holds the same two kits, 0 for the user's side and 1 for the opponent's,
	// and the shirt number 1 for both.
	looks::FigureRenderer &look = looks::DressFigure(o, looks::KeeperKit(1), 1, 101);
	auto &cloth = o.AddComponent<penalty::ClothChange>();
	cloth.figure = &look;
	cloth.userKit = looks::KeeperKit(0);
	cloth.opponentKit = looks::KeeperKit(1);
	cloth.userNumber = cloth.opponentNumber = 1;
	engine::Animator *animator = o.GetComponent<engine::Animator>();
	engine::FigureRig *rig = o.GetComponent<engine::FigureRig>();

	auto &keeper = o.AddComponent<penalty::GoalKeeper>();
	keeper._animator = animator;
	keeper._rig = rig;
	// The hands go for the ball through the stretch of the save, once it is near.
	keeper.reachCurve = engine::KeyframeCurve({ { 0.1f, 0.0f }, { 0.35f, 1.0f }, { 0.7f, 1.0f }, { 0.95f, 0.0f } }, true);
	keeper.distanceWeight = engine::KeyframeCurve({ { 2.0f, 1.0f }, { 8.0f, 0.0f } });
	keeper._goalKeeperZ = kKeeperLine;
	// The keeper gets the same two posts as the judge, so the goal he guards is the one that is
	// judged.
	keeper._poleLeft = b.poleLeft;
	keeper._poleRight = b.poleRight;
	auto &fly = o.AddComponent<penalty::GoalKeeperHorizontalFly>();
	fly._goalKeeper = &keeper;
	fly._animator = animator;
	// Most of the slide while the save stretches out, the rest as it lands.
	fly._curve = engine::KeyframeCurve({ { 0.0f, 0.0f }, { 0.12f, 0.05f }, { 0.4f, 0.85f }, { 0.7f, 1.0f } }, true);
	// Stops the slide 0.35 short of the post so that the body does not end up inside it. The walk
	// further down gets the same limit, so change the two together, or one movement could carry
	// him where the other does not allow.
	fly.mouthHalfWidth = kGoalHalfWidth - 0.35f;
	auto &levels = o.AddComponent<penalty::GoalKeeperLevel>();
	levels._animator = animator;
	// The controller is made once and put in every level's slot, so a change of level does not
	// change which animations he has.
	levels._animatorControllers.assign(penalty::GoalKeeperLevel::kLevelCount, looks::MakeController(looks::FigureKind::PenaltyKeeper));
	auto &walk = o.AddComponent<penalty::GoalKeeperRootMotion>();
	walk._animator = animator;
	walk.mouthHalfWidth = kGoalHalfWidth - 0.35f;
	// The measuring copy: the same figure and controller, never drawn, beside the hall.
	GameObject &copy = Make(scene, "GoalKeeperClone", Vec3(0.0f, 0.0f, 60.0f));
	copy.GetTransform().SetForward(Vec3(0.0f, 0.0f, -1.0f));
	engine::FigureRig &copyRig = engine::FigureRig::Create(copy, looks::GetAnimationSet(looks::FigureKind::PenaltyKeeper));
	auto &clone = copy.AddComponent<penalty::GoalKeeperClone>();
	clone._animator = copy.GetComponent<engine::Animator>();
	// The measured points are the copy's own hands, not those of the keeper on the line. A save
	// can be played on the copy to see where the hands get to without moving the real figure.
	clone._pointLeft = copyRig.Bone(engine::BoneId::HandLeft);
	clone._pointRight = copyRig.Bone(engine::BoneId::HandRight);
	keeper._animatorSave = clone._animator;
	levels._animatorClone = clone._animator;
	// Copied after the list above has been filled, so that one level number picks the same
	// controller for the keeper and for the copy. If they differed, the reach measured would
	// belong to another save than the one he makes.
	levels._animatorControllerClones = levels._animatorControllers;
	// The ball meets these spheres as well as the capsule, which stays upright around the body and
	// does not follow an outstretched arm. They use the visible keeper's bones, not the copy's.
	Reach(scene, "GoalKeeperHand_Left", 0.17f, rig->Bone(engine::BoneId::HandLeft), nullptr);
	Reach(scene, "GoalKeeperHand_Right", 0.17f, rig->Bone(engine::BoneId::HandRight), nullptr);
	Reach(scene, "GoalKeeperForearms", 0.2f, rig->Bone(engine::BoneId::LowerArmLeft), rig->Bone(engine::BoneId::LowerArmRight));
	Reach(scene, "GoalKeeperChest", 0.28f, rig->Bone(engine::BoneId::Spine), nullptr);
	b.keeper = &o;
}

void BuildTarget(Scene &scene, Built &b) {
	GameObject &plane = Make(scene, "GoalPlane", Vec3(0.0f));
	// Turns the plane upright: its forward axis points down and its up axis along +z. A surface
	// whose normal is the up axis then stands in the goal line, facing along the direction of the
	// shot.
	plane.GetTransform().SetRotation(engine::math::LookRotation(Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f)));
	GameObject &target = Make(scene, "BallTarget", Vec3(0.0f, 0.0f, 0.0f));
	target.AddComponent<penalty::BallTarget>()._endPoint = &plane;
	b.target = &target;
}

// The ball and what follows it, once both exist.
void WireBall(Built &b) {
	// The ball is made after the target and the keeper so that they start before it, and therefore
	// neither could be given the ball while being built. The lookups are not tested, so all three
	// builders must have run.
	b.target->GetComponent<penalty::BallTarget>()->_ball = b.ball;
	b.shoot->_ballTarget = b.target;
	b.keeper->GetComponent<penalty::GoalKeeper>()->_ball = b.ball;
}

// ---- cameras ----

void BuildCameras(Scene &scene, Built &b) {
	GameObject &front = Make(scene, "MainCamera", Vec3(0.0f, 1.7f, penalty::DemoShoot::kSpotZ - 5.0f));
	front.SetTag("MainCamera");
	front.AddComponent<engine::Camera>().fieldOfView = 30.0f;
	front.AddComponent<penalty::SmoothLookAt>();
	GameObject &back = Make(scene, "BackCamera", Vec3(0.0f, 1.0f, 10.0f));
	back.AddComponent<engine::Camera>().fieldOfView = 30.0f;
	// Just one camera is on at the start. The front one alone carries the "MainCamera" tag, so a
	// search by tag finds it whichever view is showing.
	back.SetActive(false);
	auto &manager = scene.CreateObject("CameraManager").AddComponent<penalty::CameraManager>();
	manager._cameraMain = &front;
	manager._cameraBack = &back;
	manager._camerasMain = { front.GetComponent<engine::Camera>(), back.GetComponent<engine::Camera>() };
	// High enough behind the ball to see it past the taker; behind the goal high enough that the
	// board there stays below the view and the court and the goal mouth fill it.
	manager.cameraMainY = 2.3f;
	// Negative means away from the goal: the shot goes towards +z, so -6 puts the camera six
	// metres behind the ball.
	manager.cameraMainDistanceToBall = -6.0f;
	manager.yBackCamera = 5.0f;
	manager._FOVlandscape = 36;
	manager._FOVportrait = 46;
	b.front = &front;
	b.back = &back;
}

// ---- screens ----

engine::Label &Text(GameObject &parent, std::string name, const Vec2 &at, const Vec2 &size, std::string text, float font,
					const Vec4 &colour = engine::colors::White) {
	engine::Label &label = UiFactory::CreateLabel(parent, std::move(name), at, size, std::move(text), font);
	label.color = colour;
	return label;
}

engine::Image &Flag(GameObject &parent, std::string name, const Vec2 &at, const Vec2 &size) {
	engine::Image &flag = UiFactory::CreateImage(parent, std::move(name), at, size);
	// Flags are pictures only, and a tap on one goes through to whatever is below. The aspect of
	// 1.5 fits both sizes in use, 54 x 36 on the display and 120 x 80 on the panels, so neither is
	// squeezed.
	flag.raycastTarget = false;
	flag.preserveAspect = true;
	flag.spriteAspect = 1.5f;
	return flag;
}

// A caption the string table gives in the player's language; `text` is what it says in English.
engine::Label &Keyed(engine::Label &label, std::string key) {
	// Returns the label it was given, so a call can wrap Text and still set the style or store the
	// address in the same statement.
	label.key = std::move(key);
	return label;
}

// The caption is found as the child named "Text". Without such a child, or without a label on it,
// the button keeps its English text and nothing fails.
void KeyButton(engine::Button &button, std::string key) {
	if (engine::Transform *text = button.GetTransform().Find("Text")) {
		if (engine::Label *label = text->Object().GetComponent<engine::Label>()) {
			label->key = std::move(key);
		}
	}
}

// Every button made by AddButton goes through here and so clicks alike. The sound manager is
// looked up at each press, not while building, and its absence costs only the sound. The click
// comes before the action, since an action may leave the scene.
void Bind(engine::Button &button, std::function<void()> action) {
	button.onClick.Subscribe([action = std::move(action)] {
		if (sound::Sound_Manager *sound = sound::Sound_Manager::instance) {
			sound->PlayClickSound();
		}
		action();
	});
}

engine::Button &AddButton(GameObject &parent, std::string name, const Vec2 &at, std::string text, std::string key,
						  std::function<void()> action) {
	engine::Button &button = UiFactory::CreateButton(parent, std::move(name), at, kButtonSize, std::move(text), "ui/rounded");
	KeyButton(button, std::move(key));
	Bind(button, std::move(action));
	return button;
}

// Both anchors go to the same corner, so the element keeps its size and its offset is measured
// from that corner on any screen shape. For example, (1, 1) with (-60, -48) is 60 in from the
// right and 48 down from the top.
void Anchor(GameObject &o, const Vec2 &corner, const Vec2 &offset) {
	if (engine::RectTransform *r = o.GetComponent<engine::RectTransform>()) {
		r->Anchors(corner, corner).Position(offset);
	}
}

// The display: flags, five icons a side and the score between them.
void BuildHud(GameObject &canvas, penalty::PaneltyGamePlay &flow, Built &b) {
	GameObject &hud = UiFactory::CreateElement(canvas, "GameUI", Vec2(0.0f), Vec2(760.0f, 64.0f));
	Anchor(hud, Vec2(0.5f, 1.0f), Vec2(0.0f, -44.0f));
	UiFactory::CreateImage(hud, "HudBar", Vec2(0.0f), Vec2(760.0f, 64.0f), "ui/pill", kBarColour).raycastTarget = false;
	flow.PlayerFlag = &Flag(hud, "PlayerFlag", Vec2(-340.0f, 0.0f), Vec2(54.0f, 36.0f));
	flow.O_PlayerFlag = &Flag(hud, "OpponentFlag", Vec2(340.0f, 0.0f), Vec2(54.0f, 36.0f));
	flow.PlayerScore = &Text(hud, "PlayerScore", Vec2(-40.0f, 0.0f), Vec2(60.0f, 56.0f), "0", 40.0f);
	flow.OpponentScore = &Text(hud, "OpponentScore", Vec2(40.0f, 0.0f), Vec2(60.0f, 56.0f), "0", 40.0f);
	flow.PlayerScore->bold = flow.OpponentScore->bold = true;
	Text(hud, "Dash", Vec2(0.0f), Vec2(30.0f, 56.0f), "-", 34.0f);
	// Icons are added in kicking order, so an index in either list is the number of the kick. With
	// five a side the user's stand at x = -276, -232 and so on to -100, and the opponent's mirror
	// them from 100 to 276. A sixth would land at -56, on top of the score.
	for (int i = 0; i < penalty::PaneltyGamePlay::kKicksPerSide; ++i) {
		const float step = 44.0f;
		engine::Image &mine = UiFactory::CreateImage(hud, "PlayerKick" + std::to_string(i), Vec2(-276.0f + step * i, 0.0f), Vec2(36.0f, 36.0f), looks_p::kKickNone);
		engine::Image &theirs = UiFactory::CreateImage(hud, "OpponentKick" + std::to_string(i), Vec2(100.0f + step * i, 0.0f), Vec2(36.0f, 36.0f), looks_p::kKickNone);
		mine.raycastTarget = theirs.raycastTarget = false;
		flow.PlayerGoalIcons.push_back(&mine);
		flow.OpponentGoalIcons.push_back(&theirs);
	}
	(void)b;
}

void BuildControls(GameObject &canvas, penalty::PaneltyGamePlay &flow, penalty::GKHorizontalFlyDebug &keeperPanel) {
	GameObject &controls = UiFactory::CreateElement(canvas, "ControlButtons", Vec2(0.0f), Vec2(1280.0f, 720.0f));
	if (engine::RectTransform *r = controls.GetComponent<engine::RectTransform>()) {
		// Stretches the layer over the whole canvas. The zero sizeDelta cancels the 1280 x 720 it
		// was created with, which would otherwise be added to the stretched size, and the buttons
		// anchored to its corners would miss the screen's edges.
		r->Anchors(Vec2(0.0f), Vec2(1.0f));
		r->sizeDelta = Vec2(0.0f);
	}
	GameObject &pause = UiFactory::CreateVirtualButton(controls, "PauseButton", "pause", Vec2(0.0f), 70.0f).Object();
	Anchor(pause, Vec2(1.0f, 1.0f), Vec2(-60.0f, -48.0f));
	// The side gives both the corner and the direction of the offset: -1 anchors at the left edge
	// and moves 130 to the right, +1 anchors at the right edge and moves 130 to the left. The
	// input name ties the button to the one GKHorizontalFlyDebug defines.
	auto keeperButton = [&](const char *name, const char *input, const char *arrow, float side) -> GameObject & {
		GameObject &o = UiFactory::CreateVirtualButton(controls, name, input, Vec2(0.0f), 150.0f, "ui/circle").Object();
		Anchor(o, Vec2(side < 0 ? 0.0f : 1.0f, 0.0f), Vec2(side * -130.0f, 120.0f));
		if (engine::Image *picture = o.GetComponent<engine::Image>()) {
			picture->color = Vec4(0.12f, 0.45f, 0.85f, 0.75f);
		}
		Text(o, "Arrow", Vec2(0.0f), Vec2(150.0f, 150.0f), arrow, 72.0f).bold = true;
		return o;
	};
	keeperPanel._buttonGKLeft = &keeperButton("KeeperLeftButton", penalty::GKHorizontalFlyDebug::kLeftButton, "<", -1.0f);
	keeperPanel._buttonGKRight = &keeperButton("KeeperRightButton", penalty::GKHorizontalFlyDebug::kRightButton, ">", 1.0f);
	// A hint on a dark plate, so it reads over the boards and the crowd.
	auto hint = [&](const char *name, const char *text, const char *key) -> GameObject & {
		GameObject &o = UiFactory::CreateElement(controls, name, Vec2(0.0f), Vec2(560.0f, 44.0f));
		Anchor(o, Vec2(0.5f, 1.0f), Vec2(0.0f, -104.0f));
		UiFactory::CreateImage(o, "Plate", Vec2(0.0f), Vec2(560.0f, 44.0f), "ui/pill", kBarColour).raycastTarget = false;
		Keyed(Text(o, "Text", Vec2(0.0f), Vec2(540.0f, 40.0f), text, 24.0f, Vec4(1.0f, 1.0f, 1.0f, 0.9f)), key);
		return o;
	};
	// Both hints occupy the same place under the score, so only one may be on at a time.
	keeperPanel._buttonShoot = &hint("SwipeHint", "SWIPE UP TO SHOOT", "penalty.shoot_hint");
	keeperPanel._keepHint = &hint("DiveHint", "HOLD < OR > TO DIVE THAT WAY", "penalty.dive_hint");
	// The user shoots first, so the dive buttons and their hint start hidden while the swipe hint
	// is left on.
	for (GameObject *o : { keeperPanel._buttonGKLeft, keeperPanel._buttonGKRight, keeperPanel._keepHint }) {
		o->SetActive(false);
	}
	(void)flow;
}

// The two teams on a panel: flag, name and score either side; the user's team on the left.
struct TeamBlock {
	// Lets one layout serve two panels: AddTeamBlock creates the parts, and the caller copies the
	// pointers into its own set of the flow's fields. The parts belong to the panel.
	engine::Image *		playerFlag;
	engine::Image *		opponentFlag;
	engine::Label *		playerName;
	engine::Label *		opponentName;
	engine::Label *		playerScore;
	engine::Label *		opponentScore;
};

TeamBlock AddTeamBlock(GameObject &panel, const std::string &title, const std::string &titleKey) {
	Keyed(Text(panel, "Title", Vec2(0.0f, 260.0f), Vec2(700.0f, 70.0f), title, 48.0f), titleKey).bold = true;
	TeamBlock t;
	t.playerFlag = &Flag(panel, "PlayerFlag", Vec2(-300.0f, 130.0f), Vec2(120.0f, 80.0f));
	t.opponentFlag = &Flag(panel, "OpponentFlag", Vec2(300.0f, 130.0f), Vec2(120.0f, 80.0f));
	// Names start empty and scores at "0". The texts that count are written later through the
	// pointers handed to the flow.
	t.playerName = &Text(panel, "PlayerName", Vec2(-300.0f, 50.0f), Vec2(320.0f, 50.0f), "", 30.0f);
	t.opponentName = &Text(panel, "OpponentName", Vec2(300.0f, 50.0f), Vec2(320.0f, 50.0f), "", 30.0f);
	t.playerScore = &Text(panel, "PlayerScore", Vec2(-90.0f, 110.0f), Vec2(130.0f, 110.0f), "0", 80.0f);
	t.opponentScore = &Text(panel, "OpponentScore", Vec2(90.0f, 110.0f), Vec2(130.0f, 110.0f), "0", 80.0f);
	t.playerScore->bold = t.opponentScore->bold = true;
	Text(panel, "Dash", Vec2(0.0f, 110.0f), Vec2(40.0f, 110.0f), "-", 60.0f);
	return t;
}

void BuildPausePanel(GameObject &canvas, penalty::PaneltyGamePlay &flow) {
	GameObject &panel = UiFactory::CreatePanel(canvas, "PausePanel", kPanelColour);
	const TeamBlock t = AddTeamBlock(panel, "PAUSED", "pause.title");
	flow.PlayerFlagPauseScreen = t.playerFlag;
	flow.O_PlayerFlagPauseScreen = t.opponentFlag;
	flow.PlayerNamePauseScreen = t.playerName;
	flow.O_PlayerNamePauseScreen = t.opponentName;
	flow.PlayerScoreText = t.playerScore;
	flow.O_PlayerScoreText = t.opponentScore;
	// The actions hold the flow by reference, so it has to live as long as the buttons do. Both
	// belong to this scene.
	engine::Button &resume = AddButton(panel, "ResumeButton", Vec2(0.0f, -60.0f), "RESUME", "pause.resume", [&flow] { flow.ResumeGame(); });
	AddButton(panel, "RestartButton", Vec2(0.0f, -150.0f), "RESTART", "common.restart", [&flow] { flow.RestartGame(); });
	AddButton(panel, "MenuButton", Vec2(0.0f, -240.0f), "MENU", "pause.menu", [&flow] { flow.BackToMain(); });
	// Keys and pad work the window; Escape, the back key or pad B resume as RESUME does.
	auto &keys = panel.AddComponent<engine::FocusScope>();
	// Gives keys and pad a button to start from. Without one, a player who has no pointer would
	// have nothing to move from.
	keys.firstSelected = &resume;
	keys.onBack.Subscribe([&flow] { flow.ResumeGame(); });
	panel.SetActive(false);
	flow.PauseScreen = &panel;
}

void BuildResultPanel(GameObject &canvas, penalty::PaneltyGamePlay &flow) {
	GameObject &panel = UiFactory::CreatePanel(canvas, "GameOverPanel", kPanelColour);
	const TeamBlock t = AddTeamBlock(panel, "PENALTIES", "menu.penalties");
	flow.PlayerFlagGameOver = t.playerFlag;
	flow.O_PlayerFlagGameOver = t.opponentFlag;
	flow.PlayerNameGameOverScreen = t.playerName;
	flow.O_PlayerNameGameOverScreen = t.opponentName;
	flow.PlayerScoreTextGameOver = t.playerScore;
	flow.O_PlayerScoreTextGameOver = t.opponentScore;
	// Filled in at the end; keyed from the start so every line a result can show is measured.
	flow.GameOverResult = &Keyed(Text(panel, "ResultText", Vec2(0.0f, -30.0f), Vec2(1000.0f, 60.0f), "", 40.0f), "penalty.won");
	flow.GameOverResult->bold = true;
	flow.XPReward = &Keyed(Text(panel, "RewardText", Vec2(0.0f, -95.0f), Vec2(600.0f, 44.0f), "", 30.0f, kGoldColour), "result.reward");
	// The two closing lines share one position and both start hidden, so a result has to switch on
	// just the one that fits. The flow keeps the objects, not the labels, because it is the whole
	// line that is shown or hidden.
	flow.WinEffect = &Keyed(Text(panel, "WinEffect", Vec2(0.0f, 200.0f), Vec2(600.0f, 40.0f), "* * *  WELL PLAYED  * * *", 28.0f, kWinColour), "result.well_played").Object();
	flow.FailEffect = &Keyed(Text(panel, "FailEffect", Vec2(0.0f, 200.0f), Vec2(600.0f, 40.0f), "HARD LUCK", 28.0f, kFailColour), "result.hard_luck").Object();
	flow.WinEffect->SetActive(false);
	flow.FailEffect->SetActive(false);
	engine::Button &again = AddButton(panel, "RestartButton", Vec2(-180.0f, -220.0f), "PLAY AGAIN", "common.play_again", [&flow] { flow.RestartGame(); });
	AddButton(panel, "MenuButton", Vec2(180.0f, -220.0f), "MENU", "pause.menu", [&flow] { flow.BackToMain(); });
	// Keys and pad move between its two buttons; the back key is left alone, as full time's is.
	panel.AddComponent<engine::FocusScope>().firstSelected = &again;
	panel.SetActive(false);
	flow.GameOverScreen = &panel;
}

void BuildEffects(GameObject &canvas, penalty::PaneltyGamePlay &flow) {
	GameObject &goal = UiFactory::CreateElement(canvas, "GoalEffect", Vec2(0.0f, -190.0f), Vec2(320.0f, 88.0f));
	UiFactory::CreateImage(goal, "Plate", Vec2(0.0f), Vec2(320.0f, 88.0f), "ui/pill", Vec4(0.05f, 0.07f, 0.12f, 0.75f)).raycastTarget = false;
	Keyed(Text(goal, "Text", Vec2(0.0f), Vec2(320.0f, 88.0f), "GOAL!", 64.0f, kGoldColour), "hud.goal").bold = true;
	// The caption switches itself off after 1.5 seconds, so whoever shows it need not remember to
	// hide it. The veil below works the same way with 0.9 seconds, longer than the half second of
	// kSwitchTime, so it still covers the moment the sides change.
	goal.AddComponent<penalty::HideAfter>().seconds = 1.5f;
	goal.SetActive(false);
	flow.GoalEffect = &goal;

	GameObject &veil = UiFactory::CreatePanel(canvas, "SwitchEffect", Vec4(0.02f, 0.03f, 0.06f, 0.35f));
	if (engine::Image *image = veil.GetComponent<engine::Image>()) {
		// The veil covers the whole screen. If it caught touches, it would swallow a swipe or a
		// press on a dive button for as long as it shows.
		image->raycastTarget = false;
	}
	veil.AddComponent<penalty::HideAfter>().seconds = 0.9f;
	veil.SetActive(false);
	flow.SwitchEffect = &veil;
}

// The first shoot-out's screens: shooting, bending, keeping goal (shown once ever).
constexpr const char *	kTutorialKeys[] = { "tutorial.penalty_shoot", "tutorial.penalty_bend", "tutorial.penalty_keep" };
// Matched with kTutorialKeys by position. The loop below counts the texts, so a text added here
// without a key there would read past the end of the keys.
constexpr const char *	kTutorialTexts[] = {
	"SHOOT\nSwipe up the screen towards the part of the goal you aim at. The longer the swipe, the higher the ball.",
	"BEND IT\nKeep your finger moving after the kick to curl the ball in flight.",
	"KEEP GOAL\nHold an arrow button (or arrow key) when they shoot: your keeper dives that way. Guess early or read the ball, but not too late. Hold none and he stays in the middle.",
};

void BuildTutorial(Scene &scene, GameObject &canvas) {
	GameObject &screens = UiFactory::CreateElement(canvas, "TutorialScreens", Vec2(0.0f), Vec2(1280.0f, 720.0f));
	auto &tutorial = scene.CreateObject("Tutorial").AddComponent<flow::Tutorial>();
	tutorial.PaneltyTutorial = true;
	for (int i = 0; i < static_cast<int>(std::size(kTutorialTexts)); ++i) {
		GameObject &screen = UiFactory::CreatePanel(screens, "TutorialScreen" + std::to_string(i), kPanelColour);
		Keyed(Text(screen, "TutorialText", Vec2(0.0f, 60.0f), Vec2(900.0f, 200.0f), kTutorialTexts[i], 34.0f), kTutorialKeys[i]);
		// Each screen has its own OK button, but all of them call the same Close, so the Tutorial
		// component has to know which screen is up. The order of TutorialScreens is the order of
		// the texts.
		AddButton(screen, "CloseButton", Vec2(0.0f, -180.0f), "OK", "common.ok", [&tutorial] { tutorial.Close(); });
		screen.SetActive(false);
		tutorial.TutorialScreens.push_back(&screen);
	}
	screens.SetActive(false);
}

GameObject &BuildLoading(GameObject &canvas) {
	// Fully opaque, unlike the other panels, so nothing of the scene shows behind it.
	GameObject &screen = UiFactory::CreatePanel(canvas, "LoadingScreen", Vec4(0.02f, 0.03f, 0.06f, 1.0f));
	Keyed(Text(screen, "LoadingText", Vec2(0.0f), Vec2(600.0f, 60.0f), "LOADING...", 40.0f), "loading.title");
	screen.SetActive(false);
	return screen;
}

void BuildBallModels(Scene &scene, Built &b, penalty::PaneltyGamePlay &flow) {
	for (int i = 0; i < career::kBallCount; ++i) {
		// Every ball design is built as a child of the ball and so follows it. The collider and
		// the body sit on the parent, and showing another design changes nothing in the physics.
		// The position in the flow's list is the number of the design.
		GameObject &model = Make(scene, "BallModel" + std::to_string(i), b.ball->GetTransform().Position(), b.ball);
		looks::DressBall(model, looks::Ball(i), kBallRadius);
		flow.Balls.push_back(&model);
	}
}

void BuildSounds(Scene &scene) {
	// Mind the names: the object "SoundManager" carries sound::Sound_Manager, the one the buttons
	// click through, while penalty::SoundManager sits on "BallSounds".
	GameObject &o = scene.CreateObject("SoundManager");
	o.AddComponent<sound::Sound_Manager>().CollectAllAudiosources = true;
	scene.CreateObject("BallSounds").AddComponent<penalty::SoundManager>();
}

// The see-through keeper seen from behind the goal: every material of his kit.
void WireSeeThrough(penalty::SwitchCamera &view, Built &b) {
	// Needs the cameras, the goal and the keeper to be built already. A keeper or goal without its
	// renderer is skipped, and the materials meant for it are simply left unset.
	looks::FigureRenderer *look = b.keeper->GetComponent<looks::FigureRenderer>();
	view._cameraFront = b.front;
	view._cameraBack = b.back;
	if (look) {
		// These are the materials the keeper is drawn with, so a change of opacity made through
		// the view shows on him at once. Shirt, shorts and skin have fields of their own, and the
		// remaining slots go into a list.
		view._matGK1 = look->SharedSlotMaterial(looks::FigureSlot::Shirt);
		view._matGK2 = look->SharedSlotMaterial(looks::FigureSlot::Shorts);
		view._matGK3 = look->SharedSlotMaterial(looks::FigureSlot::Skin);
		for (looks::FigureSlot slot : { looks::FigureSlot::Hair, looks::FigureSlot::Sleeves, looks::FigureSlot::Socks,
										 looks::FigureSlot::Boots }) {
			view._matGKOthers.push_back(look->SharedSlotMaterial(slot));
		}
	}
	if (looks::GoalRenderer *goal = b.goal->GetComponent<looks::GoalRenderer>()) {
		view._matNetGoal = goal->SharedNetMaterial();
		// Remembers how opaque the net is as dressed, so the front view has its own value to go
		// back to after the net has been faded for the view from behind.
		view.netAlphaFront = goal->NetMaterial().color.w;
	}
}

penalty::PaneltyGamePlay &BuildFlow(Scene &scene, Built &b) {
	// The flow, the dive controls, the camera switch, the kick control, the automatic reset, the
	// demo and the judge all share this one object, so they can find each other on it.
	GameObject &host = scene.CreateObject("PaneltyGamePlay");
	auto &flow = host.AddComponent<penalty::PaneltyGamePlay>();
	auto &keeperPanel = host.AddComponent<penalty::GKHorizontalFlyDebug>();
	auto &view = host.AddComponent<penalty::SwitchCamera>();
	auto &kicker = host.AddComponent<penalty::ShootAIDebug>();
	host.AddComponent<penalty::AutoResetAfterShootFinish>().resetAfter = 1.5f;
	auto &demo = host.AddComponent<penalty::DemoShoot>();
	demo._isWallKick = false;
	demo.initialGKLevel = PenaltyDifficultyFor(career::GameValues::GameDifficulity).keeperLevel;
	BuildJudge(scene, host, b);
	scene.CreateObject("SlowMotion").AddComponent<penalty::SlowMotion>();

	// The taker, the ball and the keeper must exist by now, and their components are used without
	// a test.
	flow.PlayerAnimator = b.taker->GetComponent<engine::Animator>();
	flow.BallTrans = b.ball;
	flow._GKHFD = &keeperPanel;
	flow._switchCamera = &view;
	flow._shootAIDebug = &kicker;
	flow.SwitchTime = kSwitchTime;
	flow.GoalOnSprite = looks_p::kKickGoal;
	flow.GoalOffSprite = looks_p::kKickMiss;
	flow.Flags = looks::FlagSprites();
	flow.TeamNames = looks::TeamNames();
	flow.KeeperClothChange = b.keeper->GetComponent<penalty::ClothChange>();
	flow.PlayerClothChange = b.taker->GetComponent<penalty::ClothChange>();
	// The link back from the ball: ShootAI was made before the flow existed, so it gets its
	// pointer only here.
	b.shoot->paneltyGamePlay = &flow;
	WireSeeThrough(view, b);

	engine::Canvas &canvas = UiFactory::CreateCanvas(scene, "PenaltyCanvas");
	GameObject &root = canvas.Object();
	// The screens come after the flow because each builder stores its labels, pictures and panels
	// in the flow's fields. The tutorial is the exception and keeps its own list.
	BuildHud(root, flow, b);
	BuildControls(root, flow, keeperPanel);
	BuildEffects(root, flow);
	BuildResultPanel(root, flow);
	BuildPausePanel(root, flow);
	BuildTutorial(scene, root);
	flow.LoadingScreen = &BuildLoading(root);
	BuildBallModels(scene, b, flow);
	b.flow = &flow;
	return flow;
}

} // namespace

// Any number other than 1 or 2, be it 0, a negative or an unknown one, takes the last row, so a
// damaged setting still gives a playable shoot-out. The rows are filled by position, so a change
// to the order of the struct's fields has to be made here as well.
PenaltyDifficulty PenaltyDifficultyFor(int difficulty) {
	switch (difficulty) {
	case 1: return { 2, 0.35f, 0.3f, 0.4f };
	case 2: return { 6, 0.5f, 0.5f, 0.3f };
	default: return { 1, 0.1f, 0.15f, 0.5f };
	}
}

void BuildPanelty(Scene &scene) {
	// Before any screen is built, because the display's icons refer to these pictures by name.
	looks_p::InstallKickIcons();
	Built b;
	// Settles the kits, which BuildTaker copies into the figure and its ClothChange. Run later, it
	// would leave the taker with empty kits.
	ChooseTeams(b);
	BuildHall(scene);
	// Before the keeper and the judge, which both take the posts from the record.
	BuildGoal(scene, b);
	// Components start in the order their objects were made, and the ball's start sets the
	// cameras and the keeper for the first kick: they come first.
	BuildCameras(scene, b);
	BuildTarget(scene, b);
	BuildKeeper(scene, b);
	BuildBall(scene, b);
	WireBall(b);
	BuildTaker(scene, b);
	BuildSounds(scene);
	// A shoot-out is played, not read: the screen stays on.
	scene.CreateObject("ScreenAwake").AddComponent<engine::KeepScreenAwake>();
	BuildFlow(scene, b);
	// Last, so that both cameras, the inactive one behind the goal included, already exist.
	looks::DarkenCameras(scene);
}

} // namespace scenes
