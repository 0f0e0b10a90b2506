#pragma once
// PhysicsInternal: the Bullet side of the physics world, shared by its components' sources only.

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlap.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

class PhysicsWorld;
struct PhysicsBody;

// What a Bullet collision object stands for (its user index says which).
enum ProxyKind { kProxyBody = 1, kProxyCollider = 2 };

// One shape of a collision object as the trigger tests see it, with the child it stands for.
struct OverlapPart {
	OverlapShape		shape;
	int					child = -1;
	bool				usable = false;		// a shape the tests know
};

// One collider's part in the world: its shape, and its own collision object unless it is a solid
// part of a body's shape.
struct PhysicsCollider {
	Collider *			owner = nullptr;
	const Transform *	transform = nullptr;			// the owner's, looked at every step
	PhysicsWorld *		world = nullptr;
	std::unique_ptr<btCollisionShape> shape;
	std::unique_ptr<btCollisionObject> object;	// static solids and every trigger
	PhysicsBody *		body = nullptr;				// the body it belongs to, if any
	int					childIndex = -1;			// index in the body's shape when solid
	btTransform			centerOffset;				// collider centre in its object's frame (scaled)
	Vec3				lastPosition = Vec3(0.0f);	// object pose last taken over
	Quat				lastRotation = Quat(1, 0, 0, 0);
	uint64_t			lastStamp = 0;				// the transform's change stamp then
	std::vector<OverlapPart> overlapParts;		// its shapes for the trigger tests of a step
	uint64_t			overlapStep = 0;
};

// One rigidbody's Bullet body and the solid colliders that make its shape.
struct PhysicsBody {
	Rigidbody *			owner = nullptr;
	Transform *			transform = nullptr;			// the owner's, looked at every step
	PhysicsWorld *		world = nullptr;
	std::unique_ptr<btRigidBody> rigid;
	std::unique_ptr<btCompoundShape> compound;	// when the shape is not one centred collider
	btEmptyShape		empty;						// a body without solid colliders
	std::vector<PhysicsCollider *> parts;		// solid colliders, by child index
	Vec3				lastPosition = Vec3(0.0f);
	Quat				lastRotation = Quat(1, 0, 0, 0);
	uint64_t			lastStamp = 0;
	std::vector<OverlapPart> overlapParts;
	uint64_t			overlapStep = 0;
	Vec3				preStepVelocity = Vec3(0.0f);
	bool				teleport = false;			// next pose change moves without pushing
	bool				inWorld = false;
};

// A touching pair of colliders seen in one step.
struct ContactPair {
	uint64_t			key = 0;
	uint32_t			idA = 0, idB = 0;
	bool				trigger = false;
	std::vector<ContactPoint> points;			// normals point from B towards A
	Vec3				relativeVelocity = Vec3(0.0f);	// A's velocity minus B's
};

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
	ContactPhase		phase;
	ContactPair			pair;
	GameObject *		objectA = nullptr;
	GameObject *		objectB = nullptr;
	bool				cancelled = false;	// its pair ended before it was delivered
};

// Leaves trigger pairs out of Bullet's contact search: the world tests them for plain overlap itself.
class TriggerAwareDispatcher : public btCollisionDispatcher {
public:
	explicit			TriggerAwareDispatcher(btCollisionConfiguration *config) : btCollisionDispatcher(config) {}
	bool				needsCollision(const btCollisionObject *a, const btCollisionObject *b) override;
	static bool			IsTrigger(const btCollisionObject *o);
};

class PhysicsWorldImpl : public btOverlapFilterCallback {
public:
	explicit			PhysicsWorldImpl(PhysicsWorld &owner);
						~PhysicsWorldImpl() override;

	void				Step(float dt);
	void				SyncFromTransforms(bool forRaycast);
	std::optional<RaycastHit> Raycast(const Vec3 &origin, const Vec3 &direction, float maxDistance,
								  uint32_t layerMask, bool hitTriggers);

	void				AddCollider(Collider &c);
	void				RemoveCollider(Collider &c, bool endContacts);
	void				RebuildCollider(Collider &c, bool endContacts);
	void				AddBody(Rigidbody &r);
	void				RemoveBody(Rigidbody &r);
	void				BodyTypeChanged(Rigidbody &r);
	void				ApplyBodySettings(PhysicsBody &b);

	void				IgnoreLayers(int a, int b, bool ignore);
	bool				LayersIgnored(int a, int b) const { return (layerMask[a & 31] & (1u << (b & 31))) == 0; }
	void				SetUnloading(bool on) { unloading = on; }

	// btOverlapFilterCallback
	bool				needBroadphaseCollision(btBroadphaseProxy *p0, btBroadphaseProxy *p1) const override;

	static Vec3			ToVec(const btVector3 &v) { return Vec3(v.x(), v.y(), v.z()); }
	static btVector3	ToBt(const Vec3 &v) { return btVector3(v.x, v.y, v.z); }
	static Quat			ToQuat(const btQuaternion &q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
	static btQuaternion	ToBt(const Quat &q) { return btQuaternion(q.x, q.y, q.z, q.w); }

private:
	// How the pair rules see one side of a pair.
	struct Participant {
		PhysicsBody *	body = nullptr;			// owning body (kinematic or dynamic), if any
		PhysicsCollider *collider = nullptr;	// standalone collider, if the object is one
		bool			trigger = false;
		bool			dynamic = false;
		int				layer = 0;
	};
	Participant			Describe(const btCollisionObject *o) const;
	bool				PairAllowed(const Participant &a, const Participant &b) const;
	Collider *			ColliderOf(const Participant &p, int childIndex) const;
	Vec3				VelocityOf(const Participant &p) const;

	void				BindCollider(PhysicsCollider &pc);
	void				UnbindCollider(PhysicsCollider &pc);
	void				RebuildBodyShape(PhysicsBody &b);
	void				AddBodyToWorld(PhysicsBody &b);
	void				RemoveBodyFromWorld(PhysicsBody &b);
	std::unique_ptr<btCollisionShape> MakeShape(const Collider &c, btTransform &centerOffset) const;
	void				ReaddAll();

	void				IntegrateBody(PhysicsBody &b, float dt);
	void				WriteBackBodies();
	void				GatherContacts();
	void				GatherSolidContacts();
	void				GatherTriggerOverlaps();
	const std::vector<OverlapPart> &OverlapPartsOf(const btCollisionObject *o, const Participant &p);
	ContactPair &		PairFor(Collider &a, Collider &b, bool trigger, const Participant &pa, const Participant &pb, bool &swapped);
	void				EndContactsOf(uint32_t colliderId);
	bool				CancelPendingEnter(uint64_t key);
	void				Dispatch(std::vector<ContactEvent> &events);
	void				Deliver(const ContactEvent &e);
	void				DeliverTo(uint32_t receiverId, GameObject *receiverObject, GameObject *otherObject,
								  uint32_t otherId, const ContactPair &pair, bool flip, ContactPhase phase) const;

	PhysicsWorld &		owner;
	btDefaultCollisionConfiguration config;
	TriggerAwareDispatcher dispatcher;
	btDbvtBroadphase	broadphase;
	btSequentialImpulseConstraintSolver solver;
	btDiscreteDynamicsWorld world;

	std::vector<PhysicsCollider *> colliders;
	std::vector<PhysicsBody *> bodies;
	std::vector<ContactPair> touching;			// pairs touching after the last step, sorted by key
	std::vector<ContactPair> scratch;
	std::vector<ContactEvent> gathered;			// events of the step being gathered
	std::vector<ContactEvent> queue;			// events of the dispatch under way
	mutable std::vector<Component *> listenerScratch;
	std::vector<OverlapPart> foreignParts;		// a collision object not ours (a trigger pair has one at most)
	uint64_t			overlapStep = 0;			// counts trigger gatherings
	size_t				dispatchIndex = 0;			// the event being delivered
	int					dispatchDepth = 0;
	bool				unloading = false;
	uint32_t			layerMask[32];
};

// Registry of every live collider by id, so events can be checked against destruction.
Collider *				FindColliderById(uint32_t id);

} // namespace engine
