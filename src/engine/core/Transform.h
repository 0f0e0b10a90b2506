#pragma once
// Transform: where an object stands, faces and how large it is, relative to its parent.

#include "engine/core/MathUtil.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
	explicit			Transform(GameObject &owner) : owner(owner) {}
						Transform(const Transform &) = delete;
	Transform &			operator=(const Transform &) = delete;

	GameObject &		Object() const { return owner; }

	// Local frame.
	const Vec3 &		LocalPosition() const { return localPosition; }
	const Quat &		LocalRotation() const { return localRotation; }
	const Vec3 &		LocalScale() const { return localScale; }
	void				SetLocalPosition(const Vec3 &p) { localPosition = p; }
	void				SetLocalRotation(const Quat &q) { localRotation = glm::normalize(q); }
	void				SetLocalScale(const Vec3 &s) { localScale = s; }
	Vec3				LocalEulerAngles() const { return math::ToEuler(localRotation); }
	void				SetLocalEulerAngles(const Vec3 &deg) { localRotation = math::Euler(deg); }

	// World frame.
	Vec3				Position() const;
	Quat				Rotation() const;
	Vec3				LossyScale() const;
	void				SetPosition(const Vec3 &p);
	void				SetRotation(const Quat &q);
	Vec3				EulerAngles() const { return math::ToEuler(Rotation()); }
	void				SetEulerAngles(const Vec3 &deg) { SetRotation(math::Euler(deg)); }
	void				SetPositionAndRotation(const Vec3 &p, const Quat &q) { SetPosition(p); SetRotation(q); }

	Vec3				Forward() const { return Rotation() * Vec3(0, 0, 1); }
	Vec3				Right() const { return Rotation() * Vec3(1, 0, 0); }
	Vec3				Up() const { return Rotation() * Vec3(0, 1, 0); }
	void				SetForward(const Vec3 &f) { SetRotation(math::LookRotation(f)); }

	void				LookAt(const Vec3 &worldTarget, const Vec3 &worldUp = Vec3(0, 1, 0));
	void				LookAt(const Transform &target) { LookAt(target.Position()); }
	void				Rotate(const Vec3 &eulerDegrees, Space space = Space::Self);
	void				Rotate(const Vec3 &axis, float degrees, Space space = Space::Self);
	void				RotateAround(const Vec3 &point, const Vec3 &axis, float degrees);
	void				Translate(const Vec3 &delta, Space space = Space::Self);

	// Points and directions between this object's local frame and the world.
	Vec3				TransformPoint(const Vec3 &local) const;
	Vec3				InverseTransformPoint(const Vec3 &world) const;
	Vec3				TransformDirection(const Vec3 &local) const { return Rotation() * local; }
	Vec3				InverseTransformDirection(const Vec3 &world) const { return glm::inverse(Rotation()) * world; }
	Vec3				TransformVector(const Vec3 &local) const;
	Vec3				InverseTransformVector(const Vec3 &world) const;
	Mat4				LocalToWorld() const;
	Mat4				WorldToLocal() const { return glm::inverse(LocalToWorld()); }

	// Hierarchy.
	Transform *			Parent() const { return parent; }
	void				SetParent(Transform *newParent, bool keepWorldPose = true);
	Transform &			Root();
	const std::vector<Transform *> &Children() const { return children; }
	int					ChildCount() const { return static_cast<int>(children.size()); }
	Transform *			Child(int index) const;
	Transform *			Find(std::string_view childPath) const;	// "a/b/c" below this transform
	bool				IsChildOf(const Transform &other) const;
	void				DetachChildren();

private:
	GameObject &		owner;
	Vec3				localPosition = Vec3(0.0f);
	Quat				localRotation = Quat(1, 0, 0, 0);
	Vec3				localScale = Vec3(1.0f);
	Transform *			parent = nullptr;
	std::vector<Transform *> children;
};

} // namespace engine
