#pragma once
// ReplayPlayer: shows the recorded last moments before a goal three times, from three cameras.
//
// The goal mouth calls Play 2 s after a goal. The player freezes the live match (the ball, keepers,
// players and head-look components and the head-look capsules go off, the match display and the
// on-screen controls are hidden, the overlay is shown), switches to the replay cameras of the goal
// that was scored in (O_Camera when the user's team scored, P_Camera otherwise) and moves every
// recorded object through its buffer at the rate it was recorded (RECORD_INTERVAL of real time a
// frame, the poses blended between frames on a faster screen), a pass per camera.
// At the end (or on SkipReplay) it restores the live match and puts the match state machine into
// KICK_OFF, which repositions everyone. replay_records[0] paces the passes. Every replay starts
// from the oldest frame with the first camera, whatever the previous replay left the cursors at.
// The recorded bodies are held kinematic while playback moves them and come out at rest.
//
// A goal always ends in KICK_OFF: when nothing fresh was recorded (the player's object was off at
// the goal, no record registered, or the pacing record holds no frame) Play restarts the match at
// once instead of replaying old frames or waiting for ever; a player switched off in the middle of
// a replay ends it on the next step.
//
// Scene sets: recorder1, recorder2, inGameState, Ball, GoalKeepers, Players, HeadLooks, O_Camera,
// P_Camera, ControlButtons, ActivateObjects, ScreenTransation, mainCamera, GameUI (ReplayRig.h
// builds and wires all of it). The records register themselves at their creation.

#include "engine/core/Component.h"
#include "match/recording/ReplayHost.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Collider;
class GameObject;
class HeadLook;
class Rigidbody;
}

namespace match {
class GoalKeeper_Script;
class InGameState_Script;
class Player_Script;
class Recorder;
class ReplayRecord;
class Sphere;
}

namespace replay {


class ReplayPlayer : public engine::Component, public match::ReplayHost {
public:
	static constexpr int	CAMERA_COUNT = 3;
	static constexpr float	GOAL_REPLAY_DELAY = 2.0f;		// the goal mouth's wait before Play
	static constexpr float	CONTROLS_BACK_AFTER = 0.5f;		// EnableTriggerObjects after the end
	// Frames are recorded and played back at this rate of game time whatever the screen's rate:
	// 100 frames hold 3.3 s of play at any frame rate.
	static constexpr float	RECORD_INTERVAL = 1.0f / 30.0f;
	// Recording goes on this long after the ball crosses the line, then holds: the replay ends on
	// the ball in the net instead of the 2 s of waiting that follow a goal.
	static constexpr float	GOAL_TAIL = 0.5f;
	static constexpr int	MAX_STEPS_PER_FRAME = 8;		// a stalled frame does not race the replay

	std::vector<match::ReplayRecord *> replay_records;	// in registration order; [0] paces the replay
	match::Recorder *	recorder1 = nullptr;
	match::Recorder *	recorder2 = nullptr;
	match::InGameState_Script *inGameState = nullptr;
	int					max_lenght = 100;
	match::Sphere *		Ball = nullptr;
	std::array<match::GoalKeeper_Script *, 2> GoalKeepers = { nullptr, nullptr };
	std::vector<match::Player_Script *> Players;
	std::vector<engine::HeadLook *> HeadLooks;	// each object's capsule collider goes off with it
	std::array<engine::GameObject *, CAMERA_COUNT> O_Camera = {};	// the user's team scored
	std::array<engine::GameObject *, CAMERA_COUNT> P_Camera = {};	// the computer team scored
	std::vector<engine::GameObject *> ControlButtons;
	std::vector<engine::GameObject *> ActivateObjects;	// the replay overlay
	engine::GameObject *ScreenTransation = nullptr;
	engine::Camera *	mainCamera = nullptr;
	engine::GameObject *GameUI = nullptr;
	bool				isPlaying = false;
	bool				isExit = false;
	bool				isplayerg = false;
	int					cameraID = 0;
	bool				slider_controlling = false;

	// ReplayHost
	void				Ekle(match::ReplayRecord &rec) override;
	int					RecordCapacity() const override { return max_lenght; }
	bool				TakesFrame() override;
	void				WakeForRecording() override;
	void				Play(bool isPlayerGoal) override;
	bool				IsReplaying() const override;

	// Bound to the replay overlay's controls.
	void				SkipReplay();
	void				Pause();
	void				Replay();
	void				Exit();
	void				Click_Slider() { slider_controlling = true; }
	void				Slider_Break() { slider_controlling = false; }
	void				StartRecroding();
	void				EnableTriggerObjects();

	// The camera set of the goal being replayed.
	const std::array<engine::GameObject *, CAMERA_COUNT> &Cameras() const { return isplayerg ? O_Camera : P_Camera; }

protected:
	void				Awake() override;
	void				Update() override;
	void				OnDisable() override;

private:
	void				SwitchCamera();
	void				PlaybackStep();
	void				StepRecords();
	void				ShowBetweenSteps();
	bool				GoalTailHeld() const;
	void				EndReplay();
	void				SkipWithoutReplay();
	bool				HasFreshRecording() const;

	void				FreezeLiveMatch();
	void				UnfreezeLiveMatch();
	void				SetLiveComponents(bool on);
	void				HoldRecordedBodies();
	void				ReleaseRecordedBodies();
	void				CamerasOff();

	// Bodies of recorded objects held kinematic while playback moves them, with their own setting.
	struct HeldBody {
		engine::Rigidbody *body;
		bool			wasKinematic;
	};
	std::vector<HeldBody> heldBodies;
	long				recordClockFrame = -1;			// the rendered frame the recording clock last advanced in
	float				recordClock = RECORD_INTERVAL;	// game time since the last recorded frame
	bool				recordDue = false;
	float				playbackClock = 0.0f;			// real time since the last playback step
	std::vector<engine::Collider *> frozenCapsules;
};

} // namespace replay
