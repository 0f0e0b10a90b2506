#include "looks/AnimationSets.h"

#include "looks/FigureStates.h"

#include <cmath>
#include <initializer_list>

namespace looks {

using namespace engine;

namespace {

constexpr float kTau = 2.0f * math::kPi;

float Smooth(float t) { return math::SmoothStep(0.0f, 1.0f, t); }
float Wave(float phase) { return std::sin(kTau * phase); }

struct Key {
	float				t;
	Pose				pose;
};

// Keyframes at increasing times, eased in and out between neighbours; before the first and after the
// last key the pose holds.
Pose Keys(float t, std::initializer_list<Key> keys) {
	const Key *prev = keys.begin();
	if (t <= prev->t) {
		return prev->pose;
	}
	for (const Key *k = keys.begin() + 1; k != keys.end(); ++k) {
		if (t <= k->t) {
			const float span = k->t - prev->t;
			return Lerp(prev->pose, k->pose, Smooth(span > 0.0f ? (t - prev->t) / span : 1.0f));
		}
		prev = k;
	}
	return prev->pose;
}

// ---- building blocks ----

Pose Stand() {
	Pose p;
	p.armLeft = { 4.0f, 8.0f, 0.0f, 12.0f, 0.0f };
	p.armRight = p.armLeft;
	p.legLeft.abduct = p.legRight.abduct = 3.0f;
	return p;
}

// Lowers the hips by `drop` with both feet kept on the floor: thighs forward and shins back by the
// same angle, so the knees come forward as in a real squat.
Pose Crouched(Pose p, float drop) {
	constexpr float kLegs = 0.86f;	// hip joint to ankle, straight
	const float c = math::Clamp((kLegs - drop) / kLegs, 0.2f, 1.0f);
	const float flex = std::acos(c) * math::kRad2Deg;
	p.root.y = -drop;
	p.legLeft.flex = p.legRight.flex = flex;
	p.legLeft.knee = p.legRight.knee = 2.0f * flex;
	p.legLeft.ankle = p.legRight.ankle = 0.5f * flex;
	return p;
}

// Knees soft, weight forward: the stance of a player waiting for the ball.
Pose Ready(float crouch = 1.0f) {
	Pose p = Crouched(Stand(), 0.05f * crouch);
	p.lean = 10.0f * crouch;
	p.legLeft.abduct = p.legRight.abduct = 8.0f;
	p.armLeft = { 20.0f, 15.0f, 0.0f, 35.0f, 0.0f };
	p.armRight = p.armLeft;
	return p;
}

// The goalkeeper's set position: low, hands open in front.
Pose KeeperReady() {
	Pose p = Crouched(Ready(1.0f), 0.16f);
	p.lean = 24.0f;
	p.headPitch = -18.0f;
	p.legLeft.abduct = p.legRight.abduct = 14.0f;
	p.armLeft = { 45.0f, 32.0f, 0.0f, 40.0f, 10.0f };
	p.armRight = p.armLeft;
	return p;
}

// One stride cycle: legs swing opposite to arms, the body bobs twice a cycle. amount 0 stands.
Pose RunCycle(float phase, float amount, float turn = 0.0f) {
	Pose p = Stand();
	const float s = Wave(phase);
	const float c = std::cos(kTau * phase);
	p.root.y = -0.035f * amount * std::fabs(s);	// legs spread: hips lower
	p.lean = 12.0f * amount;
	p.roll = 10.0f * turn * amount;
	p.twist = -8.0f * s * amount;
	p.legLeft.flex = 38.0f * s * amount;
	p.legRight.flex = -38.0f * s * amount;
	// The leg swinging forwards folds, the planted one stays nearly straight.
	p.legLeft.knee = 12.0f * amount + 70.0f * amount * std::max(0.0f, c);
	p.legRight.knee = 12.0f * amount + 70.0f * amount * std::max(0.0f, -c);
	p.legLeft.ankle = 10.0f * s * amount;
	p.legRight.ankle = -10.0f * s * amount;
	p.armLeft = { -40.0f * s * amount + 5.0f, 10.0f, 0.0f, 15.0f + 70.0f * amount, 0.0f };
	p.armRight = { 40.0f * s * amount + 5.0f, 10.0f, 0.0f, 15.0f + 70.0f * amount, 0.0f };
	return p;
}

// Stepping backwards, facing the play.
Pose BackpedalCycle(float phase) {
	Pose p = Ready(0.6f);
	const float s = Wave(phase);
	p.lean = 2.0f;
	p.legLeft.flex = 12.0f + 22.0f * s;
	p.legRight.flex = 12.0f - 22.0f * s;
	p.legLeft.knee = 25.0f + 30.0f * std::max(0.0f, -s);
	p.legRight.knee = 25.0f + 30.0f * std::max(0.0f, s);
	p.armLeft = { 15.0f, 30.0f, 0.0f, 40.0f, 0.0f };
	p.armRight = p.armLeft;
	p.root.y = -0.04f - 0.02f * std::fabs(s);
	return p;
}

// A kick with the right foot: contact at `strike`; windup before, follow-through after.
Pose RightFootKick(float t, float strike, float power, const Pose &from, const Pose &to) {
	Pose windup = Ready(0.7f);
	windup.legRight = { -45.0f * power, 6.0f, 90.0f, -10.0f };
	windup.legLeft = { 20.0f, 6.0f, 25.0f, 10.0f };
	windup.armLeft = { 30.0f, 55.0f, 0.0f, 25.0f, 0.0f };
	windup.armRight = { -20.0f, 30.0f, 0.0f, 30.0f, 0.0f };
	windup.lean = 4.0f;
	windup.twist = 12.0f;
	Pose contact = windup;
	contact.legRight = { 35.0f, 3.0f, 12.0f, -25.0f };
	contact.lean = 10.0f;
	contact.twist = -10.0f;
	contact.armRight = { 10.0f, 40.0f, 0.0f, 25.0f, 0.0f };
	Pose follow = contact;
	follow.legRight = { 40.0f + 45.0f * power, 3.0f, 5.0f, -30.0f };
	follow.lean = -6.0f * power;
	follow.twist = -20.0f;
	follow.armLeft = { 55.0f, 60.0f, 0.0f, 20.0f, 0.0f };
	const float w = std::max(0.05f, strike * 0.55f);
	return Keys(t, { { 0.0f, from }, { strike - w, windup }, { strike, contact }, { strike + 0.2f, follow }, { 1.0f, to } });
}

// A turn of the whole body about the vertical over [0, end], degrees to its right.
Pose Spin(float t, float degrees, float amount) {
	Pose p = RunCycle(t * 1.5f, 0.6f * amount);
	p.yaw = degrees * Smooth(t);
	p.armLeft.abduct = p.armRight.abduct = 35.0f;
	p.lean = 14.0f;
	return p;
}

Pose Mirror(const Pose &p) {
	Pose m = p;
	m.root.x = -p.root.x;
	m.roll = -p.roll;
	m.yaw = -p.yaw;
	m.sideBend = -p.sideBend;
	m.twist = -p.twist;
	m.headYaw = -p.headYaw;
	m.armLeft = p.armRight;
	m.armRight = p.armLeft;
	m.legLeft = p.legRight;
	m.legRight = p.legLeft;
	return m;
}

// ---- outfield player ----

Pose OutfieldIdle2(float t, const PoseInput &) {
	Pose p = Ready(0.8f);
	p.root.y += 0.012f * Wave(t);
	p.armLeft.flex += 4.0f * Wave(t);
	p.armRight.flex -= 4.0f * Wave(t);
	return p;
}

// The locomotion blend: stands at forward 0, runs at forward 1.
Pose OutfieldIdle(float t, const PoseInput &in) {
	const float amount = math::Clamp01(std::fabs(in.forward));
	Pose stand = Stand();
	stand.root.y = 0.008f * Wave(t);
	return Lerp(stand, RunCycle(t, 1.0f, in.turn), amount);
}

Pose OutfieldRun(float t, const PoseInput &in) { return RunCycle(t, 1.0f, in.turn); }

Pose OutfieldPass(float t, const PoseInput &) { return RightFootKick(t, 0.2f, 0.6f, Ready(0.6f), Stand()); }

Pose OutfieldShoot(float t, const PoseInput &) {
	// The shot leaves at 10 %: the clip starts already wound up.
	Pose wound = Ready(0.7f);
	wound.legRight = { -50.0f, 6.0f, 95.0f, -10.0f };
	wound.armLeft = { 30.0f, 60.0f, 0.0f, 25.0f, 0.0f };
	return RightFootKick(t, 0.1f, 1.0f, wound, Ready(0.6f));
}

// Half a turn before the game flips the figure round at 40 %, then straight on in the new direction.
Pose OutfieldFastTurn(float t, const PoseInput &) {
	Pose p = RunCycle(t * 0.8f, 0.5f);
	p.lean = 18.0f;
	if (t < 0.4f) {
		p.yaw = 180.0f * Smooth(t / 0.4f);
		p.root.y -= 0.08f * std::sin(math::kPi * t / 0.4f);
	}
	return p;
}

Pose OutfieldRunningBack(float t, const PoseInput &) { return BackpedalCycle(t * 2.0f); }
Pose OutfieldSpinOpponent(float t, const PoseInput &) { return Spin(t, 360.0f, 1.0f); }
Pose OutfieldSpinPlayer(float t, const PoseInput &) { return Spin(t, -360.0f, 1.0f); }

// Sliding tackle: down on the left hip, right leg stretched at the ball, back up and away.
Pose OutfieldSlideTackle(float t, const PoseInput &) {
	Pose slide = Stand();
	slide.root = Vec3(0.0f, -0.57f, 0.1f);
	slide.tilt = -38.0f;
	slide.lean = 20.0f;
	slide.legRight = { 45.0f, 5.0f, 5.0f, 0.0f };	// stretched along the floor at the ball
	slide.legLeft = { 50.0f, 10.0f, 30.0f, 0.0f };	// folded under, sliding on the shin
	slide.armLeft = { 10.0f, 70.0f, 0.0f, 20.0f, 0.0f };
	slide.armRight = { 30.0f, 55.0f, 0.0f, 20.0f, 0.0f };
	return Keys(t, { { 0.0f, RunCycle(0.0f, 1.0f) }, { 0.2f, slide }, { 0.6f, slide }, { 0.85f, Ready(0.9f) }, { 1.0f, RunCycle(0.0f, 1.0f) } });
}

// Standing tackle: a long lunge of the left leg that pokes the ball away.
Pose OutfieldLunge(float t, const PoseInput &) {
	Pose lunge = Ready(1.0f);
	lunge.root = Vec3(0.0f, -0.22f, 0.15f);
	lunge.lean = 28.0f;
	lunge.legLeft = { 70.0f, 6.0f, 15.0f, 10.0f };
	lunge.legRight = { -25.0f, 5.0f, 60.0f, 0.0f };
	lunge.armLeft = { -10.0f, 45.0f, 0.0f, 30.0f, 0.0f };
	lunge.armRight = { 50.0f, 35.0f, 0.0f, 30.0f, 0.0f };
	return Keys(t, { { 0.0f, RunCycle(0.0f, 1.0f) }, { 0.25f, lunge }, { 0.55f, lunge }, { 1.0f, RunCycle(0.0f, 1.0f) } });
}

// Throw-in: ball held behind the head (the start pose is held with speed 0), released at 6 %.
Pose OutfieldThrow(float t, const PoseInput &) {
	Pose back = Stand();
	back.lean = -14.0f;
	back.headPitch = -10.0f;
	back.legLeft.flex = 10.0f;
	back.legRight.flex = -10.0f;
	back.legRight.knee = 12.0f;
	back.armLeft = { 165.0f, 12.0f, 0.0f, 95.0f, 0.0f };
	back.armRight = back.armLeft;
	Pose release = back;
	release.lean = 8.0f;
	release.armLeft = { 150.0f, 10.0f, 0.0f, 25.0f, 0.0f };
	release.armRight = release.armLeft;
	Pose follow = release;
	follow.lean = 22.0f;
	follow.armLeft = { 95.0f, 10.0f, 0.0f, 5.0f, 0.0f };
	follow.armRight = follow.armLeft;
	return Keys(t, { { 0.0f, back }, { 0.06f, release }, { 0.2f, follow }, { 0.5f, follow }, { 1.0f, Ready(0.8f) } });
}

// Backing away from the ball before a set piece: two slow steps.
Pose OutfieldOneStepBack(float t, const PoseInput &) {
	Pose p = BackpedalCycle(t);
	p.armLeft.abduct = p.armRight.abduct = 20.0f;
	return Lerp(p, Ready(0.8f), Smooth((t - 0.8f) / 0.2f));
}

Pose OutfieldCornerKick(float t, const PoseInput &) {
	return RightFootKick(t, 0.5f, 1.0f, RunCycle(0.25f, 0.8f), Ready(0.6f));
}

// ---- goalkeepers ----

Pose KeeperIdle(float t, const PoseInput &) {
	Pose p = KeeperReady();
	p.root.y += 0.015f * Wave(t * 2.0f);
	p.armLeft.abduct += 4.0f * Wave(t);
	p.armRight.abduct += 4.0f * Wave(t);
	return p;
}

Pose KeeperStoleBall(float t, const PoseInput &) {
	Pose p = RunCycle(t, 1.0f);
	p.lean = 20.0f;
	p.armLeft = { 45.0f, 25.0f, 0.0f, 35.0f, 0.0f };
	p.armRight = p.armLeft;
	return p;
}

// Arms folded round the ball in front of the chest; the right hand carries it.
Pose HoldingBall(Pose p) {
	p.armLeft = { 55.0f, 12.0f, 0.0f, 95.0f, 0.0f };
	p.armRight = { 50.0f, 8.0f, 0.0f, 90.0f, 0.0f };
	return p;
}

Pose KeeperGetBallDown(float t, const PoseInput &) {
	Pose scoop = Crouched(KeeperReady(), 0.34f);
	scoop.lean = 48.0f;
	scoop.armLeft = { 70.0f, 10.0f, 0.0f, 15.0f, 20.0f };
	scoop.armRight = scoop.armLeft;
	Pose gathered = HoldingBall(scoop);
	gathered.lean = 30.0f;
	return Keys(t, { { 0.0f, KeeperReady() }, { 0.35f, scoop }, { 0.7f, gathered }, { 1.0f, gathered } });
}

Pose KeeperGetBallUp(float t, const PoseInput &) {
	Pose low = HoldingBall(Crouched(KeeperReady(), 0.3f));
	low.lean = 30.0f;
	return Keys(t, { { 0.0f, low }, { 0.6f, HoldingBall(Stand()) }, { 1.0f, HoldingBall(Stand()) } });
}

// An underarm roll-out to a team-mate: released at 56 %.
Pose KeeperPassHand(float t, const PoseInput &) {
	Pose back = HoldingBall(Stand());
	back.root.y = -0.08f;
	back.lean = 20.0f;
	back.armRight = { -45.0f, 20.0f, 0.0f, 15.0f, 0.0f };
	back.armLeft = { 55.0f, 25.0f, 0.0f, 20.0f, 0.0f };
	back.legLeft = { 40.0f, 5.0f, 45.0f, 10.0f };
	back.legRight = { -15.0f, 5.0f, 20.0f, 0.0f };
	Pose release = back;
	release.root.y = -0.16f;
	release.legLeft = { 55.0f, 5.0f, 70.0f, 15.0f };
	release.lean = 32.0f;
	release.armRight = { 60.0f, 10.0f, 0.0f, 5.0f, 0.0f };
	Pose follow = release;
	follow.armRight = { 95.0f, 10.0f, 0.0f, 5.0f, 0.0f };
	follow.lean = 20.0f;
	return Keys(t, { { 0.0f, HoldingBall(Stand()) }, { 0.35f, back }, { 0.56f, release }, { 0.75f, follow }, { 1.0f, KeeperReady() } });
}

Pose KeeperGoalKick(float t, const PoseInput &) { return RightFootKick(t, 0.6f, 1.0f, RunCycle(0.25f, 0.8f), Stand()); }

// A sideways dive to the figure's left (mirrored for the right): push, stretch, land on the side.
Pose DiveLeft(float t, float high) {
	Pose load = KeeperReady();
	load.root.x = 0.08f;
	load.sideBend = 10.0f;
	load.legLeft.knee = 95.0f;
	Pose stretch = Stand();
	stretch.root = Vec3(-0.35f, -0.4f + 0.75f * high, 0.0f);
	stretch.roll = -(60.0f + 25.0f * (1.0f - high));
	stretch.sideBend = -12.0f;
	stretch.armLeft = { 0.0f, 172.0f, 0.0f, 5.0f, 0.0f };
	stretch.armRight = { 0.0f, 168.0f, 0.0f, 8.0f, 0.0f };
	stretch.legRight = { 10.0f, 20.0f, 15.0f, 0.0f };
	stretch.legLeft = { 5.0f, 5.0f, 10.0f, 0.0f };
	Pose landed = stretch;
	landed.root = Vec3(-0.5f, -0.68f, 0.0f);
	landed.roll = -90.0f;
	landed.legRight = { 25.0f, 10.0f, 40.0f, 0.0f };
	return Keys(t, { { 0.0f, KeeperReady() }, { 0.12f, load }, { 0.4f, stretch }, { 0.62f, stretch }, { 0.85f, landed }, { 1.0f, landed } });
}

Pose KeeperDiveLeftUp(float t, const PoseInput &) { return DiveLeft(t, 1.0f); }
Pose KeeperDiveRightUp(float t, const PoseInput &) { return Mirror(DiveLeft(t, 1.0f)); }
Pose KeeperDiveLeftDown(float t, const PoseInput &) { return DiveLeft(t, 0.0f); }
Pose KeeperDiveRightDown(float t, const PoseInput &) { return Mirror(DiveLeft(t, 0.0f)); }

Pose Jump(float t, float lift) {
	Pose air = Stand();
	air.root.y = lift;
	air.armLeft = { 172.0f, 12.0f, 0.0f, 5.0f, 0.0f };
	air.armRight = air.armLeft;
	air.legLeft = { 20.0f * lift, 5.0f, 60.0f * lift, -20.0f };
	air.legRight = air.legLeft;
	const Pose crouch = Crouched(KeeperReady(), 0.25f);
	return Keys(t, { { 0.0f, KeeperReady() }, { 0.15f, crouch }, { 0.4f, air }, { 0.55f, air }, { 0.8f, crouch }, { 1.0f, KeeperReady() } });
}

Pose KeeperJumpUp(float t, const PoseInput &) { return Jump(t, 0.35f); }
Pose KeeperJumpHigh(float t, const PoseInput &) { return Jump(t, 0.55f); }

// Dropping to the knees to smother a low shot straight at the keeper.
Pose KeeperJumpDown(float t, const PoseInput &) {
	Pose down = KeeperReady();
	down.root.y = -0.5f;
	down.lean = 45.0f;
	down.legLeft = { 20.0f, 10.0f, 120.0f, 0.0f };	// down on the left knee
	down.legRight = { 80.0f, 10.0f, 110.0f, 10.0f };
	down.armLeft = { 75.0f, 12.0f, 0.0f, 10.0f, 20.0f };
	down.armRight = down.armLeft;
	return Keys(t, { { 0.0f, KeeperReady() }, { 0.3f, down }, { 0.75f, down }, { 1.0f, KeeperReady() } });
}

// ---- referee ----

Pose RefereeIdle(float t, const PoseInput &) {
	Pose p = Stand();
	p.root.y = 0.006f * Wave(t);
	p.armLeft = { 10.0f, 12.0f, 0.0f, 25.0f, 0.0f };
	p.armRight = p.armLeft;
	return p;
}

Pose RefereeRun(float t, const PoseInput &) { return RunCycle(t, 0.7f); }

// ---- penalty taker ----

// Run-up over the first 55 %, plant, strike at 72 %, follow through. The flow freezes the figure
// around 60 % and lets it go on at the swipe, so the foot meets the ball soon after.
Pose TakerKick(float t, const PoseInput &) {
	constexpr float runUp = 0.55f;
	const float strides = 1.0f;
	if (t <= runUp) {
		return RunCycle(t / runUp * strides, 0.85f);
	}
	return RightFootKick((t - runUp) / (1.0f - runUp), (0.72f - runUp) / (1.0f - runUp), 1.0f,
						 RunCycle(strides, 0.85f), Stand());
}

// ---- penalty keeper ----

Pose PenaltyKeeperIdle(float t, const PoseInput &) { return KeeperIdle(t, PoseInput{}); }

// Side-steps along the line: feet apart and together, hips level.
Pose SideStep(float t, float towardsRight) {
	Pose p = KeeperReady();
	const float s = std::fabs(Wave(t * 0.5f));
	p.legLeft.abduct = 14.0f + 14.0f * (towardsRight > 0 ? 1.0f - s : s);
	p.legRight.abduct = 14.0f + 14.0f * (towardsRight > 0 ? s : 1.0f - s);
	p.root.y -= 0.02f * s;
	p.root.x = 0.04f * towardsRight * s;
	return p;
}

Pose PenaltyKeeperMoveLeft(float t, const PoseInput &) { return SideStep(t, -1.0f); }
Pose PenaltyKeeperMoveRight(float t, const PoseInput &) { return SideStep(t, 1.0f); }

// The dive reaches for the point the blend parameters give: sideways 0.4 .. 2.4 m by "distance",
// 0.3 .. 1.8 m high by "height", to the keeper's left when "direction" is over 0.5. Trunk and
// straight arms form one line from the hips to the hands, tipped over until it points at the target;
// what the body cannot reach the game covers by sliding the figure.
Pose PenaltyKeeperSave(float t, const PoseInput &in) {
	const float side = in.direction >= 0.5f ? -1.0f : 1.0f;	// -1: its left (-x)
	const float reachX = 0.4f + 2.0f * math::Clamp01(in.distance);
	const float reachY = 0.3f + 1.5f * math::Clamp01(in.height);
	constexpr float kLine = 1.12f;		// hips to fingertips with the arms straight overhead
	const float hipsX = std::min(0.5f, 0.2f + 0.25f * in.distance);
	const float lateral = std::max(0.0f, reachX - hipsX);
	const float sinTip = std::min(1.0f, lateral / kLine);
	float tip = std::asin(sinTip) * math::kRad2Deg;
	float hipsY = reachY - kLine * std::cos(tip * math::kDeg2Rad);
	if (hipsY < 0.3f) {
		// A low ball: the line tips past the horizontal from hips kept off the ground.
		hipsY = 0.3f;
		tip = std::min(115.0f, std::atan2(lateral, reachY - hipsY) * math::kRad2Deg);
	}
	hipsY = std::min(hipsY, 1.35f);
	Pose stretch = Stand();
	stretch.root = Vec3(side * hipsX, hipsY - GetBoneInfo(BoneId::Hips).offset.y, 0.0f);
	stretch.roll = side * tip;
	stretch.armLeft = { 0.0f, 174.0f, 0.0f, 3.0f, 0.0f };
	stretch.armRight = stretch.armLeft;
	stretch.legLeft = { 8.0f, side < 0 ? 4.0f : 22.0f, 12.0f, 0.0f };
	stretch.legRight = { 8.0f, side < 0 ? 22.0f : 4.0f, 12.0f, 0.0f };
	Pose load = KeeperReady();
	load.root.x = -side * 0.06f;
	load.sideBend = side * 8.0f;
	Pose landed = stretch;
	landed.root = Vec3(side * (hipsX + 0.1f), std::min(hipsY, 0.3f) - 0.95f, 0.0f);
	landed.roll = side * std::max(tip, 85.0f);
	return Keys(t, { { 0.0f, KeeperReady() }, { 0.12f, load }, { 0.38f, stretch }, { 0.68f, stretch }, { 0.9f, landed }, { 1.0f, landed } });
}

// Straight at the keeper: arms go up for a high ball (with a jump), down for a low one (a crouch).
Pose PenaltyKeeperSaveCenter(float t, const PoseInput &in) {
	const float h = math::Clamp01(in.height);
	const float reachY = 0.3f + 1.5f * h;
	const float flex = 25.0f + 150.0f * h;
	constexpr float kShoulder = 1.45f, kArm = 0.63f;
	const float rootY = math::Clamp(reachY - kShoulder + kArm * std::cos(flex * math::kDeg2Rad), -0.45f, 0.35f);
	Pose reach = rootY < 0.0f ? Crouched(KeeperReady(), -rootY) : Stand();
	reach.root.y = rootY;
	reach.lean = rootY < 0.0f ? 20.0f : 0.0f;
	reach.armLeft = { flex, 10.0f, 0.0f, 5.0f, 0.0f };
	reach.armRight = reach.armLeft;
	if (rootY > 0.0f) {
		reach.legLeft = { 15.0f, 5.0f, 40.0f, -15.0f };
		reach.legRight = reach.legLeft;
	}
	return Keys(t, { { 0.0f, KeeperReady() }, { 0.35f, reach }, { 0.65f, reach }, { 1.0f, KeeperReady() } });
}

// ---- celebration ----

Pose CelebrateJump(float t, const PoseInput &) {
	Pose p = Stand();
	const float hop = std::fabs(Wave(t * 0.5f));
	p.root.y = 0.22f * hop;
	p.armLeft = { 160.0f + 15.0f * Wave(t), 25.0f, 0.0f, 30.0f, 0.0f };
	p.armRight = { 160.0f - 15.0f * Wave(t), 25.0f, 0.0f, 30.0f, 0.0f };
	p.legLeft.knee = p.legRight.knee = 40.0f * hop;
	p.legLeft.flex = p.legRight.flex = 20.0f * hop;
	p.headPitch = -20.0f;
	return p;
}

Pose CelebrateAeroplane(float t, const PoseInput &) {
	Pose p = RunCycle(t * 2.0f, 0.7f);
	p.yaw = 360.0f * t;
	p.roll = 15.0f * Wave(t);
	p.armLeft = { 0.0f, 88.0f, 0.0f, 5.0f, 0.0f };
	p.armRight = p.armLeft;
	return p;
}

// ---- the tables ----

AnimatorParameter Float(const char *name, float v = 0.0f) { return { name, AnimatorParameterType::Float, v }; }
AnimatorParameter Int(const char *name, int v = 0) { return { name, AnimatorParameterType::Int, static_cast<float>(v) }; }
AnimatorParameter Bool(const char *name, bool v = false) { return { name, AnimatorParameterType::Bool, v ? 1.0f : 0.0f }; }

std::vector<AnimationSet> BuildSets() {
	std::vector<AnimationSet> sets;
	sets.push_back({ "outfield player", states::Idle2,
		{
			{ states::Idle2, 1.6f, true, "", OutfieldIdle2 },
			{ states::Idle, 0.7f, true, "", OutfieldIdle },
			{ states::Run, 0.7f, true, "", OutfieldRun },
			{ states::pase, 0.6f, false, states::Idle, OutfieldPass },
			{ states::shooting, 0.8f, false, states::Idle, OutfieldShoot },
			{ states::Fast_turn, 0.6f, false, states::Idle, OutfieldFastTurn },
			{ states::runing_back, 0.8f, false, states::Idle2, OutfieldRunningBack },
			{ states::spin_oponent, 0.9f, false, states::Run, OutfieldSpinOpponent },
			{ states::tackle1, 0.9f, false, states::Run, OutfieldSlideTackle },
			{ states::spin_player, 0.9f, false, states::Run, OutfieldSpinPlayer },
			{ states::tackle, 0.9f, false, states::Run, OutfieldLunge },
			{ states::Throw, 1.0f, false, states::Idle2, OutfieldThrow },
			{ states::one_step_back, 1.0f, false, states::Idle2, OutfieldOneStepBack },
			{ states::corner_kick, 0.8f, false, states::Idle2, OutfieldCornerKick },
		},
		{ Float("forward"), Float("turn") }, {} });
	sets.push_back({ "match keeper", states::gk_idle,
		{
			{ states::gk_idle, 1.2f, true, "", KeeperIdle },
			{ states::Idle2, 1.6f, true, "", OutfieldIdle2 },
			{ states::Run, 0.7f, true, "", OutfieldRun },
			{ states::stole_ball, 0.7f, true, "", KeeperStoleBall },
			{ states::Get_ball_down, 1.0f, false, "", KeeperGetBallDown },
			{ states::Get_ball_up, 1.0f, false, "", KeeperGetBallUp },
			{ states::pass_hand, 1.0f, false, states::gk_idle, KeeperPassHand },
			{ states::one_step_back, 1.0f, false, states::gk_idle, OutfieldOneStepBack },
			{ states::corner_kick, 1.0f, false, states::gk_idle, KeeperGoalKick },
			{ states::gk_jump_left_up, 1.1f, false, states::gk_idle, KeeperDiveLeftUp },
			{ states::gk_jump_right_up, 1.1f, false, states::gk_idle, KeeperDiveRightUp },
			{ states::Jump_up, 1.1f, false, states::gk_idle, KeeperJumpUp },
			{ states::jump_high, 1.1f, false, states::gk_idle, KeeperJumpHigh },
			{ states::gk_jump_left_down, 1.1f, false, states::gk_idle, KeeperDiveLeftDown },
			{ states::gk_jump_right_down, 1.1f, false, states::gk_idle, KeeperDiveRightDown },
			{ states::Jump_down, 1.1f, false, states::gk_idle, KeeperJumpDown },
		},
		{ Float("forward"), Float("turn") }, {} });
	sets.push_back({ "referee", states::Idle,
		{
			{ states::Idle, 1.6f, true, "", RefereeIdle },
			{ states::Run, 0.8f, true, "", RefereeRun },
		},
		{}, {} });
	sets.push_back({ "penalty taker", states::Idle,
		{
			{ states::Idle, 1.6f, true, "", RefereeIdle },
			{ states::Run, 0.7f, true, "", OutfieldRun },
			{ states::Kick_1, 1.3f, false, states::Idle, TakerKick },
		},
		{ Bool("Kick") },
		{ { states::Run, states::Kick_1, { { "Kick", ConditionMode::If, 0.0f } }, -1.0f, 0.1f } } });
	// "move" steps the keeper: -1 to its left, 1 to its right, 0 stands.
	const TransitionCondition moveLeft{ "move", ConditionMode::Less, -0.5f };
	const TransitionCondition moveRight{ "move", ConditionMode::Greater, 0.5f };
	const TransitionCondition notLeft{ "move", ConditionMode::Greater, -0.5f };
	const TransitionCondition notRight{ "move", ConditionMode::Less, 0.5f };
	sets.push_back({ "penalty keeper", states::idle,
		{
			{ states::idle, 1.2f, true, "", PenaltyKeeperIdle },
			{ states::move_left, 0.5f, true, "", PenaltyKeeperMoveLeft },
			{ states::move_right, 0.5f, true, "", PenaltyKeeperMoveRight },
			{ states::save, 1.0f, false, states::idle, PenaltyKeeperSave },
			{ states::save_center, 1.0f, false, states::idle, PenaltyKeeperSaveCenter },
		},
		{ Int("move"), Float("direction", 0.5f), Float("distance"), Float("height") },
		{
			{ states::idle, states::move_left, { moveLeft }, -1.0f, 0.1f },
			{ states::idle, states::move_right, { moveRight }, -1.0f, 0.1f },
			{ states::move_left, states::idle, { notLeft, notRight }, -1.0f, 0.1f },
			{ states::move_left, states::move_right, { moveRight }, -1.0f, 0.1f },
			{ states::move_right, states::idle, { notLeft, notRight }, -1.0f, 0.1f },
			{ states::move_right, states::move_left, { moveLeft }, -1.0f, 0.1f },
		} });
	sets.push_back({ "celebration", states::State1,
		{
			{ states::State1, 1.0f, true, "", CelebrateJump },
			{ states::State2, 1.2f, true, "", CelebrateAeroplane },
		},
		{}, {} });
	return sets;
}

const std::vector<AnimationSet> &Sets() {
	static const std::vector<AnimationSet> sets = BuildSets();
	return sets;
}

} // namespace

// The sets stand in the order of FigureKind.
const AnimationSet &GetAnimationSet(FigureKind kind) { return Sets()[static_cast<size_t>(kind)]; }

AnimatorControllerPtr MakeController(FigureKind kind) { return GetAnimationSet(kind).Controller(); }

const char *FigureKindName(FigureKind kind) { return GetAnimationSet(kind).name; }

} // namespace looks
