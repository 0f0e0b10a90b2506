/*
 * Holds a body's settings and passes commands on to a Bullet body that exists only while the
 * component is enabled in a world. Without one, velocities and a sleep request wait in the
 * component until AddBody hands them over; with one, Bullet holds the current velocities. Lasting
 * forces add up until IntegrateBody uses them, while impulses change the velocity at once. Poses
 * are written to the transform, and the next sync picks them up.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

using Bt = PhysicsWorldImpl;

// RemoveBody clears the pointer, so a component already disabled has nothing left to do here.
Rigidbody::~Rigidbody() {
	if (body) {
		body->world->Internal().RemoveBody(*this);
	}
}

void Rigidbody::OnEnable() {
	if (PhysicsWorld *w = PhysicsWorld::Current()) {
		w->Internal().AddBody(*this);
	}
}

void Rigidbody::OnDisable() {
	if (body) {
		body->world->Internal().RemoveBody(*this);
	}
}

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::SetMass(float kg) {
	// The lower limit keeps the divisions by mass finite.
	mass = std::max(1e-4f, kg);
	if (body) {
		body->world->Internal().ApplyBodySettings(*body);
	}
}

void Rigidbody::SetUseGravity(bool on) {
	useGravity = on;
	WakeUp();
}

void Rigidbody::SetKinematic(bool on) {
	if (kinematic == on) {
		return;
	}
	kinematic = on;
	// These are the component's own copies; BodyTypeChanged clears the velocities held by Bullet.
	velocity = angularVelocity = Vec3(0.0f);
	pendingForce = pendingAcceleration = pendingTorque = pendingAngularAcceleration = Vec3(0.0f);
	if (body) {
		body->world->Internal().BodyTypeChanged(*this);
	}
}

void Rigidbody::SetConstraints(unsigned freezeFlags) {
	constraints = freezeFlags;
	if (body) {
		body->world->Internal().ApplyBodySettings(*body);
	}
}

void Rigidbody::SetContinuousCollision(bool on) {
	continuous = on;
	if (body) {
		body->world->Internal().ApplyBodySettings(*body);
	}
}

Vec3 Rigidbody::Velocity() const { return body ? Bt::ToVec(body->rigid->getLinearVelocity()) : velocity; }

void Rigidbody::SetVelocity(const Vec3 &v) {
	// One NaN or infinity would spread to the pose through the step, so such a value is dropped.
	if (kinematic || !math::IsFinite(v)) {
		return;
	}
	if (body) {
		body->rigid->setLinearVelocity(Bt::ToBt(v));
		body->rigid->activate(true);
	} else {
		velocity = v;
	}
}

Vec3 Rigidbody::AngularVelocity() const { return body ? Bt::ToVec(body->rigid->getAngularVelocity()) : angularVelocity; }

void Rigidbody::SetAngularVelocity(const Vec3 &w) {
	if (kinematic || !math::IsFinite(w)) {
		return;
	}
	const Vec3 clamped = math::ClampMagnitude(w, maxAngularVelocity);
	if (body) {
		body->rigid->setAngularVelocity(Bt::ToBt(clamped));
		body->rigid->activate(true);
	} else {
		angularVelocity = clamped;
	}
}

void Rigidbody::AddForce(const Vec3 &force, ForceMode mode) {
	if (kinematic || !math::IsFinite(force)) {
		return;
	}
	switch (mode) {
	case ForceMode::Force: pendingForce += force; break;
	case ForceMode::Acceleration: pendingAcceleration += force; break;
	// An impulse of 3 on a mass of 1.5 adds 2 to the velocity.
	case ForceMode::Impulse: SetVelocity(Velocity() + force / mass); break;
	case ForceMode::VelocityChange: SetVelocity(Velocity() + force); break;
	}
	WakeUp();
}

void Rigidbody::AddTorque(const Vec3 &torque, ForceMode mode) {
	if (kinematic || !math::IsFinite(torque)) {
		return;
	}
	switch (mode) {
	case ForceMode::Force: pendingTorque += torque; break;
	case ForceMode::Acceleration: pendingAngularAcceleration += torque; break;
	case ForceMode::Impulse:
		if (body) {
			// The inertia comes from the body's shape and rotation, so without a body a torque
			// impulse has no effect.
			body->rigid->updateInertiaTensor();
			SetAngularVelocity(AngularVelocity() + Bt::ToVec(body->rigid->getInvInertiaTensorWorld() * Bt::ToBt(torque)));
		}
		break;
	case ForceMode::VelocityChange: SetAngularVelocity(AngularVelocity() + torque); break;
	}
	WakeUp();
}

Vec3 Rigidbody::Position() const { return GetTransform().Position(); }
Quat Rigidbody::Rotation() const { return GetTransform().Rotation(); }

void Rigidbody::SetPosition(const Vec3 &p) {
	GetTransform().SetPosition(p);
	// The flag is what sets this apart from MovePosition: a kinematic body jumps there without
	// gaining velocity, even over a short distance.
	if (body) {
		body->teleport = true;
	}
}

void Rigidbody::SetRotation(const Quat &q) {
	GetTransform().SetRotation(q);
	if (body) {
		body->teleport = true;
	}
}

void Rigidbody::MovePosition(const Vec3 &p) { GetTransform().SetPosition(p); }
void Rigidbody::MoveRotation(const Quat &q) { GetTransform().SetRotation(q); }

void Rigidbody::Sleep() {
	if (!body || kinematic) {
		// Without a body the wish is remembered and AddBody carries it out; a kinematic body does
		// not sleep, so its request is dropped.
		sleepRequested = !kinematic;
		return;
	}
	sleepRequested = false;
	body->rigid->setLinearVelocity(btVector3(0, 0, 0));
	body->rigid->setAngularVelocity(btVector3(0, 0, 0));
	body->rigid->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
	sleepRequested = false;
	if (body && !kinematic) {
		body->rigid->activate(true);
	}
}

bool Rigidbody::IsSleeping() const {
	if (!body) {
		return sleepRequested;
	}
	return body->rigid->getActivationState() == ISLAND_SLEEPING;
}

} // namespace engine
