#pragma once
// The blob shadows' two helpers, both run after all frame updates:
//   Sombra_Script  keeps a shadow quad lying flat whatever its parent does;
//   followShadow   keeps a shadow on the ground under its owner.

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace match {

class Sombra_Script : public engine::Component {
protected:
	void					LateUpdate() override;
};

class followShadow : public engine::Component {
public:
	static constexpr float	kGroundHeight = 0.239f;

	engine::Transform *		followGO = nullptr;		// scene: whose shadow this is

protected:
	void					Awake() override;
	void					LateUpdate() override;
};

} // namespace match
