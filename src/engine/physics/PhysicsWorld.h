#pragma once
// PhysicsWorld: the rigid-body simulation of the running scene, stepped once per fixed step on Bullet.
//
// One fixed step (frame stage 3, after the components' FixedUpdate):
//   1. colliders and bodies switched on since the last step join the simulation;
//   2. poses game code set on transforms are taken over (dynamic bodies are teleported and keep their
//      velocity; kinematic bodies move to the new pose with the velocity that covers the move);
//   3. forces, gravity and drag are integrated into the velocities: v <- (v + a*dt) / (1 + drag*dt);
//   4. exactly one Bullet step of the fixed step's length;
//   5. dynamic bodies write their pose back to their transforms;
//   6. trigger and collision enter/stay/exit handlers run on the enabled components of both objects.
// Contacts switched off while handlers run end with their exit handlers in the same dispatch; a collider
// switched off outside the fixed step ends its contacts at once.
//
// What handlers are told (engine::Contact): the other object and collider; for collisions the contact
// points with normals pointing away from the other object, and the receiver's velocity minus the
// other's as they met (before the step's impulses); triggers carry no points. A trigger reports plain
// overlap after the step (a body that reached a volume within the step may be told a step later).
//
// Pair rules (the common game-engine ones): two solid colliders touch when at least one belongs to a
// dynamic (non-kinematic) body; a trigger reports any collider of another object when at least one of
// the two belongs to a rigid body (kinematic counts); triggers ignore triggers; static colliders
// never meet static colliders. Layers ignored against each other never meet at all.

#include "engine/core/EngineService.h"
#include "engine/core/MathUtil.h"

#include <memory>
#include <optional>

namespace engine {

class Camera;
class Collider;
class GameObject;
class Rigidbody;
class PhysicsWorldImpl;

// What a ray cast found.
struct RaycastHit {
	Collider *			collider = nullptr;
	GameObject *		object = nullptr;
	Vec3				point = Vec3(0.0f);
	Vec3				normal = Vec3(0.0f);
	float				distance = 0.0f;
};

class PhysicsWorld : public EngineService {
public:
	static constexpr int		kLayerCount = 32;
	static constexpr int		kIgnoreRaycastLayer = 2;	// objects on it are skipped by the default ray mask
	static constexpr uint32_t	kDefaultRaycastMask = ~(1u << kIgnoreRaycastLayer);

						PhysicsWorld();
						~PhysicsWorld() override;
						PhysicsWorld(const PhysicsWorld &) = delete;
	PhysicsWorld &		operator=(const PhysicsWorld &) = delete;

	// The world components register with: the most recently created one still alive.
	static PhysicsWorld *Current();

	// EngineService
	void				FixedStep(float dt) override;
	void				SceneUnloading(Scene &scene) override;
	void				SceneLoaded(Scene &scene) override;

	Vec3				Gravity() const { return gravity; }
	void				SetGravity(const Vec3 &g) { gravity = g; }

	// Layer collision matrix: ignored pairs neither collide nor report contacts (also triggers).
	void				IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
	bool				IsLayerCollisionIgnored(int layerA, int layerB) const;

	// Nearest hit along the ray within maxDistance; triggers only when asked. Poses set on transforms
	// since the last step are taken over first, so a ray sees where game code put things.
	std::optional<RaycastHit> Raycast(const Vec3 &origin, const Vec3 &direction, float maxDistance,
								  uint32_t layerMask = kDefaultRaycastMask, bool hitTriggers = false);
	std::optional<RaycastHit> RaycastFromCamera(const Camera &camera, const Vec2 &screenPixel, float maxDistance,
								  uint32_t layerMask = kDefaultRaycastMask, bool hitTriggers = false);

	long				StepCount() const { return stepCount; }

	// Used by the physics components; game code does not call it.
	PhysicsWorldImpl &	Internal() { return *impl; }

private:
	std::unique_ptr<PhysicsWorldImpl> impl;
	Vec3				gravity = Vec3(0.0f, -9.81f, 0.0f);
	long				stepCount = 0;
};

} // namespace engine
