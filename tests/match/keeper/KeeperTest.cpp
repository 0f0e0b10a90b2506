// The goalkeeper: run-out distance, gather height, dives and the hand throw.

#include "match/keeper/KeeperFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeperDiveZones.h"
#include "match/keeper/KeeperSaveCamera.h"
#include "match/player/Player_Script.h"
#include "match/Score.h"
#include "match/Sphere.h"

#include <cmath>

namespace keepertest {

using match::GoalKeeper_State;
using match::InGameState;

namespace {

// Stands in for the keeper-save camera's flight.
class FakeSaveFlight : public engine::Component, public match::KeeperSaveCamera {
public:
	// Counting the calls lets a test tell one flight from several, which the last position alone
	// would not show.
	void				SlideTo(float position) override { slides += 1; lastPosition = position; }
	int					slides = 0;
	float				lastPosition = 0.0f;
};

} // namespace

TEST_F(KeeperFixture, RunsOutOnlyAtABallNearerThanTenUnits) {
	match::GoalKeeper_Script &k = AddKeeper();
	// Held kinematic, the ball neither falls nor drifts, so gaps as fine as 10 and 9.99 survive
	// the steps.
	ballBody->SetKinematic(true);
	Begin();
	const Vec3 spot = k.GetTransform().Position();

	// Exactly 10 is still too far, even over three frames; the comparison is strict.
	PlaceBall(spot + Vec3(0.0f, 0.0f, 10.0f));
	Step(3);
	EXPECT_EQ(k.state, GoalKeeper_State::RESTING);

	// One hundredth nearer is enough, and a single frame starts the run.
	PlaceBall(spot + Vec3(0.0f, 0.0f, 9.99f));
	Step();
	EXPECT_EQ(k.state, GoalKeeper_State::STOLE_BALL);
	// It keeps chasing; nothing of its own ends the chase.
	PlaceBall(spot + Vec3(0.0f, 0.0f, 30.0f));
	// The ball is now three times the starting distance away, yet half a second later he is still
	// after it: the limit of 10 starts a chase but does not stop one.
	Step(30);
	EXPECT_EQ(k.state, GoalKeeper_State::STOLE_BALL);
	// Chasing must not lift or sink him, whatever the height of the ball.
	EXPECT_NEAR(k.GetTransform().Position().y, match::GoalKeeper_Script::STANDING_HEIGHT, 1e-5f);
}

TEST_F(KeeperFixture, WalksBackToItsSpotAndStandsGuard) {
	match::GoalKeeper_Script &k = AddKeeper();
	ballBody->SetKinematic(true);
	Begin();
	// The keeper records his spot when he starts, so it is read after the first frame.
	const Vec3 spot = k.initial_Position;
	// The offset of 4 and 3 puts him 5 units from his spot. The 400 frames allowed are a little
	// under 7 s.
	k.GetTransform().SetPosition(spot + Vec3(4.0f, 0.0f, 3.0f));
	k.state = GoalKeeper_State::GO_ORIGIN;
	ASSERT_TRUE(eng->StepUntil([&] { return k.state == GoalKeeper_State::RESTING; }, 400));
	const Vec3 p = k.GetTransform().Position();
	// Arrival is judged on the flat, so height is left out. The extra 0.05 is slack on top of the
	// keeper's own limit.
	EXPECT_LT(glm::length(Vec3(p.x - spot.x, 0.0f, p.z - spot.z)), match::GoalKeeper_Script::AT_SPOT + 0.05f);
	// The steps stop in the frame he arrives, and the run clip is still playing then.
	EXPECT_TRUE(k.thisAnimator->IsName("Run"));
}

TEST_F(KeeperFixture, GathersOnlyALowBallInTheStatesThatAllowACatch) {
	struct Case {
		GoalKeeper_State	state;
		float				localHeight;
		bool				gathered;
	};
	// The rows at 0.349 and 0.351 close in on a limit of 0.35, measured in the keeper's own space
	// and not from the floor. A ball below his origin still counts as low. The last six rows keep
	// the ball low, so what refuses the catch there is the state: he already holds or throws it,
	// or is in a full sideways dive.
	const Case cases[] = {
		{ GoalKeeper_State::RESTING,			0.349f,	true },
		{ GoalKeeper_State::RESTING,			0.351f,	false },
		{ GoalKeeper_State::RESTING,			1.2f,	false },
		{ GoalKeeper_State::GO_ORIGIN,			0.0f,	true },
		{ GoalKeeper_State::STOLE_BALL,			-0.2f,	true },
		{ GoalKeeper_State::Jump_high,			0.1f,	true },
		{ GoalKeeper_State::Jump_up,			0.1f,	true },
		{ GoalKeeper_State::Jump_down,			0.1f,	true },
		{ GoalKeeper_State::UP_WITH_BALL,		0.1f,	false },
		{ GoalKeeper_State::PASS_HAND,			0.1f,	false },
		{ GoalKeeper_State::JUMP_LEFT,			0.1f,	false },
		{ GoalKeeper_State::JUMP_RIGHT,			0.1f,	false },
		{ GoalKeeper_State::JUMP_LEFT_RASO,		0.1f,	false },
		{ GoalKeeper_State::JUMP_RIGHT_RASO,	0.1f,	false },
	};
	match::GoalKeeper_Script &k = AddKeeper();
	k.SetEnabled(false);	// only the contact handler speaks here
	Begin();
	for (const Case &c : cases) {
		SCOPED_TRACE(match::ToString(c.state) + std::string(" at ") + std::to_string(c.localHeight));
		k.state = c.state;
		inGame->lastTouched = nullptr;
		sphere->owner = ballObject;		// anything: a gather must clear it
		// The height is local: with the keeper at 0.3, a local 0.349 is about 0.649 above the
		// floor. The 0.4 puts the ball in front of him.
		PlaceBall(k.GetTransform().TransformPoint(Vec3(0.0f, c.localHeight, 0.4f)));
		TouchKeeper(k);
		EXPECT_EQ(inGame->lastTouched, &k.Object()) << "caught or not, the keeper touched it";
		// A catch shows as the change to GET_BALL_DOWN, so the state is set afresh for each row
		// above.
		EXPECT_EQ(k.state == GoalKeeper_State::GET_BALL_DOWN, c.gathered);
		EXPECT_EQ(sphere->owner == nullptr, c.gathered);
	}
}

// Diving, the keeper cannot hold a hard shot: he turns it round his post, wide of the goal and on
// over the line; a soft one he dives at he gathers, and a ball going away he leaves alone.
TEST_F(KeeperFixture, ParriesAHardShotRoundThePostWhileDiving) {
	struct Case {
		const char *		name;
		GoalKeeper_State	state;
		float				ballX;
		Vec3				flight;		// as the step began
		bool				parried;
	};
	// In a low block he turns away a shot at 12 but not one at 5, so the limit lies between them.
	// The second row has a sideways and a rising part, and its speed is the full length, the root
	// of 4 + 1 + 225, about 15.2. The last row is as fast as the first but heads up the field, so
	// direction counts as well as speed.
	const Case cases[] = {
		{ "hard low shot, full dive",	GoalKeeper_State::JUMP_LEFT_RASO,	 0.5f,	Vec3(0.0f, 0.0f, -20.0f),	true },
		{ "hard shot, other side",		GoalKeeper_State::JUMP_RIGHT,		-0.5f,	Vec3(2.0f, 1.0f, -15.0f),	true },
		{ "hard shot, low block",		GoalKeeper_State::Jump_down,		 0.3f,	Vec3(0.0f, 0.0f, -12.0f),	true },
		{ "soft shot, low block",		GoalKeeper_State::Jump_down,		 0.3f,	Vec3(0.0f, 0.0f, -5.0f),	false },
		{ "going away",					GoalKeeper_State::JUMP_LEFT,		 0.5f,	Vec3(0.0f, 0.0f, 20.0f),	false },
	};
	match::GoalKeeper_Script &k = AddKeeper();
	k.SetEnabled(false);	// only the contact handler speaks here
	Begin();
	k.initial_Position = k.GetTransform().Position();	// what his own start takes: the goal behind him
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		k.state = c.state;
		k.is_save_ball = true;
		// A parry starts this pause, which would keep the next row's shot from being turned away.
		k.parryPause = 0.0f;
		inGame->lastTouched = nullptr;
		// The body is at rest, as if the contact had already stopped it. The shot's speed must
		// therefore come from flightBeforeStep, set next.
		PlaceBall(k.GetTransform().TransformPoint(Vec3(-c.ballX, 0.1f, 0.4f)), Vec3(0.0f));
		sphere->flightBeforeStep = c.flight;
		TouchKeeper(k);
		EXPECT_EQ(inGame->lastTouched, &k.Object());
		const Vec3 v = ballBody->Velocity();
		if (c.parried) {
			const float speed = glm::length(c.flight);
			// The side is read from where the ball really is in the world, so the check does not
			// rest on the sign of ballX. A ball exactly in the middle counts as the positive side.
			const float wide = ballObject->GetTransform().Position().x >= 0.0f ? 1.0f : -1.0f;
			// The sideways speed is a fixed share of the whole speed of the shot: at 20 it is 20
			// times PARRY_WIDE, whatever direction the shot came from.
			EXPECT_NEAR(v.x, wide * match::GoalKeeper_Script::PARRY_WIDE * speed, 1e-3f) << "away from the goal's middle";
			EXPECT_LT(v.z, 0.0f) << "on towards his goal line";
			EXPECT_GT(v.y, 0.0f);
			EXPECT_NE(k.state, GoalKeeper_State::GET_BALL_DOWN);
		} else {
			// The ball was placed at rest, so any speed here would be a parry that should not have
			// happened.
			EXPECT_FLOAT_EQ(glm::length(v), 0.0f);
		}
	}
	// One parry a touch: the steps of the same contact neither push the ball on again nor let him
	// catch what he has just turned away, in a full dive or a low block alike.
	for (GoalKeeper_State dive : { GoalKeeper_State::JUMP_LEFT, GoalKeeper_State::Jump_down }) {
		SCOPED_TRACE(match::ToString(dive));
		k.state = dive;
		// Cleared once per dive and not between the two touches, since the pause left by the first
		// touch is what the second one tests.
		k.parryPause = 0.0f;
		sphere->owner = nullptr;
		PlaceBall(k.GetTransform().TransformPoint(Vec3(-0.5f, 0.1f, 0.4f)), Vec3(0.0f));
		sphere->flightBeforeStep = Vec3(0.0f, 0.0f, -20.0f);
		TouchKeeper(k);
		// The push from the first parry is wiped out, so any speed after the second touch could
		// only come from a second parry.
		ballBody->SetVelocity(Vec3(0.0f));
		TouchKeeper(k);
		EXPECT_FLOAT_EQ(glm::length(ballBody->Velocity()), 0.0f);
		// The low block is a state that allows a catch, so without the pause the slow ball of the
		// second touch could be gathered.
		EXPECT_EQ(k.state, dive);
		EXPECT_EQ(sphere->owner, nullptr);
		EXPECT_EQ(inGame->lastTouched, &k.Object()) << "a parry over his line is a corner";
	}
}

TEST_F(KeeperFixture, IgnoresTheBallOutsideOpenPlay) {
	match::GoalKeeper_Script &k = AddKeeper();
	k.SetEnabled(false);
	Begin();
	for (InGameState s : { InGameState::SAQUE_BANDA_APUNTANDO, InGameState::CORNER, InGameState::REPLAY }) {
		inGame->state = s;
		// The ball sits low and right in front of him, where he would gather it in open play. The
		// match state is thus the one thing holding him back.
		PlaceBall(k.GetTransform().TransformPoint(Vec3(0.0f, 0.0f, 0.4f)));
		TouchKeeper(k);
		// Unlike a refused catch in open play, this contact must not even count as a touch, or it
		// would change who is held to have played the ball last.
		EXPECT_EQ(inGame->lastTouched, nullptr);
		EXPECT_EQ(k.state, GoalKeeper_State::RESTING);
	}
}

TEST_F(KeeperFixture, GathersHoldsAndThrowsToTheNearestTeamMate) {
	match::GoalKeeper_Script &k = AddKeeper("GoalKeeper");
	// On the flat this mate is about 30 units from the keeper and the next about 14.9. The rival
	// is nearest at about 6.3, so a choice by distance alone, without regard to side, would pick
	// him.
	match::Player_Script &far = AddPlayer("PlayerTeam1", Vec3(-15.0f, 0.0f, -20.0f));
	match::Player_Script &near = AddPlayer("PlayerTeam1", Vec3(10.0f, 0.0f, -35.0f));
	match::Player_Script &rival = AddPlayer("OponentTeam", Vec3(2.0f, 0.0f, -40.0f));
	(void)far;
	Begin();
	// Set after the first frame, so the rival is chasing the ball when the keeper gathers it and
	// the gather has something to call off.
	rival.state = match::Player_State::STOLE_BALL;

	PlaceBall(k.GetTransform().TransformPoint(Vec3(0.0f, 0.0f, 0.4f)));
	TouchKeeper(k);
	ASSERT_EQ(k.state, GoalKeeper_State::GET_BALL_DOWN);
	// The touch only changes the state; the flag, the rivals and the ball in the hand follow in
	// the keeper's next update.
	Step();
	EXPECT_TRUE(match::Score::is_ball_to_goalkeeper);
	EXPECT_EQ(rival.state, match::Player_State::MOVE_AUTOMATIC);
	EXPECT_NEAR(glm::length(ballObject->GetTransform().Position() - k.hand_bone->Position()), 0.0f, 1e-4f);

	// Getting up plays a one-shot clip of 1 s, so 90 frames leave half a second to spare.
	ASSERT_TRUE(eng->StepUntil([&] { return k.state == GoalKeeper_State::UP_WITH_BALL; }, 90));
	EXPECT_TRUE(eng->Log().Contains("go set true now"));
	// While he holds it, the ball must follow the hand and not gravity. It becomes dynamic again
	// at the throw, or the force would not move it.
	EXPECT_TRUE(ballBody->IsKinematic());
	EXPECT_TRUE(rival.RetreatToStart);

	// The first hold of the scene: 1 s after the get-up passes 60 %.
	ASSERT_TRUE(eng->StepUntil([&] { return k.state == GoalKeeper_State::PASS_HAND; }, 200));
	EXPECT_EQ(near.state, match::Player_State::GO_ORIGIN);

	ASSERT_TRUE(eng->StepUntil([&] { return k.state == GoalKeeper_State::GO_ORIGIN; }, 90));
	EXPECT_TRUE(eng->Log().Contains("go false now"));
	EXPECT_FALSE(ballBody->IsKinematic());
	// The release also ends the retreat of the rivals, who would otherwise keep backing off after
	// play goes on.
	EXPECT_FALSE(rival.RetreatToStart);
	EXPECT_EQ(rival.state, match::Player_State::MOVE_AUTOMATIC);
	// The wait before the next throw is drawn anew after this one, so a range is checked and not a
	// value.
	EXPECT_GE(k.timeToSacar, 0.5f);
	EXPECT_LE(k.timeToSacar, 1.0f);

	Step();		// the force reaches the ball at the next physics step
	const Vec3 toNear = near.GetTransform().Position() - k.GetTransform().Position();
	const Vec3 v = ballBody->Velocity();
	EXPECT_GT(v.y, 0.0f);
	// The height is dropped because the throw rises on its way to the mate. A dot product above
	// 0.99 means the two flat directions differ by less than about 8 degrees.
	EXPECT_GT(glm::dot(glm::normalize(Vec3(v.x, 0.0f, v.z)), glm::normalize(Vec3(toNear.x, 0.0f, toNear.z))), 0.99f);

	// Five seconds after the gather the flag is down again.
	eng->StepSeconds(5.0f);
	// The time counts from the gather, and the hold and the throw have already used some of it, so
	// five more seconds are sure to run past its end.
	EXPECT_FALSE(match::Score::is_ball_to_goalkeeper);
}

// Who a keeper throws to: its own side, and the centre spot when nobody of it is free.
TEST_F(KeeperFixture, ThrowTargetsItsOwnSideOrTheCentreSpot) {
	struct Case {
		const char *		keeperTag;
		bool				mateSelectable;
		Vec3				expectedDirection;		// flat, from the keeper
	};
	// The keeper is at z -46 and both mates at z -36, ten units to either side, which gives (10,
	// 0, 10) and (-10, 0, 10). The centre spot is at the origin, straight ahead of him.
	const Case cases[] = {
		{ "GoalKeeper",			true,	glm::normalize(Vec3(10.0f, 0.0f, 10.0f)) },		// PlayerTeam1 mate
		{ "GoalKeeper_Oponent",	true,	glm::normalize(Vec3(-10.0f, 0.0f, 10.0f)) },	// OponentTeam mate
		{ "GoalKeeper",			false,	Vec3(0.0f, 0.0f, 1.0f) },						// nobody: the centre
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::string(c.keeperTag) + (c.mateSelectable ? " with a mate" : " alone"));
		// Rebuilds the scene for each case, so no keeper, player or pending throw is carried over.
		// The test framework's own SetUp and TearDown still pair up around the loop. Pointers from
		// before this point are dead, which is why the keeper and players are made inside it.
		TearDown();
		SetUp();
		match::GoalKeeper_Script &k = AddKeeper(c.keeperTag);
		match::Player_Script &user = AddPlayer("PlayerTeam1", Vec3(10.0f, 0.0f, -36.0f));
		match::Player_Script &rival = AddPlayer("OponentTeam", Vec3(-10.0f, 0.0f, -36.0f));
		Begin();
		// Both sides are changed together, so in the last case there is no free player at all, not
		// even a rival to throw to by mistake.
		user.temporallyUnselectable = !c.mateSelectable;
		rival.temporallyUnselectable = !c.mateSelectable;
		PlaceBall(k.GetTransform().TransformPoint(Vec3(0.0f, 0.0f, 0.4f)));
		TouchKeeper(k);
		// The 400 frames have to cover the get-up, the hold and the throw in one go.
		ASSERT_TRUE(eng->StepUntil([&] { return k.state == GoalKeeper_State::GO_ORIGIN; }, 400));
		Step();
		const Vec3 v = ballBody->Velocity();
		EXPECT_GT(glm::dot(glm::normalize(Vec3(v.x, 0.0f, v.z)), c.expectedDirection), 0.99f);
	}
}

TEST_F(KeeperFixture, DiveZoneRules) {
	using Zone = match::GoalKeeperDiveZone;
	const Vec3 forward(0.0f, 0.0f, 1.0f);
	// Speed above 5, heading towards the keeper's front.
	EXPECT_FALSE(Zone::BallComesAtKeeper(forward, Vec3(0.0f, 0.0f, -5.0f)));
	// The limit is strict: 5 exactly is too slow and 5.01 is enough.
	EXPECT_TRUE(Zone::BallComesAtKeeper(forward, Vec3(0.0f, 0.0f, -5.01f)));
	// A slanting shot counts too: its speed is the root of 53, about 7.3, and it still comes
	// mostly against the keeper's front.
	EXPECT_TRUE(Zone::BallComesAtKeeper(forward, Vec3(4.0f, 1.0f, -6.0f)));
	EXPECT_FALSE(Zone::BallComesAtKeeper(forward, Vec3(0.0f, 0.0f, 12.0f)));	// moving away
	EXPECT_FALSE(Zone::BallComesAtKeeper(forward, Vec3(12.0f, 0.0f, 0.0f)));	// across: 89.5 game degrees

	struct Row {
		bool				lower;
		const char *		tag;
		const char *		animation;
		GoalKeeper_State	state;
		float				save;
	};
	// The side tags appear in both halves, and the component decides between the high and the low
	// clip. The low right dive saves for 0.85 s, not the 0.8 of the other three side dives, and
	// the straight jumps for 1 s.
	const Row rows[] = {
		{ false, "GoalKeeper_Jump_Left",	"gk_jump_left_up",		GoalKeeper_State::JUMP_LEFT,		0.8f },
		{ false, "GoalKeeper_Jump_Right",	"gk_jump_right_up",		GoalKeeper_State::JUMP_RIGHT,		0.8f },
		{ false, "Jump_up",					"Jump_up",				GoalKeeper_State::Jump_up,			1.0f },
		{ false, "jump_high",				"jump_high",			GoalKeeper_State::Jump_high,		1.0f },
		{ true,  "GoalKeeper_Jump_Left",	"gk_jump_left_down",	GoalKeeper_State::JUMP_LEFT_RASO,	0.8f },
		{ true,  "GoalKeeper_Jump_Right",	"gk_jump_right_down",	GoalKeeper_State::JUMP_RIGHT_RASO,	0.85f },
		{ true,  "Jump_down",				"Jump_down",			GoalKeeper_State::Jump_down,		1.0f },
	};
	engine::GameObject &o = eng->Scene().CreateObject("zones");
	match::GoalKeeperJump &upper = o.AddComponent<match::GoalKeeperJump>();
	match::GoalKeeperJump_Down &lower = o.AddComponent<match::GoalKeeperJump_Down>();
	for (const Row &r : rows) {
		SCOPED_TRACE(r.tag);
		// The casts give both branches the same base type, which the conditional needs, and the
		// row is then asked for through that base.
		const auto row = (r.lower ? static_cast<Zone &>(lower) : static_cast<Zone &>(upper)).RowFor(r.tag);
		ASSERT_TRUE(row.has_value());
		EXPECT_EQ(row->animation, r.animation);
		EXPECT_EQ(row->state, r.state);
		EXPECT_FLOAT_EQ(row->saveSeconds, r.save);
	}
	// A tag that belongs to the other half gives an empty result and not some default row.
	EXPECT_FALSE(upper.RowFor("Jump_down").has_value());
	EXPECT_FALSE(lower.RowFor("jump_high").has_value());
}

TEST_F(KeeperFixture, AFastShotIntoTheLeftZoneMakesTheKeeperDiveAndTheSaveCameraFly) {
	match::GoalKeeper_Script &k = AddKeeper();
	engine::GameObject &saveCamera = eng->Scene().CreateObject("save camera");
	engine::Camera &camera = saveCamera.AddComponent<engine::Camera>();
	// Starts switched off, so finding it on later proves that the dive did it.
	camera.SetEnabled(false);
	// The zone is given the object and not the flight, so the flight sits on the same object as
	// the camera.
	FakeSaveFlight &flight = saveCamera.AddComponent<FakeSaveFlight>();
	engine::GameObject &zoneObject = eng->Scene().CreateObject("zone");
	// The tag picks the row: in the upper zone this one means the clip gk_jump_left_up and 0.8 s
	// of saving.
	zoneObject.SetTag("GoalKeeper_Jump_Left");
	match::GoalKeeperJump &zone = zoneObject.AddComponent<match::GoalKeeperJump>();
	zone.goalKeeper = &k;
	zone.camera_goalkeeper = &saveCamera;
	Begin();
	engine::Contact contact;
	contact.other = ballObject;

	// Held, slow or going away: no dive.
	ballBody->SetKinematic(true);
	PlaceBall(Vec3(-2.0f, 1.5f, -44.0f));
	ballBody->SetVelocity(Vec3(0.0f, 0.0f, -20.0f));
	zone.OnTriggerEnter(contact);
	// Free again, so the next two balls are refused for their motion alone: one is exactly at the
	// limit of 5, the other fast but going away.
	ballBody->SetKinematic(false);
	for (const Vec3 &v : { Vec3(0.0f, 0.0f, -5.0f), Vec3(0.0f, 0.0f, 20.0f) }) {
		ballBody->SetVelocity(v);
		zone.OnTriggerEnter(contact);
	}
	EXPECT_EQ(k.state, GoalKeeper_State::RESTING);
	EXPECT_EQ(flight.slides, 0);

	ballBody->SetVelocity(Vec3(0.0f, 0.0f, -20.0f));
	const float x0 = k.GetTransform().Position().x;
	zone.OnTriggerEnter(contact);
	EXPECT_EQ(k.state, GoalKeeper_State::JUMP_LEFT);
	EXPECT_EQ(k.animation_name, "gk_jump_left_up");
	EXPECT_TRUE(k.is_save_ball);
	EXPECT_TRUE(k.thisAnimator->IsName("gk_jump_left_up"));
	EXPECT_TRUE(camera.Enabled());
	// One flight in total, so the three refused contacts above started none.
	EXPECT_EQ(flight.slides, 1);
	EXPECT_FLOAT_EQ(flight.lastPosition, 1.0f);
	EXPECT_TRUE(eng->Log().Contains("Left"));

	// The keeper faces +z, so its left is -x: it slides there at 7 per second for 45 % of the dive.
	Step(12);
	// Twelve frames are 0.2 s, and at 7 per second that is 1.4 units.
	EXPECT_NEAR(k.GetTransform().Position().x, x0 - 7.0f * 12.0f / 60.0f, 0.02f);
	EXPECT_EQ(k.state, GoalKeeper_State::JUMP_LEFT);
	// Together with the twelve frames this makes 0.9 s, past the 0.8 s this dive counts as a save.
	eng->StepSeconds(0.7f);
	EXPECT_FALSE(k.is_save_ball);
	// When the dive animation hands over, the keeper chases the loose ball.
	ASSERT_TRUE(eng->StepUntil([&] { return k.state == GoalKeeper_State::STOLE_BALL; }, 30));
	// 45 % of a 1 s clip at 7 per second gives 3.15 units. One frame covers about 0.12, so the
	// slack allows for the slide ending a frame early or late.
	EXPECT_NEAR(k.GetTransform().Position().x, x0 - 7.0f * 0.45f, 0.15f);
}

} // namespace keepertest

namespace keepertest {

// Through the physics step: a ball rolled into the keeper is gathered without any help.
TEST_F(KeeperFixture, GathersABallRolledIntoHim) {
	match::GoalKeeper_Script &k = AddKeeper();
	Begin();
	// With the keeper at 0.3, taking off 0.19 puts the ball at 0.11, its own radius, so it rolls
	// on the floor. Three units at 6 per second take half a second, well within the 60 frames. At
	// that distance he may run out to meet it, which does no harm because a chasing keeper can
	// gather too.
	PlaceBall(k.GetTransform().Position() + Vec3(0.0f, -0.19f, 3.0f), Vec3(0.0f, 0.0f, -6.0f));
	ASSERT_TRUE(eng->StepUntil([&] { return k.state == GoalKeeper_State::GET_BALL_DOWN; }, 60));
	EXPECT_EQ(inGame->lastTouched, &k.Object());
}

} // namespace keepertest
