#include "engine/physics/Colliders.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

#include <vector>

namespace engine {

namespace {

// Every collider ever made has a slot by id (ids are never reused, 0 is none), so a lookup is an
// index. Contact delivery looks ids up all the time: the registry is a plain pointer, made by the
// first collider and kept to the end of the run.
constinit std::vector<Collider *> *gRegistry = nullptr;

std::vector<Collider *> &Registry() {
	if (!gRegistry) {
		gRegistry = new std::vector<Collider *>(1, nullptr);
	}
	return *gRegistry;
}

} // namespace

Collider *FindColliderById(uint32_t id) { return gRegistry && id < gRegistry->size() ? (*gRegistry)[id] : nullptr; }

Collider::Collider(ColliderShape s) : shape(s), id(static_cast<uint32_t>(Registry().size())) { Registry().push_back(this); }

Collider::~Collider() {
	if (handle) {
		handle->world->Internal().RemoveCollider(*this, true);
	}
	Registry()[id] = nullptr;
}

void Collider::OnEnable() {
	if (PhysicsWorld *w = PhysicsWorld::Current(); w && !handle) {
		w->Internal().AddCollider(*this);
	}
}

void Collider::OnDisable() {
	if (handle) {
		handle->world->Internal().RemoveCollider(*this, true);
	}
}

void Collider::OnDestroy() { OnDisable(); }

void Collider::GeometryChanged() {
	if (handle) {
		handle->world->Internal().RebuildCollider(*this, false);
	}
}

void Collider::SetTrigger(bool on) {
	if (trigger == on) {
		return;
	}
	trigger = on;
	if (handle) {
		handle->world->Internal().RebuildCollider(*this, true);
	}
}

void Collider::SetCenter(const Vec3 &c) {
	center = c;
	GeometryChanged();
}

void Collider::SetMaterial(const PhysicsMaterial &m) {
	material = m;
	GeometryChanged();
}

Rigidbody *Collider::AttachedRigidbody() const {
	for (const Transform *t = &Object().GetTransform(); t; t = t->Parent()) {
		if (Rigidbody *rb = t->Object().GetComponent<Rigidbody>(); rb && rb->IsActiveAndEnabled()) {
			return rb;
		}
	}
	return nullptr;
}

// The box around the shape's local extent, carried through the object's full transform.
engine::Bounds Collider::Bounds() const {
	Vec3 half(0.5f);
	switch (shape) {
	case ColliderShape::Box: half = static_cast<const BoxCollider *>(this)->Size() * 0.5f; break;
	case ColliderShape::Sphere: half = Vec3(static_cast<const SphereCollider *>(this)->Radius()); break;
	case ColliderShape::Capsule: {
		const auto *c = static_cast<const CapsuleCollider *>(this);
		half = Vec3(c->Radius());
		half[std::clamp(c->Direction(), 0, 2)] = std::max(c->Radius(), c->Height() * 0.5f);
		break;
	}
	}
	const Mat4 m = Object().GetTransform().LocalToWorld();
	const Vec3 centre = Vec3(m * Vec4(center, 1.0f));
	Vec3 extent(0.0f);
	for (int axis = 0; axis < 3; ++axis) {
		extent += glm::abs(Vec3(m[axis])) * half[axis];
	}
	if (shape == ColliderShape::Sphere) {
		// A sphere stays round under uniform scale: use its largest scaled radius on every axis.
		const float r = std::max({ extent.x, extent.y, extent.z });
		extent = Vec3(r);
	}
	engine::Bounds b;
	b.min = centre - extent;
	b.max = centre + extent;
	return b;
}

BoxCollider::BoxCollider(const Vec3 &s, const Vec3 &c, bool isTrigger) : Collider(ColliderShape::Box), size(s) {
	SetCenter(c);
	SetTrigger(isTrigger);
}

void BoxCollider::SetSize(const Vec3 &s) {
	size = glm::abs(s);
	GeometryChanged();
}

SphereCollider::SphereCollider(float r, const Vec3 &c, bool isTrigger) : Collider(ColliderShape::Sphere), radius(std::fabs(r)) {
	SetCenter(c);
	SetTrigger(isTrigger);
}

void SphereCollider::SetRadius(float r) {
	radius = std::fabs(r);
	GeometryChanged();
}

CapsuleCollider::CapsuleCollider(float r, float h, const Vec3 &c, bool isTrigger)
	: Collider(ColliderShape::Capsule), radius(std::fabs(r)), height(std::fabs(h)) {
	SetCenter(c);
	SetTrigger(isTrigger);
}

void CapsuleCollider::SetRadius(float r) {
	radius = std::fabs(r);
	GeometryChanged();
}

void CapsuleCollider::SetHeight(float h) {
	height = std::fabs(h);
	GeometryChanged();
}

void CapsuleCollider::SetDirection(int axis) {
	direction = std::clamp(axis, 0, 2);
	GeometryChanged();
}

} // namespace engine
