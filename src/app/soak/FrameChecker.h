#pragma once
// FrameChecker: after every frame of a soak match, finds what a sound match can never show:
// a position or velocity that is not a number, a ball that has left the hall, a restart that never
// ends, or a game frozen with nothing on the screen to press.

#include "engine/core/MathUtil.h"
#include "match/InGameState.h"

#include <optional>
#include <string>

namespace engine {
class Scene;
}

namespace soak {

// The box the ball may never leave: the hall's walls stand at x = +-34 and z = +-58 and are 10 high,
// so a few metres beyond them (and far above any kick) is outside every possible flight.
struct WorldBounds {
	engine::Vec3		min = engine::Vec3(-38.0f, -1.0f, -62.0f);
	engine::Vec3		max = engine::Vec3(38.0f, 60.0f, 62.0f);

	bool				Contains(const engine::Vec3 &p) const;
};

// StateWatch: how long the match has stood in one state, in game time (a frozen game adds nothing).
class StateWatch {
public:
	static constexpr float kRestartLimit = 30.0f;	// any restart is taken long before this
	static constexpr float kReplayLimit = 60.0f;	// the referee kicks off 20 s into a replay at the latest

	// After a frame: the state it ended in and the game time it took. A message once a state has
	// outstayed its limit (once per stay).
	std::optional<std::string> Observe(match::InGameState state, float gameSeconds);
	void				Reset();

private:
	match::InGameState	state = match::InGameState::PLAYING;
	float				held = 0.0f;
	bool				reported = false;
};

// FreezeWatch: real time the game has stood frozen (time scale 0) with no panel to press on from.
class FreezeWatch {
public:
	static constexpr float kLimit = 10.0f;		// real seconds

	std::optional<std::string> Observe(bool frozen, bool panelShown, float realSeconds);
	void				Reset() { frozenFor = 0.0f; reported = false; }

private:
	float				frozenFor = 0.0f;
	bool				reported = false;
};

class FrameChecker {
public:
	WorldBounds			bounds;

	// The first thing wrong with the scene after this frame; none when all is well.
	std::optional<std::string> Inspect(const engine::Scene &scene, float gameSeconds, float realSeconds);
	void				Reset();

	// Pieces of the above, each on its own.
	static std::optional<std::string> FindNonFinite(const engine::Scene &scene);
	std::optional<std::string> FindBallOutside(const engine::Scene &scene) const;
	// An outfield player beyond the boards round the court (x, z half extents).
	static std::optional<std::string> FindPlayerOutside(const engine::Scene &scene);
	static constexpr float	kBoardsHalfWidth = 28.2f;
	static constexpr float	kBoardsHalfLength = 51.2f;
	// Any of the match's panels a person can press on from: pause, half time, full time, tutorial.
	static bool			PanelShown(const engine::Scene &scene);
	// Their names, for a report ("none" when no panel is up).
	static std::string	PanelsShown(const engine::Scene &scene);

private:
	StateWatch			stateWatch;
	FreezeWatch			freezeWatch;
};

} // namespace soak
