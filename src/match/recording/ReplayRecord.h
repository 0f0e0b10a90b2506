#pragma once
// ReplayRecord: keeps the last frames of one object (pose and animation) for the goal replay.
//
// Every object a goal replay shows carries one: the ball, the outfield players, the keepers. While
// the replay mode is RECORD the record appends one Frame whenever its replay player says a frame is
// due (a fixed rate of game time; after-frame step, so it sees the frame's final poses) to a ring of
// max_lenght frames that evicts the oldest; the replay player then plays the frames back onto the
// object with Play(), at the rate they were recorded.
//
// The figure that owns the record writes stateName (every animator state it plays while a recording
// volume records) and _forward/_turn (the locomotion floats of the user-controlled player).
// Once the ring is full, recording allocates nothing: frames are overwritten in place and state
// names are kept as indices into a small table of the names seen in the run.

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class GameObject;
}

namespace match {

class ReplayHost;

using engine::Quat;
using engine::Vec3;

// Frame: one recorded frame of one object.
class Frame {
public:
						Frame() = default;
						Frame(engine::GameObject *object, const Vec3 &pos, const Quat &rot, const Vec3 &scale,
							  std::string_view statename, float forward, float turn);

	const Vec3 &		Position() const { return pos; }
	const Quat &		Rotation() const { return rot; }
	const Vec3 &		Scale_() const { return Scale; }
	const std::string &	State_Name() const;
	float				Forward() const { return forward; }
	float				Turn() const { return turn; }
	engine::GameObject *Object() const { return object; }

private:
	Vec3				pos = Vec3(0.0f);
	Vec3				Scale = Vec3(1.0f);
	Quat				rot = Quat(1, 0, 0, 0);
	engine::GameObject *object = nullptr;
	uint16_t			statename = 0;		// index into the run's table of state names; 0 is ""
	float				forward = 0.0f;
	float				turn = 0.0f;
};

class ReplayRecord : public engine::Component {
public:
	static constexpr int	DEFAULT_LENGTH = 100;	// used when no replay player is set

	ReplayHost *		oynatici = nullptr;		// the replay player; set in the scene
	engine::GameObject *ReplayObject = nullptr;	// recorded and replayed; the record's own object when unset
	engine::Animator *	animasyon = nullptr;	// none for an object without animation (the ball)
	std::string			stateName;				// written by the owner while recording
	float				_forward = 0.0f;
	float				_turn = 0.0f;
	int					max_lenght = DEFAULT_LENGTH;
	int					lenght = 0;				// frames held, 0..max_lenght
	int					frame_index = -1;		// playback cursor

	int					GetFrame() const { return frame_index; }
	void				SetFrame(int index) { frame_index = index; }
	int					Lenght() const { return lenght; }

	// Appends with eviction: a full buffer drops its oldest frame first.
	void				Ekle(const Frame &frm);
	// The frame `index` places from the oldest (0 .. lenght - 1).
	const Frame &		FrameAt(int index) const;

	// The recording step: one frame of ReplayObject's current pose when the mode is RECORD.
	void				RecordStep();

	// Playback: advances the cursor and returns the frame to show, or none at the end of the
	// buffer (which pauses the replay mode).
	const Frame *		Get_Frame();
	// Shows the next frame on ReplayObject (pose, then animation).
	void				Play();
	// Between two playback steps: the pose `t` (0..1) of the way from the frame on show to the next,
	// so play recorded at 30 frames a second moves smoothly on a faster screen.
	void				ShowBetween(float t);

protected:
	void				Start() override;
	void				OnEnable() override;
	void				LateUpdate() override;

private:
	void				NewList();
	void				ShowAnimation(const Frame &frm);

	std::vector<Frame>	frames;					// ring of max_lenght slots
	int					oldest = 0;				// slot of the oldest frame
};

} // namespace match
