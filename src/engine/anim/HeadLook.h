#pragma once
// HeadLook: turns a figure's head and upper body towards a target while its flag is on.
//
// It works on the FigureRig of its object after the rig was posed each frame: the turn is shared
// between spine and head within the limits and fades in and out smoothly when the flag changes, so
// the game can switch it every frame (say, to look at something only while it is far enough away).

#include "engine/core/Component.h"

namespace engine {

class FigureRig;

class HeadLook : public Component {
public:
						HeadLook() = default;
						~HeadLook() override;

	Transform *			target = nullptr;
	bool				isLooking = false;		// the flag game code switches
	float				maxYaw = 75.0f;			// degrees either side, head and spine together
	float				maxPitch = 35.0f;
	float				spineShare = 0.35f;		// part of the turn the spine takes
	float				fadeSeconds = 0.25f;

	float				Weight() const { return weight; }
	// Applies the turn to the posed rig; the animation service calls it after posing.
	void				Apply(float dt);

protected:
	void				OnEnable() override;
	void				OnDisable() override;

private:
	float				weight = 0.0f;
	bool				registered = false;
};

} // namespace engine
