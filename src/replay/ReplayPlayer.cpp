#include "replay/ReplayPlayer.h"

#include "engine/anim/HeadLook.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/MatchEvents.h"
#include "match/player/Player_Script.h"
#include "match/recording/Game.h"
#include "match/recording/Recorder.h"
#include "match/recording/ReplayRecord.h"
#include "match/Sphere.h"

#include <algorithm>

namespace replay {

using namespace match;

using engine::GameObject;

namespace {

void SetActiveAll(std::span<GameObject *const> objects, bool on) {
	for (GameObject *o : objects) {
		if (o) {
			o->SetActive(on);
		}
	}
}

void SetEnabledIf(engine::Component *c, bool on) {
	if (c) {
		c->SetEnabled(on);
	}
}

} // namespace

// ---- creation and registration ----

void ReplayPlayer::Awake() {
	Game::SetGame_Mode(Game_Modes::RECORD);
}

void ReplayPlayer::Ekle(ReplayRecord &rec) {
	if (std::find(replay_records.begin(), replay_records.end(), &rec) == replay_records.end()) {
		replay_records.push_back(&rec);
	}
}

bool ReplayPlayer::IsReplaying() const {
	return isPlaying && Object().ActiveInHierarchy();
}

void ReplayPlayer::WakeForRecording() {
	Object().SetActive(true);
}

// One clock for every record, advanced by the first record that asks in a frame, so all of them
// record the same frames.
bool ReplayPlayer::TakesFrame() {
	const long frame = engine::Time::FrameCount();
	if (frame != recordClockFrame) {
		recordClockFrame = frame;
		recordClock += engine::Time::Delta();
		recordDue = recordClock >= RECORD_INTERVAL * 0.999f;
		if (recordDue) {
			recordClock = std::min(recordClock - RECORD_INTERVAL, RECORD_INTERVAL);
		}
	}
	return recordDue && !GoalTailHeld();
}

bool ReplayPlayer::GoalTailHeld() const {
	return inGameState && inGameState->state == InGameState::REPLAY && inGameState->TimeInState() > GOAL_TAIL;
}

void ReplayPlayer::StartRecroding() {
	Game::SetGame_Mode(Game_Modes::RECORD);
}

// ---- start ----

// The player's object is off when no recording volume has seen the ball since the last replay: the
// buffers then hold the previous goal, so there is nothing true to show and the match kicks off.
bool ReplayPlayer::HasFreshRecording() const {
	return Object().ActiveInHierarchy() && !replay_records.empty() && replay_records.front()->Lenght() > 0;
}

void ReplayPlayer::Play(bool isPlayerGoal) {
	if (isPlaying) {
		return;
	}
	if (!HasFreshRecording()) {
		SkipWithoutReplay();
		return;
	}
	isplayerg = isPlayerGoal;
	SetEnabledIf(mainCamera, false);
	if (GameUI) {
		GameUI->SetActive(false);
	}
	FreezeLiveMatch();
	isPlaying = true;
	isExit = true;
	// Every replay starts from the oldest frame with the first camera, the second goal's as the first.
	for (ReplayRecord *rec : replay_records) {
		rec->SetFrame(-1);
	}
	cameraID = 0;
	playbackClock = RECORD_INTERVAL;	// the first frame shows at once
	MatchEvents::Raise(MatchEventKind::ReplayStart, isplayerg);
	SwitchCamera();
}

void ReplayPlayer::SwitchCamera() {
	const auto &cameras = Cameras();
	SetActiveAll(cameras, false);
	if (cameraID >= 0 && cameraID < CAMERA_COUNT && cameras[static_cast<size_t>(cameraID)]) {
		cameras[static_cast<size_t>(cameraID)]->SetActive(true);
	}
	cameraID += 1;
	Game::SetGame_Mode(Game_Modes::REPLAY);
	engine::Log::Infof("Switch camera: {}", cameraID);
}

// ---- per-frame playback ----

// Playback steps at the rate the frames were recorded, in real time (a replay forces the time scale
// to 1), so a replay lasts as long at 10 frames a second as at 144.
void ReplayPlayer::Update() {
	if (Game::Game_Mode() == Game_Modes::RECORD) {
		return;
	}
	playbackClock += std::min(engine::Time::UnscaledDelta(), engine::Time::MaximumDelta());
	int steps = 0;
	while (playbackClock >= RECORD_INTERVAL * 0.999f && Object().ActiveSelf() && Game::Game_Mode() != Game_Modes::RECORD) {
		playbackClock -= RECORD_INTERVAL;
		PlaybackStep();
		if (++steps == MAX_STEPS_PER_FRAME) {
			playbackClock = 0.0f;
			break;
		}
	}
	ShowBetweenSteps();
}

void ReplayPlayer::PlaybackStep() {
	StepRecords();
	if (Game::Game_Mode() == Game_Modes::REPLAY) {
		Game::SetGame_Mode(Game_Modes::PLAY);
	}
}

void ReplayPlayer::ShowBetweenSteps() {
	if (!isPlaying || (Game::Game_Mode() != Game_Modes::PLAY && Game::Game_Mode() != Game_Modes::Exit)) {
		return;
	}
	const float t = std::clamp(playbackClock / RECORD_INTERVAL, 0.0f, 1.0f);
	if (t <= 0.0f) {
		return;
	}
	for (ReplayRecord *rec : replay_records) {
		rec->ShowBetween(t);
	}
}

// The first record paces the passes; its rewind is repeated for every record of the rewinding
// step, so it shows each frame one playback step after the others.
void ReplayPlayer::StepRecords() {
	if (replay_records.empty()) {
		if (isPlaying && isExit) {
			EndReplay();
		}
		return;
	}
	ReplayRecord &first = *replay_records.front();
	for (size_t i = 0; i < replay_records.size(); ++i) {
		ReplayRecord &rec = *replay_records[i];
		if (isPlaying && first.GetFrame() + 5 > first.Lenght() && cameraID < CAMERA_COUNT) {
			SwitchCamera();
		}
		if (Game::Game_Mode() == Game_Modes::REPLAY) {
			first.SetFrame(-1);
			rec.SetFrame(-1);
		}
		rec.Play();
		if (cameraID == CAMERA_COUNT && first.GetFrame() + 2 > first.Lenght() && isExit) {
			engine::Log::Info("still going");
			EndReplay();
			engine::Log::Info("All Disable");
		}
	}
}

// Switched off in the middle of a replay: the replay is ended properly a step later, so the live
// match is not left frozen. (A delayed call outlives the object going off and dies with the scene.)
void ReplayPlayer::OnDisable() {
	if (!isPlaying) {
		return;
	}
	Invoke("EndReplay", 0.0f, [this] {
		if (isPlaying) {
			Game::SetGame_Mode(Game_Modes::Exit);
			EndReplay();
		}
	});
}

// ---- overlay controls ----

void ReplayPlayer::SkipReplay() {
	if (!isPlaying) {
		return;		// the skip control outlives the replay by a frame or a double tap
	}
	Game::SetGame_Mode(Game_Modes::Exit);
	EndReplay();
}

void ReplayPlayer::Pause() {
	Game::SetGame_Mode(Game_Modes::PAUSE);
}

void ReplayPlayer::Replay() {
	Game::SetGame_Mode(Game_Modes::REPLAY);
}

void ReplayPlayer::Exit() {
	Game::SetGame_Mode(Game_Modes::Exit);
}

void ReplayPlayer::EnableTriggerObjects() {
	SetActiveAll(ControlButtons, true);
}

// ---- end ----

void ReplayPlayer::EndReplay() {
	isPlaying = false;
	UnfreezeLiveMatch();
	if (ScreenTransation) {
		ScreenTransation->SetActive(true);
	}
	SetEnabledIf(mainCamera, true);
	CamerasOff();
	isExit = false;
	if (GameUI) {
		GameUI->SetActive(true);
	}
	Game::SetGame_Mode(Game_Modes::Exit);
	engine::Time::SetScale(1.0f);
	if (inGameState) {
		inGameState->state = InGameState::KICK_OFF;
	}
	for (Recorder *r : { recorder1, recorder2 }) {
		if (r) {
			r->isPlaying = false;
			r->isRecording = false;
		}
	}
	cameraID = 0;
	MatchEvents::Raise(MatchEventKind::ReplayEnd, isplayerg);
	// A delayed call outlives the object going off below: it brings the controls back.
	Invoke("EnableTriggerObjects", CONTROLS_BACK_AFTER, [this] { EnableTriggerObjects(); });
	Object().SetActive(false);
}

// Nothing to show: the match restarts from the centre at once; the live match was never frozen.
void ReplayPlayer::SkipWithoutReplay() {
	engine::Log::Info("no replay recorded");
	if (inGameState) {
		inGameState->state = InGameState::KICK_OFF;
	}
	for (Recorder *r : { recorder1, recorder2 }) {
		if (r) {
			r->isPlaying = false;
			r->isRecording = false;
		}
	}
	cameraID = 0;
}

// ---- freezing the live match ----

void ReplayPlayer::FreezeLiveMatch() {
	SetLiveComponents(false);
	SetActiveAll(ControlButtons, false);
	SetActiveAll(ActivateObjects, true);
	HoldRecordedBodies();
}

void ReplayPlayer::UnfreezeLiveMatch() {
	SetLiveComponents(true);
	SetActiveAll(ActivateObjects, false);
	ReleaseRecordedBodies();
}

void ReplayPlayer::SetLiveComponents(bool on) {
	SetEnabledIf(Ball, on);
	for (GoalKeeper_Script *k : GoalKeepers) {
		SetEnabledIf(k, on);
	}
	for (Player_Script *p : Players) {
		SetEnabledIf(p, on);
	}
	for (engine::HeadLook *h : HeadLooks) {
		if (!h) {
			continue;
		}
		h->SetEnabled(on);
		SetEnabledIf(h->Object().GetComponent<engine::CapsuleCollider>(), on);
	}
}

// Playback moves the recorded bodies frame by frame. Held kinematic meanwhile, the ball gathers no
// speed from gravity between frames, pushes nobody and sets off no dive; it comes out at rest.
void ReplayPlayer::HoldRecordedBodies() {
	heldBodies.clear();
	for (ReplayRecord *rec : replay_records) {
		GameObject *o = rec->ReplayObject;
		engine::Rigidbody *body = o ? o->GetComponent<engine::Rigidbody>() : nullptr;
		const bool held = std::any_of(heldBodies.begin(), heldBodies.end(), [body](const HeldBody &h) { return h.body == body; });
		if (body && !held) {
			heldBodies.push_back({ body, body->IsKinematic() });
			body->SetKinematic(true);
		}
	}
}

void ReplayPlayer::ReleaseRecordedBodies() {
	for (const HeldBody &held : heldBodies) {
		held.body->SetKinematic(held.wasKinematic);
		held.body->SetVelocity(Vec3(0.0f));
		held.body->SetAngularVelocity(Vec3(0.0f));
	}
	heldBodies.clear();
}

void ReplayPlayer::CamerasOff() {
	SetActiveAll(O_Camera, false);
	SetActiveAll(P_Camera, false);
}

} // namespace replay
