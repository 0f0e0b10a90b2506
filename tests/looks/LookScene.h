#pragma once
// LookScene: a small match-like scene of the renderer's own (court, goals, two teams, ball,
// referee, HUD and on-screen controls) for tests that draw it.

#include "engine/core/MathUtil.h"

namespace engine {
class Scene;
class GameObject;
}

namespace lookscene {

struct Colours {
	engine::Vec4		home;
	engine::Vec4		away;
	engine::Vec4		court;
};

// Builds the scene; the camera watches from the side as the match camera does.
Colours					Build(engine::Scene &scene);

} // namespace lookscene
