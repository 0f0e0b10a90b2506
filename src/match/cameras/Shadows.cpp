#include "match/cameras/Shadows.h"

#include "engine/core/GameObject.h"

namespace game {

void Sombra_Script::LateUpdate() { GetTransform().SetEulerAngles(engine::Vec3(-90.0f, 0.0f, 0.0f)); }

void followShadow::LateUpdate() {
	if (!followGO) {
		return;
	}
	const engine::Vec3 owner = followGO->Position();
	GetTransform().SetPosition(engine::Vec3(owner.x, kGroundHeight, owner.z));
}

} // namespace game
