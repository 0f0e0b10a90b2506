#pragma once
// ReplayFixture: the goal replay rig built into a small scene: a main camera with the match state
// machine (switched off, so a test reads the state the replay leaves it in), a ball, a keeper, an
// outfield figure with a head-look and its capsule, the match display and one on-screen control.
// Headless at 30 frames a second, the recording rate: one rendered frame records and plays one frame.
//
// RecordFrames moves the ball so that its x tells the frame (x = n / 100 for the n-th recorded
// frame of the test), which lets a test read from the ball which recorded frame is on show.

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "replay/ReplayRig.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
class Camera;
class HeadLook;
class Rigidbody;
}

namespace match {
class GoalKeeper_Script;
class InGameState_Script;
class ReplayRecord;
class Sphere;
}

namespace replaytest {

using engine::Vec3;

class ReplayFixture : public ::testing::Test {
protected:
	void				SetUp() override;
	void				TearDown() override;

	void				Step(int frames = 1) { eng->Step(frames); }
	// Records `frames` frames of play (the mode must be RECORD).
	void				RecordFrames(int frames);
	// The recorded frame the ball shows: its x x 100.
	int					BallFrame() const;
	// The ball enters a recording volume, as after the kick-off.
	void				BallEntersRecorder(match::Recorder &recorder);
	// The index of the one active camera of the set, -1 for none, -2 for more than one.
	static int			ActiveCamera(const std::array<engine::GameObject *, 3> &set);

	std::unique_ptr<testkit::HeadlessEngine> eng;
	replay::ReplayRig		rig;
	match::InGameState_Script *inGame = nullptr;
	engine::Camera *	mainCamera = nullptr;
	engine::GameObject *ballObject = nullptr;
	engine::Rigidbody *	ballBody = nullptr;
	match::Sphere *		sphere = nullptr;
	match::GoalKeeper_Script *keeper = nullptr;
	engine::GameObject *figure = nullptr;
	match::ReplayRecord *figureRecord = nullptr;
	engine::HeadLook *	headLook = nullptr;
	engine::GameObject *gameUI = nullptr;
	engine::GameObject *control = nullptr;
	int					recorded = 0;		// frames recorded by RecordFrames so far
};

} // namespace replaytest
