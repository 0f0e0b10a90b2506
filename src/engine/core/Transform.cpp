/*
 * Stores each pose relative to the parent and works out world values on request by walking up the
 * parent chain, so moving a parent touches none of its children. World setters go the other way,
 * turning a world value into the parent's frame before storing it. Pose reads and writes first
 * settle a pending filler, and writes also take a new stamp from the clock that all transforms
 * share. SetParent keeps the parent pointer and the parent's child list in step.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

// The filler is forgotten first, so that it may set the pose through the ordinary setters.
void Transform::SettleNow() const {
	TransformFiller *f = filler;
	filler = nullptr;
	// The cast lets const readers such as Position bring in a pose that was left pending.
	f->Fill(const_cast<Transform &>(*this));
}

uint64_t Transform::ChangeStamp() const {
	uint64_t latest = 0;
	for (const Transform *t = this; t; t = t->parent) {
		if (t->filler) {
			// A fresh clock value matches no stamp a caller has kept, so a pending pose reads as
			// changed without being filled in here.
			return ++clock;
		}
		latest = std::max(latest, t->stamp);
	}
	// The clock is shared, so the highest stamp in the chain is the latest change: own stamp 12
	// under a parent with 30 gives 30.
	return latest;
}

Mat4 Transform::LocalToWorld() const {
	Settle();
	Mat4 m = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Mat4(1.0f), localScale);
	return parent ? parent->LocalToWorld() * m : m;
}

Vec3 Transform::Position() const {
	Settle();
	return parent ? parent->TransformPoint(localPosition) : localPosition;
}

Quat Transform::Rotation() const {
	Settle();
	return parent ? parent->Rotation() * localRotation : localRotation;
}

// Multiplies axis by axis and ignores rotation, so under a rotated, unevenly scaled parent it is
// only an approximation of the real shape. No Settle is needed, since fillers leave the scale
// alone.
Vec3 Transform::LossyScale() const {
	return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(const Vec3 &p) {
	// Settles before writing; a filler left pending would overwrite the new position at the next
	// read.
	Changing();
	localPosition = parent ? parent->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const Quat &q) {
	Changing();
	localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q);
}

void Transform::LookAt(const Vec3 &worldTarget, const Vec3 &worldUp) {
	const Vec3 d = worldTarget - Position();
	// A target at nearly the same place gives no direction, so the rotation is kept.
	if (glm::length(d) > math::kEpsilon) {
		SetRotation(math::LookRotation(d, worldUp));
	}
}

void Transform::Rotate(const Vec3 &eulerDegrees, Space space) {
	Changing();
	const Quat r = math::Euler(eulerDegrees);
	if (space == Space::Self) {
		// Multiplying on the right turns about the object's own axes; the world case multiplies on
		// the left.
		localRotation = glm::normalize(localRotation * r);
	} else {
		SetRotation(r * Rotation());
	}
}

void Transform::Rotate(const Vec3 &axis, float degrees, Space space) {
	Changing();
	const Quat r = math::AngleAxis(degrees, axis);
	if (space == Space::Self) {
		localRotation = glm::normalize(localRotation * r);
	} else {
		SetRotation(r * Rotation());
	}
}

void Transform::RotateAround(const Vec3 &point, const Vec3 &axis, float degrees) {
	const Quat r = math::AngleAxis(degrees, axis);
	SetPosition(point + r * (Position() - point));
	SetRotation(r * Rotation());
}

void Transform::Translate(const Vec3 &delta, Space space) {
	// TransformDirection rotates without scaling, so the distance is in world units even for a
	// scaled object.
	SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

Vec3 Transform::TransformPoint(const Vec3 &local) const {
	Settle();
	const Vec3 p = localPosition + localRotation * (localScale * local);
	return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(const Vec3 &world) const {
	Settle();
	const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
	// An axis with zero scale divides by 1 instead. Otherwise scale 2 at x = 10, unrotated and
	// without a parent, takes world x = 14 to local 2.
	const Vec3 s(localScale.x != 0 ? localScale.x : 1, localScale.y != 0 ? localScale.y : 1,
				 localScale.z != 0 ? localScale.z : 1);
	return (glm::inverse(localRotation) * (inParent - localPosition)) / s;
}

Vec3 Transform::TransformVector(const Vec3 &local) const {
	Settle();
	const Vec3 v = localRotation * (localScale * local);
	return parent ? parent->TransformVector(v) : v;
}

Vec3 Transform::InverseTransformVector(const Vec3 &world) const {
	Settle();
	const Vec3 inParent = parent ? parent->InverseTransformVector(world) : world;
	const Vec3 s(localScale.x != 0 ? localScale.x : 1, localScale.y != 0 ? localScale.y : 1,
				 localScale.z != 0 ? localScale.z : 1);
	return (glm::inverse(localRotation) * inParent) / s;
}

void Transform::SetParent(Transform *newParent, bool keepWorldPose) {
	Settle();
	// Parenting to itself or to something below it would close a loop, and the walks up the chain
	// would not end.
	if (newParent == parent || newParent == this || (newParent && newParent->IsChildOf(*this))) {
		return;
	}
	Changing();
	// Read before the links change, because afterwards these would be measured through the new
	// parent.
	const Vec3 worldPos = Position();
	const Quat worldRot = Rotation();
	const Vec3 worldScale = LossyScale();
	if (parent) {
		std::erase(parent->children, this);
	}
	parent = newParent;
	if (parent) {
		parent->children.push_back(this);
	}
	if (keepWorldPose) {
		SetPosition(worldPos);
		SetRotation(worldRot);
		const Vec3 ps = parent ? parent->LossyScale() : Vec3(1.0f);
		// World scale 6 under a parent of scale 2 becomes local 3; an axis where the parent has
		// zero scale keeps the world value.
		localScale = Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
						  ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
	}
	owner.OnParentChanged();
}

Transform &Transform::Root() {
	Transform *t = this;
	while (t->parent) {
		t = t->parent;
	}
	return *t;
}

Transform *Transform::Child(int index) const {
	return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

// At each level the first child with the name is taken, with no return to a later sibling of the
// same name. An empty path gives null.
Transform *Transform::Find(std::string_view path) const {
	const Transform *t = this;
	while (!path.empty() && t) {
		const size_t slash = path.find('/');
		const std::string_view name = path.substr(0, slash);
		const Transform *next = nullptr;
		for (const Transform *c : t->children) {
			if (c->owner.Name() == name) {
				next = c;
				break;
			}
		}
		t = next;
		path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
	}
	return const_cast<Transform *>(t == this ? nullptr : t);
}

// A transform counts as a child of itself, which SetParent's loop check allows for.
bool Transform::IsChildOf(const Transform &other) const {
	for (const Transform *t = this; t; t = t->parent) {
		if (t == &other) {
			return true;
		}
	}
	return false;
}

void Transform::DetachChildren() {
	while (!children.empty()) {
		// SetParent removes the child from this list, which is what ends the loop; world poses are
		// kept.
		children.back()->SetParent(nullptr);
	}
}

} // namespace engine
