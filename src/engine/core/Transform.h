#pragma once
// Transform: where an object stands, faces and how large it is, relative to its parent.

#include "engine/core/MathUtil.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

enum class Space { Self, World };

// TransformFiller: works out the local position and rotation of transforms posed on demand (a
// figure's bones), the first time anything reads or writes one after it was left pending. The
// scale stays the transform's own.
class TransformFiller {
public:
	virtual void		Fill(Transform &t) = 0;

protected:
						~TransformFiller() = default;
};

class Transform {
public:
	explicit			Transform(GameObject &owner) : owner(owner) {}
						Transform(const Transform &) = delete;
	Transform &			operator=(const Transform &) = delete;

	GameObject &		Object() const { return owner; }

	// Local frame.
	const Vec3 &		LocalPosition() const { Settle(); return localPosition; }
	const Quat &		LocalRotation() const { Settle(); return localRotation; }
	const Vec3 &		LocalScale() const { return localScale; }	// never left to a filler
	void				SetLocalPosition(const Vec3 &p) { Changing(); localPosition = p; }
	void				SetLocalRotation(const Quat &q) { Changing(); localRotation = glm::normalize(q); }
	void				SetLocalScale(const Vec3 &s) { Changing(); localScale = s; }
	Vec3				LocalEulerAngles() const { Settle(); return math::ToEuler(localRotation); }
	void				SetLocalEulerAngles(const Vec3 &deg) { Changing(); localRotation = math::Euler(deg); }

	// Leaves the local pose to `filler` until this transform is next used; then the filler sets it
	// and whoever asked sees the result. Settle fills it in at once.
	void				FillLater(TransformFiller *f) { filler = f; }
	bool				FillPending() const { return filler != nullptr; }

	// When this transform or one above it last changed, on a clock that only goes forward: a
	// caller that kept the value knows the world pose is the one it saw while the value holds.
	// A pose still to be filled in counts as changing.
	uint64_t			ChangeStamp() const;
	void				Settle() const {
							if (filler) [[unlikely]] {
								SettleNow();
							}
						}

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
	void				SettleNow() const;
	void				Changing() {
							Settle();
							stamp = ++clock;
						}

	GameObject &		owner;
	Vec3				localPosition = Vec3(0.0f);
	Quat				localRotation = Quat(1, 0, 0, 0);
	Vec3				localScale = Vec3(1.0f);
	Transform *			parent = nullptr;
	std::vector<Transform *> children;
	mutable TransformFiller *filler = nullptr;
	uint64_t			stamp = 0;
	static inline uint64_t clock = 0;
};

} // namespace engine
