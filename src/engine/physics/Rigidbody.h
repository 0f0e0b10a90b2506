#pragma once
// Rigidbody: makes its object a simulated body that the colliders on it (and below it) give a shape.
//
// Game code moves bodies two ways: through velocities and forces, or by setting the transform's pose,
// which the body takes over at the next step (a dynamic body keeps its velocity; a kinematic body moves
// there with the velocity that covers the move, so it pushes what it meets; a move of more than
// kTeleportDistance in one step is a teleport and pushes nothing). After the step the transform gets
// the body's pose. Without a physics world the component only keeps its settings.

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

class Collider;
struct PhysicsBody;

enum class ForceMode {
	Force,				// F: adds F*dt/m at the next step
	Acceleration,		// a: adds a*dt at the next step, whatever the mass
	Impulse,			// J: adds J/m at once
	VelocityChange		// dv: adds dv at once
};

// Axes a body may not move or turn about (figures stay upright with FreezeRotation).
enum RigidbodyConstraints : unsigned {
	FreezeNone			= 0,
	FreezePositionX		= 1u << 0,
	FreezePositionY		= 1u << 1,
	FreezePositionZ		= 1u << 2,
	FreezeRotationX		= 1u << 3,
	FreezeRotationY		= 1u << 4,
	FreezeRotationZ		= 1u << 5,
	FreezePosition		= FreezePositionX | FreezePositionY | FreezePositionZ,
	FreezeRotation		= FreezeRotationX | FreezeRotationY | FreezeRotationZ,
	FreezeAll			= FreezePosition | FreezeRotation
};

class Rigidbody : public Component {
public:
	static constexpr float	kTeleportDistance = 2.0f;

						Rigidbody() = default;
						~Rigidbody() override;

	float				Mass() const { return mass; }
	void				SetMass(float kg);
	float				Drag() const { return drag; }
	void				SetDrag(float d) { drag = std::max(0.0f, d); }
	float				AngularDrag() const { return angularDrag; }
	void				SetAngularDrag(float d) { angularDrag = std::max(0.0f, d); }
	bool				UseGravity() const { return useGravity; }
	void				SetUseGravity(bool on);
	bool				IsKinematic() const { return kinematic; }
	void				SetKinematic(bool on);		// switching either way clears the velocities
	unsigned			Constraints() const { return constraints; }
	void				SetConstraints(unsigned freezeFlags);
	void				SetFreezeRotation(bool on) { SetConstraints(on ? (constraints | FreezeRotation) : (constraints & ~FreezeRotation)); }
	// Sweeps fast bodies (a struck ball) so they cannot pass through thin colliders in one step.
	bool				ContinuousCollision() const { return continuous; }
	void				SetContinuousCollision(bool on);
	// Largest spin, radians per second. 100 lets a 0.11 m ball roll without skidding up to 11 m/s
	// (a cap of 7, common elsewhere, makes a rolling ball skid and brake hard on the floor).
	float				MaxAngularVelocity() const { return maxAngularVelocity; }
	void				SetMaxAngularVelocity(float radPerSecond) { maxAngularVelocity = std::max(0.0f, radPerSecond); }

	Vec3				Velocity() const;
	void				SetVelocity(const Vec3 &v);
	Vec3				AngularVelocity() const;		// radians per second, world axes
	void				SetAngularVelocity(const Vec3 &w);

	void				AddForce(const Vec3 &force, ForceMode mode = ForceMode::Force);
	void				AddTorque(const Vec3 &torque, ForceMode mode = ForceMode::Force);

	// The body's pose (the object's world pose).
	Vec3				Position() const;
	Quat				Rotation() const;
	void				SetPosition(const Vec3 &p);
	void				SetRotation(const Quat &q);
	void				ResetRotation() { SetRotation(Quat(1, 0, 0, 0)); }
	// Kinematic moves that push: the pose is reached at the next step with the covering velocity.
	void				MovePosition(const Vec3 &p);
	void				MoveRotation(const Quat &q);

	void				Sleep();
	void				WakeUp();
	bool				IsSleeping() const;

protected:
	void				OnEnable() override;
	void				OnDisable() override;
	void				OnDestroy() override;

private:
	friend class PhysicsWorldImpl;

	PhysicsBody *		body = nullptr;
	float				mass = 1.0f;
	float				drag = 0.0f;
	float				angularDrag = 0.05f;
	bool				useGravity = true;
	bool				kinematic = false;
	bool				continuous = false;
	unsigned			constraints = FreezeNone;
	float				maxAngularVelocity = 100.0f;
	// Settings kept while no body exists (before the object wakes, or without a world).
	Vec3				velocity = Vec3(0.0f);
	Vec3				angularVelocity = Vec3(0.0f);
	// Force and Acceleration modes collect here until the next step.
	Vec3				pendingForce = Vec3(0.0f);
	Vec3				pendingAcceleration = Vec3(0.0f);
	Vec3				pendingTorque = Vec3(0.0f);
	Vec3				pendingAngularAcceleration = Vec3(0.0f);
	bool				sleepRequested = false;
};

} // namespace engine
