#include "match/cameras/Shadows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wiring.h"

namespace match {

// Lying flat on the floor; the turn is the same every frame.
void Sombra_Script::LateUpdate() {
	static const engine::Quat flat = engine::math::Euler(engine::Vec3(-90.0f, 0.0f, 0.0f));
	GetTransform().SetRotation(flat);
}

void followShadow::Awake() { engine::CheckWiring(*this, "followShadow", { { "followGO", followGO } }); }

void followShadow::LateUpdate() {
	if (!followGO) {
		return;
	}
	const engine::Vec3 owner = followGO->Position();
	GetTransform().SetPosition(engine::Vec3(owner.x, kGroundHeight, owner.z));
}

} // namespace match
