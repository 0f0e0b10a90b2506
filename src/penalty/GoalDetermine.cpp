/*
 * Each frame of a watched kick compares the ball's last two positions with the scene's marker
 * points until Goal() or NoGoal() is reached. Both clear _goalCheck before they report, which
 * stops Update() and makes hitPole() ignore later touches, so a kick gets one verdict. Goal() adds
 * to the score in PaneltyGamePlay, reports the verdict there and raises EventFinishShoot last.
 * reset() then asks the same object for the next turn or for the end of the game.
 */
#include "penalty/GoalDetermine.h"

#include "sound/Sound_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/Shoot.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/sound/SoundManager.h"

#include <cmath>

namespace penalty {

using engine::Vec3;

namespace {

constexpr float kFlashAlpha = 50.0f / 255.0f;

float X(const engine::GameObject *o) { return o ? o->GetTransform().Position().x : 0.0f; }
float Y(const engine::GameObject *o) { return o ? o->GetTransform().Position().y : 0.0f; }
float Z(const engine::GameObject *o) { return o ? o->GetTransform().Position().z : 0.0f; }

} // namespace

void GoalDetermine::Awake() {
	share = this;
	if (goalMarker) {
		goalMarker->SetActive(false);
	}
}

void GoalDetermine::Start() {
	if (Shoot::share) {
		_ball = &Shoot::share->Object();
	}
	shootSubscription = Shoot::EventShoot.Subscribe([this] { eventShoot(); });
}

void GoalDetermine::OnEnable() { _goalCheck = false; }

void GoalDetermine::OnDestroy() {
	Shoot::EventShoot.Unsubscribe(shootSubscription);
	if (share == this) {
		share = nullptr;
	}
}

Vec3 GoalDetermine::BallPosition() const { return _ball ? _ball->GetTransform().Position() : Vec3(0.0f); }

// ---- a kick ----

void GoalDetermine::eventShoot() {
	PaneltyGamePlay *flow = PaneltyGamePlay::instance;
	// The side is fixed at the kick and used for the whole judgement; with no flow present the
	// kick counts as the user's.
	kickByUser = !flow || flow->isKickMode;
	if (flow) {
		(kickByUser ? flow->PlayerTries : flow->OpponentTries) += 1;
	}
	_count1 = _count2 = _count3 = 0.0f;
	watched = 0.0f;
	_goalCheck = true;
	// Both positions start at the ball, so the first frame's path does not reach back to where the
	// last kick ended.
	_posCur = _posPrev = BallPosition();
	_poleArea = Area::None;
	Invoke("UpdateUI", kScoreUpdateDelay, [this] { UpdateUI(); });
}

void GoalDetermine::UpdateUI() {
	if (PaneltyGamePlay::instance) {
		PaneltyGamePlay::instance->UpdateGoalsUI();
	}
}

void GoalDetermine::Update() {
	if (!_goalCheck) {
		return;
	}
	const float dt = engine::Time::Delta();
	watched += dt;
	_posPrev = _posCur;
	_posCur = BallPosition();
	Vec3 where;
	if (EnteredMouth(_posPrev, _posCur, where)) {
		Goal(where);
		return;
	}
	if (_posCur.z >= Z(_pointDown)) {
		// Over the line but wide, high or beyond the net.
		_count1 += dt;
		if (_count1 > kMissSeconds) {
			NoGoal();
			return;
		}
	} else {
		WatchShortOfLine(dt);
	}
	// WatchShortOfLine() may just have ended the kick; testing _goalCheck again keeps the time
	// limit from reporting a second miss.
	if (_goalCheck && watched > kMaxKickSeconds) {
		NoGoal();
	}
}

void GoalDetermine::WatchShortOfLine(float dt) {
	if (_posCur.z <= _posPrev.z) {
		_count2 += dt;		// rolling back or standing
		if (_count2 > kMissSeconds) {
			NoGoal();
		}
		return;
	}
	_count2 = 0.0f;
	const engine::Rigidbody *body = _ball ? _ball->GetComponent<engine::Rigidbody>() : nullptr;
	const Vec3 v = body ? body->Velocity() : Vec3(0.0f);
	const float s = glm::dot(v, v);
	// s is the squared speed, and a slower ball is allowed less room to the side: at speed 1, s is
	// 1 and the limit is 4, so a ball at x 5 that still moves outwards runs the timer. Below 0.3
	// the limit is 0, and a crawling ball off the centre line runs it whichever way it drifts.
	_distance = s < 0.3f ? 0.0f : (s < 2.0f ? 4.0f : 10.0f);
	if (std::fabs(_posCur.x) <= _distance) {
		_count3 = 0.0f;
	} else if (std::fabs(_posCur.x) > std::fabs(_posPrev.x) || s < 0.3f) {
		_count3 += dt;
		if (_count3 > kMissSeconds) {
			NoGoal();
		}
	} else {
		_count3 = 0.0f;
	}
}

bool GoalDetermine::EnteredMouth(const Vec3 &from, const Vec3 &to, Vec3 &where) const {
	const float line = Z(_pointDown);
	auto inside = [&](const Vec3 &p) {
		return p.x > X(_pointLeft) && p.x < X(_pointRight) && p.y > 0.0f && p.y < Y(_pointUp);
	};
	if (to.z < line) {
		return false;
	}
	// Crossed the line since the last look: judge the point where it crossed.
	if (from.z < line) {
		// t is the share of the path covered at the line. With the line at z 0, a ball going from
		// z -1 to z 3 gives t = 1 / 4, and an x going from 0 to 2 crosses at 0.5. The two tests
		// above keep the divisor greater than 0.
		const float t = (line - from.z) / (to.z - from.z);
		const Vec3 crossing = from + (to - from) * t;
		if (inside(crossing)) {
			where = crossing;
			return true;
		}
	}
	// A ball already past the line still scores while it is between the posts and no deeper than
	// the back of the net, so one that crossed outside the mouth counts if it is then found
	// inside.
	if (to.z <= Z(_pointBack) && inside(to)) {
		where = to;
		return true;
	}
	return false;
}

Area GoalDetermine::ZoneAt(const Vec3 &p) const {
	const std::pair<const engine::Bounds *, Area> zones[] = {
		{ &_areaTop, Area::Top }, { &_areaLeft, Area::Left }, { &_areaRight, Area::Right },
		{ &_areaCornerLeft, Area::CornerLeft }, { &_areaCornerRight, Area::CornerRight },
	};
	// The first box that holds the point wins, so where boxes overlap the earlier entry in the
	// table decides.
	for (const auto &[box, area] : zones) {
		if (box->Contains(p)) {
			return area;
		}
	}
	return Area::Normal;
}

void GoalDetermine::Goal(const Vec3 &where) {
	_count1 = 0.0f;
	_goalCheck = false;
	PaneltyGamePlay *flow = PaneltyGamePlay::instance;
	if (flow) {
		if (kickByUser) {
			flow->PlayerGoals += 1;
			Invoke("ShowGoalEffect", kGoalEffectDelay, [this] { ShowGoalEffect(); });
		} else {
			flow->OpponentGoals += 1;
		}
	}
	if (sound::Sound_Manager::instance) {
		sound::Sound_Manager::instance->PlayGoalSound();
	}
	// A ball in off a post went in by that post's zone.
	const bool offThePost = _poleArea != Area::None;
	const Area zone = offThePost ? _poleArea : ZoneAt(where);
	setGoalSuccesIcon(zone, offThePost ? _contactPointWithPole : where);
	if (flow) {
		flow->KickJudged(kickByUser, true);
	}
	// Raised after the goal is added, because KickRecorder reads the score from the flow when it
	// hears this.
	EventFinishShoot.Raise(true, zone);
}

void GoalDetermine::NoGoal() {
	_goalCheck = false;
	if (PaneltyGamePlay::instance) {
		PaneltyGamePlay::instance->KickJudged(kickByUser, false);
	}
	EventFinishShoot.Raise(false, Area::None);
}

void GoalDetermine::reset() {
	_goalCheck = false;
	PaneltyGamePlay *flow = PaneltyGamePlay::instance;
	if (!flow) {
		return;
	}
	// The opponent's tries alone mark the end of the kicks. A challenge settled early arrives with
	// isGameOver already set; GameOver() then finds it complete and shows no second result.
	if (flow->OpponentTries == PaneltyGamePlay::kKicksPerSide || flow->isGameOver) {
		flow->isGameOver = true;
		flow->DoGameOver();
	} else {
		flow->SwitchMode();
	}
}

void GoalDetermine::hitPole(Area poleArea, const Vec3 &contactPoint) {
	if (!_goalCheck) {
		return;
	}
	// A later touch overwrites an earlier one, so the last part of the frame hit names the zone.
	_poleArea = poleArea;
	_contactPointWithPole = contactPoint;
}

void GoalDetermine::ShowGoalEffect() {
	if (PaneltyGamePlay::instance && PaneltyGamePlay::instance->GoalEffect) {
		PaneltyGamePlay::instance->GoalEffect->SetActive(true);
	}
}

// ---- what the crowd sees ----

void GoalDetermine::setGoalSuccesIcon(Area area, const Vec3 &position) {
	if (!goalMarker) {
		flashingHighScoreAreas();
		return;
	}
	engine::Transform &t = goalMarker->GetTransform();
	goalMarker->SetActive(true);
	t.SetPosition(position);
	if (_matCenter) {
		const engine::Vec4 centre = area == Area::None || area == Area::Normal ? _centerNormal : _centerCritical;
		_matCenter->color = engine::Vec4(centre.x, centre.y, centre.z, _matCenter->color.w);
	}
	engine::Tweens::KillTarget(goalMarker);
	t.SetLocalScale(Vec3(0.6f, 0.6f, 1.0f));
	engine::GameObject *marker = goalMarker;
	engine::Tweens::Scale(t, Vec3(0.9f, 0.9f, 1.0f), 1.0f).SetEase(engine::Ease::Linear).OnComplete([marker] { marker->SetActive(false); });
	if (engine::MeshRenderer *renderer = goalMarker->GetComponent<engine::MeshRenderer>()) {
		// The callbacks hold their own share of the material, so it stays alive even if the
		// renderer lets go of it. Its alpha rises from 0.5 to 1 in half a second and falls to 0 in
		// the next, in step with the 1 s growth above.
		std::shared_ptr<engine::Material> tint = renderer->material;
		if (tint) {
			tint->color.w = 0.5f;
			engine::Tweens::Float(0.5f, 1.0f, 0.5f, [tint](float a) { tint->color.w = a; })
				.SetEase(engine::Ease::InCubic)
				.LinkTo(*goalMarker)
				.OnComplete([tint, marker] {
					engine::Tweens::Float(1.0f, 0.0f, 0.5f, [tint](float a) { tint->color.w = a; })
						.SetEase(engine::Ease::OutCubic)
						.LinkTo(*marker);
				});
		}
	}
	flashingHighScoreAreas();
}

void GoalDetermine::SetTint(engine::MeshRenderer *overlay, float alpha) {
	if (overlay && overlay->material) {
		overlay->material->color.w = alpha;
	}
}

void GoalDetermine::flashingHighScoreAreas() {
	engine::MeshRenderer *overlays[] = { _effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight, _effectRight };
	for (engine::MeshRenderer *o : overlays) {
		if (o) {
			o->Object().SetActive(true);
		}
	}
	SetTint(_effectTop, kFlashAlpha);
	SetTint(_effectCornerLeft, kFlashAlpha);
	engine::Tweens::Float(kFlashAlpha, 0.0f, 1.5f, [this](float a) {
		SetTint(_effectTop, a);
		SetTint(_effectCornerLeft, kFlashAlpha);
	})
		.SetEase(engine::Ease::Linear)
		.SetDelay(0.5f)
		.LinkTo(Object())
		.OnComplete([overlays] {
			for (engine::MeshRenderer *o : overlays) {
				if (o) {
					o->Object().SetActive(false);
				}
			}
		});
}

// ---- the frame ----

void Pole::OnCollisionEnter(const engine::Contact &contact) {
	if (!contact.other || !contact.other->CompareTag("Ball")) {
		return;
	}
	if (GoalDetermine::share) {
		// A contact without points falls back on the ball's own position, which then places the
		// goal marker if the ball goes in.
		GoalDetermine::share->hitPole(_myPole, contact.points.empty() ? contact.other->GetTransform().Position() : contact.points.front().point);
	}
	if (SoundManager::share) {
		SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
	}
	if (GoalKeeper::share) {
		GoalKeeper::share->_isTouchedTheBall = 0;
	}
}

} // namespace penalty
