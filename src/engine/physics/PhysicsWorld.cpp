/*
 * Checks arguments and hands the work to the Bullet-backed implementation that each world owns.
 * Steps of zero or less and layers outside 0 to 31 stop here. Living worlds share one list in
 * order of creation, and its last entry is the current world.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<PhysicsWorld *> gWorlds;	// alive worlds, newest last

}

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<PhysicsWorldImpl>(*this)) { gWorlds.push_back(this); }

PhysicsWorld::~PhysicsWorld() {
	// Leaving the list first means Current() cannot return this world while its implementation is
	// being torn down.
	std::erase(gWorlds, this);
	impl.reset();
}

PhysicsWorld *PhysicsWorld::Current() { return gWorlds.empty() ? nullptr : gWorlds.back(); }

void PhysicsWorld::FixedStep(float dt) {
	if (dt <= 0.0f) {
		return;
	}
	++stepCount;
	impl->Step(dt);
}

// Until SceneLoaded clears the flag, contacts that begin or end are tracked without queuing events
// for them.
void PhysicsWorld::SceneUnloading(Scene &) { impl->SetUnloading(true); }
void PhysicsWorld::SceneLoaded(Scene &) { impl->SetUnloading(false); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
	if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
		return;
	}
	impl->IgnoreLayers(layerA, layerB, ignore);
}

bool PhysicsWorld::IsLayerCollisionIgnored(int layerA, int layerB) const {
	if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
		return false;
	}
	return impl->LayersIgnored(layerA, layerB);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3 &origin, const Vec3 &direction, float maxDistance,
												uint32_t layerMask, bool hitTriggers) {
	return impl->Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::optional<RaycastHit> PhysicsWorld::RaycastFromCamera(const Camera &camera, const Vec2 &screenPixel, float maxDistance,
														  uint32_t layerMask, bool hitTriggers) {
	const Ray ray = camera.ScreenPointToRay(screenPixel);
	return impl->Raycast(ray.origin, ray.direction, maxDistance, layerMask, hitTriggers);
}

} // namespace engine
