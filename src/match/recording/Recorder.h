#pragma once
// Recorder: a recording volume near a goal; the ball entering it starts recording for a replay.
//
// The scene puts one in front of each goal, covering every way the ball can take into that goal
// (trigger BoxCollider on a static object). While either volume reports isRecording, the figures
// also tell their replay records which animator state they play. The end of a replay clears both
// flags; nothing else clears them.

#include "engine/core/Component.h"

namespace match {

class ReplayHost;

class Recorder : public engine::Component {
public:
	ReplayHost *		_replay = nullptr;		// the replay player; set in the scene
	bool				isRecording = false;
	bool				isPlaying = false;

	// Either of two volumes recording (a figure knows both as recorder1 and recorder2).
	static bool			AnyRecording(const Recorder *a, const Recorder *b);

	void				OnTriggerEnter(const engine::Contact &contact) override;
};

} // namespace match
