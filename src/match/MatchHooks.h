#pragma once
// MatchHooks: the narrow interfaces through which the match reaches components that build on it
// (the full-time screen, the follow camera) without depending on their folders. The goal replay
// is reached the same way through ReplayHost (match/recording/ReplayHost.h).
//
// Each is implemented by the component that serves it, next to engine::Component:
//   class Next_half : public engine::Component, public match::MatchEndScreen { ... };
// and found on an object with GetComponent<MatchEndScreen>() (a cross-cast), or set by the scene.

#include "engine/core/MathUtil.h"

namespace match {

// MatchEndScreen: the full-time screen's controller (Next_half) on the `gameover` object.
class MatchEndScreen {
public:
	virtual				~MatchEndScreen() = default;
	virtual void		manage_window() = 0;				// full time: fill and show the results
	virtual void		ChallangeComplete(bool won) = 0;	// a challenge match was decided
};

// MatchFollowCamera: the main camera's follow offset (Camera_Script.targetOffsetPos). The state
// machine sets its x and y in its creation step (Awake), so the camera must not reset them later.
class MatchFollowCamera {
public:
	virtual				~MatchFollowCamera() = default;
	virtual engine::Vec3 &FollowOffset() = 0;
};

} // namespace match
