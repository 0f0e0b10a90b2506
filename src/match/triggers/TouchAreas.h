#pragma once
// Pass_Script and Shoot_Script: the two legacy on-screen touch areas that set the ball's touch flags.
//
// Each has a screen rectangle (pixels, origin bottom left) standing for its on-screen image.

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {
class GameObject;
}

namespace match {

struct ScreenRect {
	engine::Vec2			min = engine::Vec2(0.0f);
	engine::Vec2			max = engine::Vec2(0.0f);
	bool					Contains(const engine::Vec2 &p) const {
								return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
							}
};

class Pass_Script : public engine::Component {
public:
	engine::GameObject *	sphere = nullptr;			// the ball object
	ScreenRect				image;

protected:
	void					Update() override;
};

class Shoot_Script : public engine::Component {
public:
	engine::GameObject *	sphere = nullptr;
	ScreenRect				image;

protected:
	void					Update() override;
};

} // namespace match
