#pragma once
// Colliders: the shapes of objects in the physics world: boxes, spheres and upright capsules.
//
// A collider belongs to the nearest Rigidbody on its object or a parent; without one it is static
// (floors, walls, frames, trigger volumes). Sizes are in the object's local units and follow
// its scale. A trigger collider reports overlaps (OnTriggerEnter/Stay/Exit) and pushes nothing.
// Switching a collider off takes it out of the world and ends its contacts with exit handlers.
// The object's scale, and for a collider on a child of a body its place under the body, are read when
// the collider joins the world or is reshaped (SetSize, SetRadius, SetCenter...).

#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

class Rigidbody;
struct PhysicsCollider;

// An axis-aligned box in world space.
struct Bounds {
	Vec3				min = Vec3(0.0f);
	Vec3				max = Vec3(0.0f);

	Vec3				Center() const { return (min + max) * 0.5f; }
	Vec3				Size() const { return max - min; }
	Vec3				Extents() const { return (max - min) * 0.5f; }
	bool				Contains(const Vec3 &p) const {
							return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
						}
	bool				Intersects(const Bounds &o) const {
							return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
								   min.z <= o.max.z && max.z >= o.min.z;
						}
};

// Surface response of a collider: the pair's friction is the average, its bounciness the larger.
struct PhysicsMaterial {
	float				friction = 0.6f;
	float				bounciness = 0.0f;
};

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
public:
						~Collider() override;

	ColliderShape		Shape() const { return shape; }
	bool				IsTrigger() const { return trigger; }
	void				SetTrigger(bool on);
	const Vec3 &		Center() const { return center; }
	void				SetCenter(const Vec3 &c);
	const PhysicsMaterial &Material() const { return material; }
	void				SetMaterial(const PhysicsMaterial &m);

	// World-space box around the shape (computed from the transform, also while switched off).
	engine::Bounds		Bounds() const;
	Rigidbody *			AttachedRigidbody() const;
	bool				InWorld() const { return handle != nullptr; }
	uint32_t			Id() const { return id; }

protected:
	explicit			Collider(ColliderShape s);

	void				OnEnable() override;
	void				OnDisable() override;
	void				OnDestroy() override;
	void				GeometryChanged();

private:
	friend class PhysicsWorldImpl;

	ColliderShape		shape;
	PhysicsCollider *	handle = nullptr;
	uint32_t			id;
	bool				trigger = false;
	Vec3				center = Vec3(0.0f);
	PhysicsMaterial		material;
};

class BoxCollider : public Collider {
public:
						BoxCollider() : Collider(ColliderShape::Box) {}
	explicit			BoxCollider(const Vec3 &size, const Vec3 &center = Vec3(0.0f), bool isTrigger = false);

	const Vec3 &		Size() const { return size; }
	void				SetSize(const Vec3 &s);

private:
	Vec3				size = Vec3(1.0f);
};

class SphereCollider : public Collider {
public:
						SphereCollider() : Collider(ColliderShape::Sphere) {}
	explicit			SphereCollider(float radius, const Vec3 &center = Vec3(0.0f), bool isTrigger = false);

	float				Radius() const { return radius; }
	void				SetRadius(float r);

private:
	float				radius = 0.5f;
};

// A capsule along one local axis (0 = x, 1 = y, 2 = z); height is the full length, caps included.
class CapsuleCollider : public Collider {
public:
						CapsuleCollider() : Collider(ColliderShape::Capsule) {}
						CapsuleCollider(float radius, float height, const Vec3 &center = Vec3(0.0f), bool isTrigger = false);

	float				Radius() const { return radius; }
	void				SetRadius(float r);
	float				Height() const { return height; }
	void				SetHeight(float h);
	int					Direction() const { return direction; }
	void				SetDirection(int axis);

private:
	float				radius = 0.5f;
	float				height = 2.0f;
	int					direction = 1;
};

} // namespace engine
