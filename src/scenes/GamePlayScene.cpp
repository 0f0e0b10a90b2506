#include "scenes/GamePlayScene.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FigureRig.h"
#include "engine/anim/HeadLook.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/KeepScreenAwake.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/VirtualControls.h"
#include "flow/MatchFlowRig.h"
#include "looks/AnimationSets.h"
#include "looks/MatchLooks.h"
#include "looks/TeamTable.h"
#include "match/cameras/MatchCameraRig.h"
#include "match/InGameState_Script.h"
#include "match/plan/ComputerGamePlan.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/keeper/GoalKeeperDiveZones.h"
#include "match/player/Player_Script.h"
#include "match/Referee.h"
#include "match/ShotMeter.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/triggers/Area_Script.h"
#include "match/triggers/Banda_Script.h"
#include "match/triggers/Corner_Script.h"
#include "match/triggers/Goal_Script.h"
#include "match/triggers/Shoot_Area.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRig.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;
using namespace pitch;
using match::TypePlayer;

namespace {

// One outfield position of the user's team; the computer's team stands mirrored across z = 0.
struct Position {
	const char *		role;
	TypePlayer			type;
	float				x;
	float				z;
	float				zone;
	int					number;		// on the shirt
};

// A 1-2-1 diamond: a last man, two wingers and a pivot.
constexpr Position kFormation[] = {
	{ "Defender",	TypePlayer::DEFENDER,	  0.0f, -28.0f, 13.0f, 4 },
	{ "WingLeft",	TypePlayer::MIDDLER,	-21.0f, -15.0f, 12.0f, 7 },
	{ "WingRight",	TypePlayer::MIDDLER,	 21.0f, -15.0f, 12.0f, 11 },
	{ "Pivot",		TypePlayer::ATTACKER,	  0.0f,  -5.0f, 16.0f, 10 },
};

// Automatic movement runs at base speed x Speed units per second (base 1 when chasing and holding
// position, 3 when running back). The court is twice a futsal court's size, so the players run at a
// sprint: the user's team-mates at 5.4, the controlled player at 6.8 x the difficulty's factor.
constexpr float			kUserTeamSpeed = 5.4f;
constexpr float			kControlledRunSpeed = 6.8f;
constexpr float			kStrong = 1.0f;

// What the difficulty sets on the computer's side, beside the user's controlled player's speed:
// how fast its outfield players run, how much of that pace its attacker keeps with the ball at his
// feet, from how far out he shoots (his aim point stands this far in front of the user's goal line
// and he shoots from 20 of it), how far his passes may stray (degrees) and how quickly its keeper
// steps across onto a shot's line. The user's keeper reads shots at one pace on every difficulty.
struct Difficulty {
	float				computerTeamSpeed;
	float				computerCarrySpeed;
	float				computerAimOut;
	float				computerPassError;
	float				computerKeeperReach;
	match::GamePlanValues plan;		// how the computer answers the score and the clock
};
// The computer's game plan (SIT_BACK, BALANCED, CHASE, ALL_OUT: pace, carry, line). Ahead it drops
// its line 4 back and its carrier slows to 90 %; behind, NORMAL's and HARD's computer runs 6 % and
// its carrier 8 % faster, flat out 16 % and at full pace, and EASY's answers at half that. Chasing
// keeps the line where it is: a line stepped up pressed the user's kick-off and stole it.
constexpr match::GamePlanValues kMildPlan = { { { 1.0f, 0.9f, -4.0f }, {}, { 1.03f, 1.04f, 0.0f }, { 1.06f, 1.08f, 0.0f } } };
constexpr match::GamePlanValues kFullPlan = { { { 1.0f, 0.9f, -4.0f }, {}, { 1.06f, 1.08f, 0.0f }, { 1.16f, 1.2f, 0.0f } } };
constexpr Difficulty	kDifficulties[] = {
	{ 6.8f, 0.5f, 2.0f, 10.0f, 9.0f, kMildPlan },	// EASY
	{ 7.5f, 0.86f, 4.0f, 8.0f, 4.5f, kFullPlan },	// NORMAL
	{ 8.3f, 0.9f, 4.0f, 4.0f, 4.0f, kFullPlan },	// HARD
};
constexpr float			kUserKeeperReach = 5.0f;
constexpr float			kUserPassError = 8.0f;
// The user's shot aims this far either side of the middle of the goal (7.3 wide): about two in
// three go inside the posts.
constexpr float			kShotAimSpread = 5.5f;

// The ball runs on over the hall's floor (drag 0.2): a pass that misses its man or a shot wide of
// the post reaches the lines instead of dying on the court.
constexpr float			kBallDrag = 0.2f;
// The boards round the court, which no player runs through.
constexpr float			kBoardsBeyondTouchLine = 2.2f;
constexpr float			kBoardsBeyondGoalLine = 3.2f;
constexpr float			kPlayerBodyRadius = 0.4f;
// A ball over a line is out at any height: the lines' volumes reach from under the floor to the
// hall's roof, so a clearance skied over the boards is a kick-in, not a ball lost in the stands.
constexpr float			kOutOfPlayTop = 62.0f;
constexpr float			kOutOfPlayHeight = kOutOfPlayTop + 1.0f;
constexpr float			kOutOfPlayMid = kOutOfPlayTop / 2 - 0.5f;
// Each half the user's side kicks off: the ball waits in front of its pivot and the computer's
// players keep off for the first two seconds.
constexpr float			kKickOffLead = 3.5f;
constexpr float			kKickOffWait = 2.0f;
// Both sides come out cold. The user's players start a half at his team's Attack - 30 (0 on a new
// career: half pace for 15 s, full pace after 31 s) and climb 2 a second; the computer's start at
// 20, at half pace for 6 s and full pace after 22 s. From 40 they were up to speed in 12 s and
// scored a goal in a half's first 30 s every four or five matches, running through a user's
// side that was still warming up.
constexpr float			kComputerStartStamina = 20.0f;

const Difficulty &CurrentDifficulty() {
	return kDifficulties[std::clamp(career::GameValues::GameDifficulity, 0, 2)];
}

// What the side a goal stands at needs: +1 for the computer's goal (z = +48), -1 for the user's.
struct End {
	float				sign;
	bool				computers;
	const char *		suffix;
	int					keeperKit;		// which of the keepers' kits
};
constexpr End			kUserEnd = { -1.0f, false, "User", 0 };
constexpr End			kComputerEnd = { 1.0f, true, "Oponent", 1 };

constexpr float			kFigureShadowRadius = 0.55f;
constexpr float			kMarkerLift = 0.1f;			// the ball keeps the marker this far above its player

// Everything built that later steps wire together.
struct Built {
	GameObject *		ball = nullptr;
	match::Sphere *		sphere = nullptr;
	GameObject *		camera = nullptr;
	match::InGameState_Script *inGame = nullptr;
	engine::Transform *	center = nullptr;
	engine::Transform *	userGoal = nullptr;
	match::GoalKeeper_Script *userKeeper = nullptr;
	match::GoalKeeper_Script *computerKeeper = nullptr;
	std::vector<match::Player_Script *> players;
	std::vector<match::Goal_Script *> goalMouths;
	std::vector<match::GoalKeeperDiveZone *> userZones;
	std::vector<match::GoalKeeperDiveZone *> computerZones;
	GameObject *		canvas = nullptr;
	GameObject *		gameUI = nullptr;
	std::vector<GameObject *> controls;
	std::vector<GameObject *> figures;
	looks::KitLook		userKit;					// the user's chosen kit
	looks::KitLook		computerKit;				// the drawn opponent's own kit, or its change kit
};

GameObject &Make(Scene &scene, std::string name, const Vec3 &position, GameObject *parent = nullptr) {
	GameObject &o = scene.CreateObject(std::move(name), parent);
	o.GetTransform().SetPosition(position);
	return o;
}

GameObject &Marker(Scene &scene, std::string name, const Vec3 &position, std::string tag = {}) {
	GameObject &o = Make(scene, std::move(name), position);
	if (!tag.empty()) {
		o.SetTag(std::move(tag));
	}
	return o;
}

// A static solid block (ground, walls, goal frames, nets).
GameObject &Solid(Scene &scene, std::string name, const Vec3 &center, const Vec3 &size, float bounce = 0.0f,
				  GameObject *parent = nullptr) {
	GameObject &o = Make(scene, std::move(name), center, parent);
	auto &box = o.AddComponent<engine::BoxCollider>(size);
	box.SetMaterial(engine::PhysicsMaterial{ 0.6f, bounce });
	return o;
}

// A trigger volume carrying the component T.
template <typename T>
T &Volume(Scene &scene, std::string name, const Vec3 &center, const Vec3 &size, std::string tag = {}) {
	GameObject &o = Make(scene, std::move(name), center);
	if (!tag.empty()) {
		o.SetTag(std::move(tag));
	}
	o.AddComponent<engine::BoxCollider>(size, Vec3(0.0f), true);
	return o.AddComponent<T>();
}

// ---- pitch ----

void BuildPitch(Scene &scene, Built &b) {
	Solid(scene, "Pitch", Vec3(0.0f, -0.5f, 0.0f), Vec3(80.0f, 1.0f, 130.0f));
	looks::DressHall(scene, kHalfWidth, kHalfLength, kGoalHalfWidth, true);
	// The hall's walls and roof keep a wild ball near the pitch while the restart it caused is
	// called; the lines' volumes stop play long before. A skied clearance flies higher than the
	// stands, so the walls reach the roof.
	const float wallMid = kOutOfPlayTop / 2;
	Solid(scene, "Wall_Left", Vec3(-34.0f, wallMid, 0.0f), Vec3(1.0f, kOutOfPlayTop, 124.0f), 0.4f);
	Solid(scene, "Wall_Right", Vec3(34.0f, wallMid, 0.0f), Vec3(1.0f, kOutOfPlayTop, 124.0f), 0.4f);
	Solid(scene, "Wall_User", Vec3(0.0f, wallMid, -58.0f), Vec3(68.0f, kOutOfPlayTop, 1.0f), 0.4f);
	Solid(scene, "Wall_Oponent", Vec3(0.0f, wallMid, 58.0f), Vec3(68.0f, kOutOfPlayTop, 1.0f), 0.4f);
	Solid(scene, "Roof", Vec3(0.0f, kOutOfPlayTop - 3.0f, 0.0f), Vec3(68.0f, 1.0f, 116.0f), 0.4f);

	b.center = &Marker(scene, "CenterSpot", Vec3(0.0f, kBallRadius, 0.0f)).GetTransform();
	b.userGoal = &Marker(scene, "Goal_User", Vec3(0.0f, 0.0f, -kHalfLength + CurrentDifficulty().computerAimOut)).GetTransform();
	Marker(scene, "GoalPoint", Vec3(0.0f, 1.0f, kHalfLength), match::tags::GoalPoint);
}

// The goal of one end: frame and net, the goal mouth, the goal lines beside it, the spots, the
// keeper's area, the attacking area in front of it and the corner area.
struct GoalEnd {
	GameObject *		areaCorner = nullptr;
	engine::Transform *	goalKickSpot = nullptr;
	engine::Transform *	cornerDown = nullptr;
	engine::Transform *	cornerUp = nullptr;
};

// Posts and bar the ball rings off, and the net that stops it dead behind the line.
void BuildGoalFrame(Scene &scene, const End &end) {
	const float s = end.sign;
	const float line = s * kHalfLength;
	const std::string sfx = end.suffix;
	const float depth = kGoalDepth;
	GameObject &frame = Make(scene, "GoalFrame_" + sfx, Vec3(0.0f, 0.0f, line));
	looks::DressGoal(frame, 2 * kGoalHalfWidth, kGoalHeight, depth, s);
	Solid(scene, "Post_Left_" + sfx, Vec3(-kGoalHalfWidth - 0.05f, kGoalHeight / 2, line), Vec3(0.1f, kGoalHeight, 0.1f), 0.5f, &frame);
	Solid(scene, "Post_Right_" + sfx, Vec3(kGoalHalfWidth + 0.05f, kGoalHeight / 2, line), Vec3(0.1f, kGoalHeight, 0.1f), 0.5f, &frame);
	Solid(scene, "Crossbar_" + sfx, Vec3(0.0f, kGoalHeight + 0.05f, line), Vec3(2 * kGoalHalfWidth + 0.2f, 0.1f, 0.1f), 0.5f, &frame);
	GameObject &net = Make(scene, "Net_" + sfx, Vec3(0.0f, 0.0f, line));
	Solid(scene, "Net_Back_" + sfx, Vec3(0.0f, kGoalHeight / 2, line + s * (depth + 0.05f)), Vec3(2 * kGoalHalfWidth + 0.2f, kGoalHeight, 0.1f), 0.05f, &net);
	Solid(scene, "Net_Left_" + sfx, Vec3(-kGoalHalfWidth - 0.1f, kGoalHeight / 2, line + s * depth / 2), Vec3(0.1f, kGoalHeight, depth), 0.05f, &net);
	Solid(scene, "Net_Right_" + sfx, Vec3(kGoalHalfWidth + 0.1f, kGoalHeight / 2, line + s * depth / 2), Vec3(0.1f, kGoalHeight, depth), 0.05f, &net);
	Solid(scene, "Net_Top_" + sfx, Vec3(0.0f, kGoalHeight + 0.1f, line + s * depth / 2), Vec3(2 * kGoalHalfWidth + 0.2f, 0.1f, depth), 0.05f, &net);
}

// The corner spots, the goal-kick spot and the area the corner's players gather in.
void BuildRestartSpots(Scene &scene, const End &end, GoalEnd &g) {
	const float s = end.sign;
	const float line = s * kHalfLength;
	const std::string sfx = end.suffix;
	g.cornerDown = &Marker(scene, "CornerSpot_Left_" + sfx, Vec3(-kHalfWidth + 0.2f, kBallRadius, line - s * 0.2f)).GetTransform();
	g.cornerUp = &Marker(scene, "CornerSpot_Right_" + sfx, Vec3(kHalfWidth - 0.2f, kBallRadius, line - s * 0.2f)).GetTransform();
	GameObject &kick = Marker(scene, "GoalKickSpot_" + sfx, Vec3(0.0f, kBallRadius, line - s * 4.0f));
	kick.GetTransform().SetForward(Vec3(0.0f, 0.0f, -s));		// facing up the pitch
	g.goalKickSpot = &kick.GetTransform();

	g.areaCorner = &Make(scene, "CornerArea_" + sfx, Vec3(0.0f, 1.0f, line - s * 8.0f));
	g.areaCorner->AddComponent<engine::BoxCollider>(Vec3(14.0f, 2.0f, 7.0f), Vec3(0.0f), true).SetEnabled(false);
}

// The goal line beside the goal, and above it (a shot over the bar), up to the hall's wall.
void BuildGoalLine(Scene &scene, const End &end, const GoalEnd &g) {
	const float s = end.sign;
	const float line = s * kHalfLength;
	const std::string lineTag = end.computers ? match::tags::Corner_Oponent : "";
	const float lineZ = line + s * 1.9f;
	const float sideWidth = 40.0f;
	const Vec3 sideSize(sideWidth, kOutOfPlayHeight, 3.0f);
	const float sideX = kGoalHalfWidth + 0.25f + sideWidth / 2;
	struct LinePart {
		const char *	name;
		Vec3			center;
		Vec3			size;
	};
	const LinePart parts[] = {
		{ "Left", Vec3(-sideX, kOutOfPlayMid, lineZ), sideSize },
		{ "Right", Vec3(sideX, kOutOfPlayMid, lineZ), sideSize },
		{ "Above", Vec3(0.0f, (kGoalHeight + 0.2f + kOutOfPlayTop) / 2, lineZ),
		  Vec3(2 * kGoalHalfWidth + 0.5f, kOutOfPlayTop - kGoalHeight - 0.2f, 3.0f) },
		{ "Behind", Vec3(0.0f, kOutOfPlayMid, line + s * (kGoalDepth + 1.0f + 1.5f)), Vec3(2 * kGoalHalfWidth + 0.5f, kOutOfPlayHeight, 3.0f) },
	};
	for (const LinePart &p : parts) {
		auto &corner = Volume<match::Corner_Script>(scene, std::string("GoalLine_") + p.name + "_" + end.suffix,
												   p.center, p.size, lineTag);
		corner.downPosition = g.cornerDown;
		corner.upPosition = g.cornerUp;
		corner.area = g.areaCorner;
		corner.punto_saque_puerta = g.goalKickSpot;
	}
}

GoalEnd BuildGoal(Scene &scene, const End &end, Built &b) {
	const float s = end.sign;
	const float line = s * kHalfLength;
	const std::string sfx = end.suffix;
	BuildGoalFrame(scene, end);

	// The ball counts once it is wholly over the line inside the frame.
	auto &mouth = Volume<match::Goal_Script>(scene, "GoalMouth_" + sfx, Vec3(0.0f, kGoalHeight / 2 - 0.05f, line + s * 0.7f),
											Vec3(2 * kGoalHalfWidth - 0.05f, kGoalHeight - 0.15f, 0.6f));
	mouth.ingame = b.inGame;
	b.goalMouths.push_back(&mouth);

	GoalEnd g;
	BuildRestartSpots(scene, end, g);
	BuildGoalLine(scene, end, g);

	Volume<match::Area_Script>(scene, "KeeperArea_" + sfx, Vec3(0.0f, 2.0f, line - s * 3.75f), Vec3(16.0f, 4.0f, 8.5f));
	auto &shootArea = Volume<match::Shoot_Area>(scene, "ShootArea_" + sfx, Vec3(0.0f, 2.0f, line - s * 8.0f), Vec3(30.0f, 4.0f, 16.0f));
	// Only the area before the computer's goal counts the user's shots.
	shootArea.is_player_triger = end.computers;
	return g;
}

void BuildTouchLines(Scene &scene) {
	for (float side : { -1.0f, 1.0f }) {
		Volume<match::Banda_Script>(scene, side < 0 ? "TouchLine_Left" : "TouchLine_Right",
								   Vec3(side * (kHalfWidth + 2.0f), kOutOfPlayMid, 0.0f), Vec3(3.0f, kOutOfPlayHeight, 2 * kHalfLength + 4.0f));
	}
}

// The dive zones just in front of a goal, on the keeper's own left and right. There are none in the
// middle: the middle dives slide the keeper 7 units a second to his left, out of the way of a ball
// struck straight at him, which his body (and his step onto the shot's line) stops instead.
void BuildDiveZones(Scene &scene, const End &end, match::GoalKeeper_Script &keeper, Built &b) {
	const float s = end.sign;
	const float z = s * (kHalfLength - 2.5f);
	const float depth = 3.0f;
	const std::string sfx = end.suffix;
	// The keeper faces -s along z, so his own left is +x at the computer's end and -x at the user's.
	const float leftX = s > 0.0f ? 1.0f : -1.0f;
	auto &zones = end.computers ? b.computerZones : b.userZones;
	auto add = [&](match::GoalKeeperDiveZone &zone) {
		zone.goalKeeper = &keeper;
		zones.push_back(&zone);
	};
	const Vec3 side(2.6f, 1.1f, depth);
	add(Volume<match::GoalKeeperJump>(scene, "DiveZone_UpLeft_" + sfx, Vec3(leftX * 2.3f, 1.75f, z), side, match::tags::GoalKeeper_Jump_Left));
	add(Volume<match::GoalKeeperJump>(scene, "DiveZone_UpRight_" + sfx, Vec3(-leftX * 2.3f, 1.75f, z), side, match::tags::GoalKeeper_Jump_Right));
	add(Volume<match::GoalKeeperJump_Down>(scene, "DiveZone_DownLeft_" + sfx, Vec3(leftX * 2.3f, 0.6f, z), side, match::tags::GoalKeeper_Jump_Left));
	add(Volume<match::GoalKeeperJump_Down>(scene, "DiveZone_DownRight_" + sfx, Vec3(-leftX * 2.3f, 0.6f, z), side, match::tags::GoalKeeper_Jump_Right));
}

// ---- figures ----

GameObject &Figure(Scene &scene, std::string name, const Vec3 &position, const Vec3 &facing,
				   looks::FigureKind kind, float radius, float height) {
	GameObject &o = Make(scene, std::move(name), position);
	o.GetTransform().SetForward(facing);
	// The capsule reaches down to the floor below the pinned height, so a ball rolling along the
	// ground meets a keeper's legs instead of passing under him.
	const float reach = height + position.y;
	o.AddComponent<engine::CapsuleCollider>(radius, reach, Vec3(0.0f, reach / 2 - position.y, 0.0f));
	auto &body = o.AddComponent<engine::Rigidbody>();
	body.SetKinematic(true);
	body.SetUseGravity(false);
	// The game pins figures above the floor (players at 0.086, keepers at 0.3); their feet stay on it.
	engine::FigureRig::Create(o, looks::GetAnimationSet(kind)).rootOffset = Vec3(0.0f, -position.y, 0.0f);
	return o;
}

void BuildTeam(Scene &scene, const End &end, Built &b) {
	const float s = end.sign;
	for (const Position &p : kFormation) {
		const Vec3 spot(s < 0 ? p.x : -p.x, kPlayerHeight, s < 0 ? p.z : -p.z);
		GameObject &o = Figure(scene, std::string(end.computers ? "Oponent_" : "Player_") + p.role, spot,
							   Vec3(0.0f, 0.0f, -s), looks::FigureKind::OutfieldPlayer, 0.35f, 1.8f);
		o.SetTag(end.computers ? match::tags::OponentTeam : match::tags::PlayerTeam1);
		looks::DressFigure(o, end.computers ? b.computerKit : b.userKit, p.number, p.number + (end.computers ? 100 : 0));
		auto &look = o.AddComponent<engine::HeadLook>();
		look.target = b.ball ? &b.ball->GetTransform() : nullptr;
		auto &player = o.AddComponent<match::Player_Script>();
		player.type = p.type;
		const Difficulty &d = CurrentDifficulty();
		player.Speed = end.computers ? d.computerTeamSpeed : kUserTeamSpeed;
		player.Strong = kStrong;
		player.controlledRunSpeed = kControlledRunSpeed;
		player.carrySpeed = end.computers ? d.computerCarrySpeed : 1.0f;
		player.passError = end.computers ? d.computerPassError : kUserPassError;
		player.shotAimLeft = -kShotAimSpread;
		player.shotAimRight = kShotAimSpread;
		player.boards = engine::Vec2(kHalfWidth + kBoardsBeyondTouchLine, kHalfLength + kBoardsBeyondGoalLine) - kPlayerBodyRadius;
		if (end.computers) {
			player.timeToBeSelectable = kKickOffWait;
			player.stamina = kComputerStartStamina;
		}
		player.maxDistanceFromPosition = p.zone;
		player.sphere = b.sphere;
		player.inGame = b.inGame;
		player.goalPosition = b.userGoal;
		player.thisAnimator = o.GetComponent<engine::Animator>();
		player.hand_bone = o.GetComponent<engine::FigureRig>()->FindBone("hand_bone");
		player.headLook = &look;
		b.players.push_back(&player);
	}
}

match::GoalKeeper_Script &BuildKeeper(Scene &scene, const End &end, Built &b) {
	const float s = end.sign;
	GameObject &o = Figure(scene, std::string("GoalKeeper_") + end.suffix, Vec3(0.0f, kKeeperHeight, s * (kHalfLength - 1.5f)),
						   Vec3(0.0f, 0.0f, -s), looks::FigureKind::MatchKeeper, 0.4f, 1.9f);
	o.SetTag(end.computers ? match::tags::GoalKeeper_Oponent : match::tags::GoalKeeper);
	looks::DressFigure(o, looks::KeeperKit(end.keeperKit), 1, end.computers ? 101 : 1);
	auto &keeper = o.AddComponent<match::GoalKeeper_Script>();
	keeper.Name = end.computers ? "Oponent keeper" : "Player keeper";
	keeper.centro_campo = b.center;
	keeper.sphere = b.sphere;
	keeper.hand_bone = o.GetComponent<engine::FigureRig>()->FindBone("hand_bone");
	keeper.thisAnimator = o.GetComponent<engine::Animator>();
	keeper.inGame = b.inGame;
	keeper.shotReach = end.computers ? CurrentDifficulty().computerKeeperReach : kUserKeeperReach;
	return keeper;
}

// ---- ball ----

void BuildBall(Scene &scene, Built &b) {
	GameObject &ball = Make(scene, "soccer_ball", b.center->Position() - Vec3(0.0f, 0.0f, kKickOffLead));
	ball.SetTag(match::tags::Ball);
	auto &collider = ball.AddComponent<engine::SphereCollider>(kBallRadius);
	collider.SetMaterial(engine::PhysicsMaterial{ 0.6f, 0.5f });
	auto &body = ball.AddComponent<engine::Rigidbody>();
	body.SetMass(kBallMass);
	body.SetDrag(kBallDrag);
	body.SetAngularDrag(0.5f);
	body.SetContinuousCollision(true);
	b.ball = &ball;
	b.sphere = &ball.AddComponent<match::Sphere>();
	b.sphere->shoot_texture = { "meter_0", "meter_1", "meter_2", "meter_3", "meter_4", "meter_5" };
	GameObject &shadow = Make(scene, "BallShadow", Vec3(0.0f, 0.116f, 0.0f));
	looks::DressShadow(shadow, kBallShadowRadius);
	b.sphere->shadowBall = &shadow.GetTransform();
	GameObject &marker = Marker(scene, "PlayerSelectedMarker", Vec3(0.0f, kMarkerLift, 0.0f), match::tags::PlayerSelected);
	looks::DressSelectionMarker(marker, kMarkerLift + kPlayerHeight);
	ShotMeter::Create(ball, *b.sphere);
}

void BuildBallModels(Scene &scene, Built &b) {
	for (int i = 0; i < career::kBallCount; ++i) {
		GameObject &model = Make(scene, "BallModel" + std::to_string(i), b.ball->GetTransform().Position(), b.ball);
		looks::DressBall(model, looks::Ball(i), kBallRadius);
		b.inGame->Balls.push_back(&model);
	}
}

// ---- the main camera with the match state machine ----

void BuildCamera(Scene &scene, Built &b) {
	GameObject &camera = Make(scene, "MainCamera", Vec3(25.0f, 10.0f, 0.0f));
	camera.SetTag(match::tags::MainCamera);
	camera.GetTransform().LookAt(Vec3(0.0f));
	camera.AddComponent<engine::Camera>().fieldOfView = 50.0f;
	b.camera = &camera;
	b.inGame = &camera.AddComponent<match::InGameState_Script>();
	auto &plan = camera.AddComponent<match::ComputerGamePlan>();
	plan.inGame = b.inGame;
	plan.values = CurrentDifficulty().plan;
}

void BuildReferee(Scene &scene, Built &b) {
	GameObject &o = Figure(scene, "Referee", Vec3(-12.0f, 0.2f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), looks::FigureKind::Referee, 0.3f, 1.8f);
	o.GetComponent<engine::CapsuleCollider>()->SetTrigger(true);	// the ball passes through him
	looks::DressFigure(o, looks::RefereeKit(), 0, 7);
	looks::DressShadow(o, kFigureShadowRadius);
	auto &referee = o.AddComponent<match::Referee>();
	referee.ball = b.ball;
	Volume<match::RefereeTrigger>(scene, "RefereeZone", Vec3(0.0f, 3.0f, 0.0f), Vec3(2 * kHalfWidth, 6.0f, 2 * kHalfLength - 10.0f))
		._ref = &referee;
}

void BuildSounds(Scene &scene) {
	GameObject &kick = Make(scene, "KickSound", Vec3(0.0f));
	kick.SetTag(match::tags::KickSound);
	kick.AddComponent<engine::AudioSource>().clip = engine::AudioClip::Load("Sound/shoot");
}

// ---- screens and controls ----

// The banner a goal mouth shows from just after its goal until the replay is over. It sits in the
// lower third, above the replay's buttons, as a broadcast caption does: the replay cameras frame
// the goal mouth in the middle and upper part of the picture.
GameObject &GoalBanner(GameObject &root, std::string name) {
	const engine::Vec2 size(320.0f, 88.0f);
	GameObject &banner = engine::UiFactory::CreateElement(root, std::move(name), engine::Vec2(0.0f, -190.0f), size);
	engine::UiFactory::CreateImage(banner, "Plate", engine::Vec2(0.0f), size, "ui/pill",
								   engine::Vec4(0.05f, 0.07f, 0.12f, 0.75f)).raycastTarget = false;
	engine::Label &text = engine::UiFactory::CreateLabel(banner, "Text", engine::Vec2(0.0f), size, "", 64.0f);
	text.SetKey("hud.goal");
	text.bold = true;
	text.color = engine::Vec4(1.0f, 0.84f, 0.2f, 1.0f);
	banner.SetActive(false);
	return banner;
}

void BuildScreens(Scene &scene, Built &b) {
	engine::Canvas &canvas = engine::UiFactory::CreateCanvas(scene, "MatchCanvas");
	GameObject &root = canvas.Object();
	b.canvas = &root;
	// The display and the controls cover the whole screen; each part keeps to its edge or corner,
	// at the distance it has on a 1280x720 screen, whatever the screen's shape.
	b.gameUI = &engine::UiFactory::CreateElement(root, "GameUI", engine::Vec2(0.0f), engine::Vec2(0.0f));
	b.gameUI->GetComponent<engine::RectTransform>()->Stretch();
	GameObject &controls = engine::UiFactory::CreateElement(root, "ControlButtons", engine::Vec2(0.0f), engine::Vec2(0.0f));
	controls.GetComponent<engine::RectTransform>()->Stretch();
	auto pin = [&b](GameObject &control, engine::Place place, const engine::Vec2 &offset) {
		const engine::Vec2 size = control.GetComponent<engine::RectTransform>()->sizeDelta;
		engine::UiScreen::Pin(control, place, offset, size);
		b.controls.push_back(&control);
	};
	pin(engine::UiFactory::CreateJoystick(controls, "Joystick", engine::Vec2(0.0f), 220.0f).Object(), engine::Place::BottomLeft,
		engine::Vec2(50.0f, 50.0f));
	GameObject &pass = engine::UiFactory::CreateVirtualButton(controls, "PassButton", "pass", engine::Vec2(0.0f), 130.0f).Object();
	GameObject &shoot = engine::UiFactory::CreateVirtualButton(controls, "ShootButton", "shoot", engine::Vec2(0.0f), 130.0f).Object();
	pin(pass, engine::Place::BottomRight, engine::Vec2(-155.0f, 65.0f));
	pin(shoot, engine::Place::BottomRight, engine::Vec2(-15.0f, 175.0f));
	for (auto [button, key] : { std::pair{ &pass, "hud.pass" }, std::pair{ &shoot, "hud.shoot" } }) {
		engine::UiScreen::Build(*button, engine::UiNode::Label("Caption", key).Fill(10.0f).Font(29.0f).Bold()
											 .Colour(engine::Vec4(1.0f, 1.0f, 1.0f, 0.8f)));
	}
	pin(engine::UiFactory::CreateVirtualButton(controls, "PauseButton", "pause", engine::Vec2(0.0f), 70.0f).Object(),
		engine::Place::TopRight, engine::Vec2(-15.0f, -15.0f));

	for (match::Goal_Script *mouth : b.goalMouths) {
		mouth->Goal = &GoalBanner(root, "GoalDisplay_" + mouth->Object().Name().substr(std::string("GoalMouth_").size()));
	}
	// The half-time and full-time panels; the flow screens give them their content and behaviour.
	b.inGame->nexthalf = &engine::UiFactory::CreatePanel(root, "NextHalfPanel");
	b.inGame->gameover = &engine::UiFactory::CreatePanel(root, "GameOverPanel");
	b.inGame->GameOverHalfMatchEffect = &Make(scene, "HalfTimeEffect", Vec3(0.0f));
	for (GameObject *o : { b.inGame->nexthalf, b.inGame->gameover, b.inGame->GameOverHalfMatchEffect }) {
		o->SetActive(false);
	}
}

match::SaveCameraRefs SaveCamera(const replay::KeeperSaveRig &rig) {
	match::SaveCameraRefs refs;
	refs.object = rig.object;
	refs.movePath = rig.movePath;
	refs.lookPath = rig.lookPath;
	refs.lookTarget = rig.lookTarget;
	return refs;
}

void BuildCameras(Scene &scene, Built &b, const replay::ReplayRig &rig) {
	match::MatchCameraRefs refs;
	refs.mainCamera = b.camera;
	refs.ball = b.sphere;
	refs.saveCameras = { SaveCamera(rig.userGoalSaveCamera), SaveCamera(rig.computerGoalSaveCamera) };
	refs.figures = b.figures;
	refs.dressShadow = [](GameObject &shadow) { looks::DressShadow(shadow, kFigureShadowRadius); };
	// Over the boards at most (they stand 2.2 beyond the touch lines, 3.2 behind the goal lines).
	refs.sideLimit = kHalfWidth + 2.0f;
	refs.endLimit = kHalfLength + 3.0f;
	match::BuildMatchCameras(scene, refs);
}

void BuildFlow(Scene &scene, Built &b) {
	flow::MatchFlowRefs refs;
	refs.canvas = b.canvas;
	refs.gameUI = b.gameUI;
	refs.nexthalf = b.inGame->nexthalf;
	refs.gameover = b.inGame->gameover;
	flow::BuildMatchFlow(scene, refs);
}

replay::ReplayRig BuildReplay(Scene &scene, Built &b) {
	replay::ReplayRigRefs refs;
	refs.inGame = b.inGame;
	refs.ball = b.sphere;
	refs.userKeeper = b.userKeeper;
	refs.computerKeeper = b.computerKeeper;
	refs.players = b.players;
	refs.mainCamera = b.camera->GetComponent<engine::Camera>();
	refs.gameUI = b.gameUI;
	refs.controlButtons = b.controls;
	refs.userGoal = Vec3(0.0f, 0.0f, -kHalfLength);
	refs.computerGoal = Vec3(0.0f, 0.0f, kHalfLength);
	refs.pitchHalfWidth = kHalfWidth;
	const replay::ReplayRig rig = replay::BuildReplayRig(scene, refs);
	for (match::Goal_Script *mouth : b.goalMouths) {
		mouth->replayPlayer = rig.player;
	}
	for (match::GoalKeeperDiveZone *zone : b.userZones) {
		zone->camera_goalkeeper = rig.userGoalSaveCamera.object;
	}
	for (match::GoalKeeperDiveZone *zone : b.computerZones) {
		zone->camera_goalkeeper = rig.computerGoalSaveCamera.object;
	}
	return rig;
}

// The user's team wears the chosen kit whatever team he plays; the opponents wear their own, or
// their change kit when the two would look alike.
void ChooseKits(Built &b) {
	b.userKit = looks::SelectableKit(career::GameValues::PlayerUniform);
	b.computerKit = looks::OpponentKit(engine::SettingsStore::GetInt(career::keys::flag_oplayer_no, 0), b.userKit);
}

} // namespace

// The match is built in pieces so a loading screen's bar follows it: the hall and the ball, the
// goals, each team, the keepers and what knows them, the officials and the screens, the replay.
std::vector<engine::SceneStep> PlanGamePlay() {
	auto b = std::make_shared<Built>();
	const auto step = [b](void (*piece)(Scene &, Built &)) {
		return engine::SceneStep{ [b, piece](Scene &scene) { piece(scene, *b); } };
	};
	return {
		step([](Scene &scene, Built &b) {
			ChooseKits(b);
			BuildCamera(scene, b);
			BuildPitch(scene, b);
			BuildBall(scene, b);
			b.inGame->sphere = b.sphere;
			b.inGame->ballDrag = kBallDrag;
			b.inGame->center = b.center;
			BuildBallModels(scene, b);
		}),
		step([](Scene &scene, Built &b) {
			BuildGoal(scene, kUserEnd, b);
			BuildGoal(scene, kComputerEnd, b);
			BuildTouchLines(scene);
		}),
		step([](Scene &scene, Built &b) { BuildTeam(scene, kUserEnd, b); }),
		step([](Scene &scene, Built &b) { BuildTeam(scene, kComputerEnd, b); }),
		step([](Scene &scene, Built &b) {
			b.userKeeper = &BuildKeeper(scene, kUserEnd, b);
			b.computerKeeper = &BuildKeeper(scene, kComputerEnd, b);
			for (match::Player_Script *p : b.players) {
				p->O_GoalKeeper = b.computerKeeper;
				p->P_GoalKeeper = b.userKeeper;
			}
			// The goal mouths, goal lines and dive zones know the keeper of their end.
			b.goalMouths[0]->goalKeeper = &b.userKeeper->Object();
			b.goalMouths[1]->goalKeeper = &b.computerKeeper->Object();
			for (match::Corner_Script *line : scene.FindAll<match::Corner_Script>()) {
				const bool computers = line->Object().CompareTag(match::tags::Corner_Oponent);
				line->goalKeeper = computers ? &b.computerKeeper->Object() : &b.userKeeper->Object();
			}
			BuildDiveZones(scene, kUserEnd, *b.userKeeper, b);
			BuildDiveZones(scene, kComputerEnd, *b.computerKeeper, b);
		}),
		step([](Scene &scene, Built &b) {
			BuildReferee(scene, b);
			BuildSounds(scene);
			scene.CreateObject("ScreenAwake").AddComponent<engine::KeepScreenAwake>();
			BuildScreens(scene, b);
		}),
		step([](Scene &scene, Built &b) {
			for (match::Player_Script *p : b.players) {
				b.figures.push_back(&p->Object());
			}
			b.figures.push_back(&b.userKeeper->Object());
			b.figures.push_back(&b.computerKeeper->Object());
			const replay::ReplayRig rig = BuildReplay(scene, b);
			BuildCameras(scene, b, rig);
			BuildFlow(scene, b);
			looks::DarkenCameras(scene);
		}),
	};
}

void BuildGamePlay(Scene &scene) {
	for (const engine::SceneStep &step : PlanGamePlay()) {
		step.build(scene);
	}
}

} // namespace scenes
