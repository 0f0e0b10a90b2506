/*
 * Runs one physics world on Bullet and keeps it in step with the transforms of the game objects. A
 * collider is either a part of its body's shape or, as a trigger or without a body, a static
 * collision object of its own; BindCollider and UnbindCollider move it between the two. A step
 * takes over changed poses, turns gravity, forces and drag into velocities, lets Bullet solve,
 * writes the poses back and gathers contacts. The stored change stamps keep a written pose from
 * being read back as a move. A body leaves Bullet's world while its shape or type changes.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below these speeds for two seconds a body falls asleep; low enough that a slowly rolling ball
// keeps rolling until drag stops it.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// Friction of a pair is the average of both, bounciness the larger: a lively ball on a dead floor
// still bounces.
bool CombineMaterials(btManifoldPoint &cp, const btCollisionObjectWrapper *w0, int, int,
					  const btCollisionObjectWrapper *w1, int, int) {
	const btCollisionObject *a = w0->getCollisionObject();
	const btCollisionObject *b = w1->getCollisionObject();
	// Friction 0.4 and 0.8 give 0.6; bounciness 0 and 0.9 gives 0.9. Bullet calls this only when
	// an object of the pair carries CF_CUSTOM_MATERIAL_CALLBACK, so BindCollider and
	// ApplyBodySettings both set that flag.
	cp.m_combinedFriction = 0.5f * (a->getFriction() + b->getFriction());
	cp.m_combinedRestitution = std::max(a->getRestitution(), b->getRestitution());
	return true;
}

bool SamePose(const Vec3 &p, const Quat &q, const Vec3 &lp, const Quat &lq) {
	return p == lp && q.x == lq.x && q.y == lq.y && q.z == lq.z && q.w == lq.w;
}

// A tracked transform whose change stamp is the one seen when its pose was last taken over still
// has that pose; otherwise its pose is read into p and q, and true when it really moved.
template <typename Tracked>
bool Moved(const Transform &t, Tracked &tracked, Vec3 &p, Quat &q) {
	if (t.ChangeStamp() == tracked.lastStamp) {
		return false;
	}
	// The stamp is taken over even when the pose turns out equal, which saves the next comparison.
	// Storing the new pose is left to the caller.
	tracked.lastStamp = t.ChangeStamp();
	p = t.Position();
	q = t.Rotation();
	// The comparison is exact, so q and -q count as a move although they are the same rotation.
	return !SamePose(p, q, tracked.lastPosition, tracked.lastRotation);
}

// Scale is left out here; MakeShape works it into the shape's size and the center offset instead.
btTransform PoseOf(const Transform &t) {
	return btTransform(PhysicsWorldImpl::ToBt(t.Rotation()), PhysicsWorldImpl::ToBt(t.Position()));
}

// Bullet's default pools hold 4096 manifolds and algorithms, set up at start (3 ms of a 30 ms cold
// start). A busy scene touches a few dozen; a pool that fills falls back to the heap, so nothing changes.
btDefaultCollisionConstructionInfo SmallPools() {
	btDefaultCollisionConstructionInfo info;
	info.m_defaultMaxPersistentManifoldPoolSize = 256;
	info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
	return info;
}

} // namespace

PhysicsWorldImpl::PhysicsWorldImpl(PhysicsWorld &owner)
	: owner(owner), config(SmallPools()), dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
	world.setGravity(btVector3(0, 0, 0));	// gravity is integrated per body, with the body's own switch
	// With this callback set, Bullet asks needBroadphaseCollision about a pair instead of
	// comparing filter bits, so the DefaultFilter and AllFilter given on adding do not decide
	// which pairs form.
	world.getPairCache()->setOverlapFilterCallback(this);
	world.setForceUpdateAllAabbs(false);	// static volumes refresh their box when game code moves them
	// The callback is global to Bullet, not part of this world, so the destructor clears it only
	// while it is still this one.
	gContactAddedCallback = CombineMaterials;
	std::fill(std::begin(layerMask), std::end(layerMask), ~0u);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
	// Components that outlive the world keep their settings and forget their Bullet side.
	for (PhysicsCollider *pc : colliders) {
		// Bullet must let go of an object before delete frees it. A collider that is part of a
		// body has no object of its own.
		if (pc->object) {
			world.removeCollisionObject(pc->object.get());
		}
		pc->owner->handle = nullptr;
		delete pc;
	}
	for (PhysicsBody *b : bodies) {
		if (b->inWorld) {
			world.removeRigidBody(b->rigid.get());
		}
		b->owner->body = nullptr;
		delete b;
	}
	if (gContactAddedCallback == CombineMaterials) {
		gContactAddedCallback = nullptr;
	}
}

// ---- pair rules ----

PhysicsWorldImpl::Participant PhysicsWorldImpl::Describe(const btCollisionObject *o) const {
	Participant p;
	if (o->getUserIndex() == kProxyBody) {
		p.body = static_cast<PhysicsBody *>(o->getUserPointer());
		p.dynamic = !p.body->owner->IsKinematic();
		p.layer = p.body->owner->Object().Layer();
	} else if (o->getUserIndex() == kProxyCollider) {
		p.collider = static_cast<PhysicsCollider *>(o->getUserPointer());
		// A trigger on a body keeps its own object but names the body, so PairAllowed can tell
		// whose trigger it is.
		p.body = p.collider->body;
		p.trigger = p.collider->owner->IsTrigger();
		p.layer = p.collider->owner->Object().Layer();
	}
	return p;
}

bool PhysicsWorldImpl::PairAllowed(const Participant &a, const Participant &b) const {
	if (a.body && a.body == b.body) {
		return false;	// a body's own trigger never reports the body
	}
	if (LayersIgnored(a.layer, b.layer)) {
		return false;
	}
	if (a.trigger && b.trigger) {
		return false;
	}
	if (a.trigger || b.trigger) {
		// One side needs a body, kinematic or not: a static trigger and a wall make no pair.
		return a.body || b.body;
	}
	// Two kinematic bodies, or a kinematic body and a wall, make no pair, since neither side could
	// be pushed.
	return a.dynamic || b.dynamic;
}

bool PhysicsWorldImpl::needBroadphaseCollision(btBroadphaseProxy *p0, btBroadphaseProxy *p1) const {
	const auto *o0 = static_cast<const btCollisionObject *>(p0->m_clientObject);
	const auto *o1 = static_cast<const btCollisionObject *>(p1->m_clientObject);
	return PairAllowed(Describe(o0), Describe(o1));
}

Collider *PhysicsWorldImpl::ColliderOf(const Participant &p, int childIndex) const {
	if (p.collider) {
		return p.collider->owner;
	}
	if (!p.body || p.body->parts.empty()) {
		return nullptr;
	}
	// The compound's children are added in the order of parts, so a child number is also an index
	// into parts. A single part used without a compound has no child number; an index such as -1
	// then falls through to the first part.
	if (childIndex >= 0 && childIndex < static_cast<int>(p.body->parts.size())) {
		return p.body->parts[static_cast<size_t>(childIndex)]->owner;
	}
	return p.body->parts.front()->owner;
}

Vec3 PhysicsWorldImpl::VelocityOf(const Participant &p) const {
	if (!p.body || p.collider) {
		return Vec3(0.0f);
	}
	if (p.body->owner->IsKinematic()) {
		return ToVec(p.body->rigid->getLinearVelocity());
	}
	// After a step the solver has already changed the body's velocity, so the speed it came in
	// with is the one IntegrateBody saved.
	return p.body->preStepVelocity;
}

void PhysicsWorldImpl::IgnoreLayers(int a, int b, bool ignore) {
	if (ignore) {
		// The rule is kept from both sides: IgnoreLayers(2, 5, true) clears bit 5 of layerMask[2]
		// and bit 2 of layerMask[5]. Layers must lie in 0 to 31 for the shift to be defined.
		layerMask[a] &= ~(1u << b);
		layerMask[b] &= ~(1u << a);
	} else {
		layerMask[a] |= 1u << b;
		layerMask[b] |= 1u << a;
	}
	ReaddAll();
}

// Pairs are filtered when Bullet first finds them; re-adding everything makes a new rule hold at once.
void PhysicsWorldImpl::ReaddAll() {
	for (PhysicsCollider *pc : colliders) {
		if (pc->object) {
			world.removeCollisionObject(pc->object.get());
			world.addCollisionObject(pc->object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
		}
	}
	for (PhysicsBody *b : bodies) {
		if (b->inWorld) {
			RemoveBodyFromWorld(*b);
			AddBodyToWorld(*b);
		}
	}
}

// ---- shapes and registration ----

std::unique_ptr<btCollisionShape> PhysicsWorldImpl::MakeShape(const Collider &c, btTransform &centerOffset) const {
	const Vec3 scale = glm::abs(c.Object().GetTransform().LossyScale());
	centerOffset.setIdentity();
	centerOffset.setOrigin(ToBt(c.Center() * scale));
	switch (c.Shape()) {
	case ColliderShape::Box: {
		// Bullet wants half extents: size 2 at scale 3 gives 3. The lower limit keeps a box with a
		// zero side from having no thickness.
		const Vec3 half = glm::max(static_cast<const BoxCollider &>(c).Size() * scale * 0.5f, Vec3(1e-3f));
		return std::make_unique<btBoxShape>(ToBt(half));
	}
	case ColliderShape::Sphere: {
		// A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 3, 2)
		// becomes 1.5.
		const float s = std::max({ scale.x, scale.y, scale.z });
		return std::make_unique<btSphereShape>(std::max(1e-3f, static_cast<const SphereCollider &>(c).Radius() * s));
	}
	case ColliderShape::Capsule: {
		const auto &cap = static_cast<const CapsuleCollider &>(c);
		const int axis = std::clamp(cap.Direction(), 0, 2);
		const float along = scale[axis];
		const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
		const float r = std::max(1e-3f, cap.Radius() * across);
		// Height 2 and radius 0.5 at scale 1 leave 2 - 1 = 1 between the caps. A height below two
		// radii leaves 0, and the capsule is a sphere.
		const float h = std::max(0.0f, cap.Height() * along - 2.0f * r);	// Bullet's height leaves the caps out
		if (axis == 0) {
			return std::make_unique<btCapsuleShapeX>(r, h);
		}
		if (axis == 2) {
			return std::make_unique<btCapsuleShapeZ>(r, h);
		}
		return std::make_unique<btCapsuleShape>(r, h);
	}
	}
	return std::make_unique<btSphereShape>(0.5f);
}

void PhysicsWorldImpl::AddCollider(Collider &c) {
	auto *pc = new PhysicsCollider;
	pc->owner = &c;
	pc->transform = &c.Object().GetTransform();
	pc->world = &owner;
	c.handle = pc;
	colliders.push_back(pc);
	BindCollider(*pc);
}

void PhysicsWorldImpl::RemoveCollider(Collider &c, bool endContacts) {
	PhysicsCollider *pc = c.handle;
	if (!pc) {
		return;
	}
	if (endContacts) {
		EndContactsOf(c.Id());
	}
	UnbindCollider(*pc);
	std::erase(colliders, pc);
	c.handle = nullptr;
	delete pc;
}

void PhysicsWorldImpl::RebuildCollider(Collider &c, bool endContacts) {
	PhysicsCollider *pc = c.handle;
	if (!pc) {
		return;
	}
	if (endContacts) {
		EndContactsOf(c.Id());
	}
	// A rebuilt part goes to the end of the body's list: with parts A and B, rebuilding A gives B,
	// A. The body then takes its friction and bounciness from B.
	UnbindCollider(*pc);
	BindCollider(*pc);
}

void PhysicsWorldImpl::BindCollider(PhysicsCollider &pc) {
	Collider &c = *pc.owner;
	Rigidbody *rb = c.AttachedRigidbody();
	// A body counts only if it exists and belongs to this world; otherwise the collider is bound
	// as static. RemoveBody relies on this when it binds colliders again after clearing r.body.
	PhysicsBody *b = (rb && rb->body && rb->body->world == &owner) ? rb->body : nullptr;
	pc.shape = MakeShape(c, pc.centerOffset);
	pc.body = b;
	if (b && !c.IsTrigger()) {
		pc.childIndex = static_cast<int>(b->parts.size());
		b->parts.push_back(&pc);
		RebuildBodyShape(*b);
		return;
	}
	pc.childIndex = -1;
	pc.object = std::make_unique<btCollisionObject>();
	btCollisionObject &o = *pc.object;
	o.setCollisionShape(pc.shape.get());
	int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
	if (c.IsTrigger()) {
		// Bullet still finds the contacts of a trigger but lets them push nothing.
		flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
	}
	o.setCollisionFlags(flags);
	o.setFriction(c.Material().friction);
	o.setRestitution(c.Material().bounciness);
	o.setUserIndex(kProxyCollider);
	o.setUserPointer(&pc);
	const Transform &t = c.Object().GetTransform();
	// Recorded so that the first sync does not take the starting pose for a move.
	pc.lastPosition = t.Position();
	pc.lastRotation = t.Rotation();
	pc.lastStamp = t.ChangeStamp();
	o.setWorldTransform(PoseOf(t) * pc.centerOffset);
	world.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
	o.forceActivationState(ISLAND_SLEEPING);	// static: Bullet leaves its box alone unless it moves
}

void PhysicsWorldImpl::UnbindCollider(PhysicsCollider &pc) {
	if (pc.object) {
		world.removeCollisionObject(pc.object.get());
		pc.object.reset();
	} else if (pc.body && pc.childIndex >= 0) {
		PhysicsBody &b = *pc.body;
		std::erase(b.parts, &pc);
		// Indices close up after a removal: taking out part 1 of 0, 1, 2 turns part 2 into 1. They
		// have to match the children of the compound rebuilt below.
		for (size_t i = 0; i < b.parts.size(); ++i) {
			b.parts[i]->childIndex = static_cast<int>(i);
		}
		pc.body = nullptr;
		RebuildBodyShape(b);
	}
	pc.body = nullptr;
	pc.childIndex = -1;
	// The shape goes last, because until RebuildBodyShape has given the body another one, the body
	// may still be using it.
	pc.shape.reset();
}

void PhysicsWorldImpl::RebuildBodyShape(PhysicsBody &b) {
	const bool wasIn = b.inWorld;
	if (wasIn) {
		RemoveBodyFromWorld(b);
	}
	b.compound.reset();
	btCollisionShape *shape = &b.empty;
	const Transform &bodyT = b.owner->Object().GetTransform();
	// Parts are placed relative to the body: without rotation, a body at x = 5 and a part at x = 7
	// give a child at x = 2, plus the part's center offset.
	const btTransform bodyInv = PoseOf(bodyT).inverse();
	if (!b.parts.empty()) {
		auto localOf = [&](const PhysicsCollider &pc) {
			return bodyInv * PoseOf(pc.owner->Object().GetTransform()) * pc.centerOffset;
		};
		const btTransform first = localOf(*b.parts.front());
		// A lone part within about a millionth of a unit of the body's origin, and not turned, can
		// serve as the shape directly and saves the compound.
		const bool centred = first.getOrigin().length2() < 1e-12f &&
							 first.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-5f;
		if (b.parts.size() == 1 && centred) {
			shape = b.parts.front()->shape.get();
		} else {
			b.compound = std::make_unique<btCompoundShape>();
			for (PhysicsCollider *pc : b.parts) {
				b.compound->addChildShape(localOf(*pc), pc->shape.get());
			}
			shape = b.compound.get();
		}
	}
	b.rigid->setCollisionShape(shape);
	// A body has one material for all its parts, that of the first; without parts it gets the
	// defaults.
	const PhysicsMaterial m = b.parts.empty() ? PhysicsMaterial{} : b.parts.front()->owner->Material();
	b.rigid->setFriction(m.friction);
	b.rigid->setRestitution(m.bounciness);
	// This is also how a new body first enters the world, as AddBody does not add it directly.
	if (wasIn || b.owner->IsActiveAndEnabled()) {
		AddBodyToWorld(b);
	}
}

void PhysicsWorldImpl::ApplyBodySettings(PhysicsBody &b) {
	Rigidbody &r = *b.owner;
	btRigidBody &rb = *b.rigid;
	int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
	btCollisionShape *shape = rb.getCollisionShape();
	if (r.IsKinematic()) {
		rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
		rb.setMassProps(0.0f, btVector3(0, 0, 0));
		// A kinematic body must not fall asleep, or Bullet would stop following its moves.
		rb.forceActivationState(DISABLE_DEACTIVATION);
	} else {
		// The flags go in before setMassProps, which clears the static flag for a mass above zero.
		// The other way round, the flags read earlier would make a formerly kinematic body static
		// again.
		rb.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
		btVector3 inertia(0, 0, 0);
		if (shape == &b.empty) {
			// Without parts there is no shape to take inertia from, so the body turns like a solid
			// sphere of radius 0.1: a mass of 2 gives 0.4 * 2 * 0.01 = 0.008.
			const float i = 0.4f * r.Mass() * 0.01f;
			inertia = btVector3(i, i, i);
		} else {
			shape->calculateLocalInertia(r.Mass(), inertia);
		}
		rb.setMassProps(r.Mass(), inertia);
		// Left over from being kinematic, this state would keep the body awake for good. Only
		// forceActivationState can leave it; setActivationState ignores the change.
		if (rb.getActivationState() == DISABLE_DEACTIVATION) {
			rb.forceActivationState(ACTIVE_TAG);
		}
	}
	rb.updateInertiaTensor();
	// IntegrateBody applies drag itself, so damping here would slow the body twice.
	rb.setDamping(0.0f, 0.0f);
	rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
	rb.setGravity(btVector3(0, 0, 0));
	rb.setSleepingThresholds(kSleepLinear, kSleepAngular);
	const unsigned c = r.Constraints();
	// A factor of 0 keeps the solver from moving the body along that axis; IntegrateBody clears
	// the velocity there as well.
	rb.setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
	rb.setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
	if (r.ContinuousCollision() && shape != &b.empty) {
		btVector3 centre;
		btScalar radius;
		shape->getBoundingSphere(centre, radius);
		// Movement in one step beyond the threshold is swept with the smaller sphere: a bounding
		// radius of 0.2 gives a threshold of 0.1 and a swept radius of 0.16. A threshold of 0
		// turns sweeping off.
		rb.setCcdMotionThreshold(radius * 0.5f);
		rb.setCcdSweptSphereRadius(radius * 0.8f);
	} else {
		rb.setCcdMotionThreshold(0.0f);
	}
}

void PhysicsWorldImpl::AddBodyToWorld(PhysicsBody &b) {
	if (b.inWorld) {
		return;
	}
	// Settings come first because addRigidBody files a body by its static flag, which follows from
	// the mass set there.
	ApplyBodySettings(b);
	world.addRigidBody(b.rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
	b.inWorld = true;
}

void PhysicsWorldImpl::RemoveBodyFromWorld(PhysicsBody &b) {
	if (!b.inWorld) {
		return;
	}
	world.removeRigidBody(b.rigid.get());
	b.inWorld = false;
}

void PhysicsWorldImpl::AddBody(Rigidbody &r) {
	if (r.body) {
		return;
	}
	auto *b = new PhysicsBody;
	b->owner = &r;
	b->transform = &r.Object().GetTransform();
	b->world = &owner;
	const Transform &t = r.Object().GetTransform();
	btRigidBody::btRigidBodyConstructionInfo info(r.IsKinematic() ? 0.0f : r.Mass(), nullptr, &b->empty);
	info.m_startWorldTransform = PoseOf(t);
	b->rigid = std::make_unique<btRigidBody>(info);
	b->rigid->setUserIndex(kProxyBody);
	b->rigid->setUserPointer(b);
	b->lastPosition = t.Position();
	b->lastRotation = t.Rotation();
	b->lastStamp = t.ChangeStamp();
	if (!r.IsKinematic()) {
		b->rigid->setLinearVelocity(ToBt(r.velocity));
		b->rigid->setAngularVelocity(ToBt(r.angularVelocity));
	}
	// Set before the loop, since BindCollider finds the body through this pointer.
	r.body = b;
	bodies.push_back(b);
	// Colliders that were static until now become parts of the body.
	for (PhysicsCollider *pc : std::vector<PhysicsCollider *>(colliders)) {
		if (pc->owner->AttachedRigidbody() == &r) {
			UnbindCollider(*pc);
			BindCollider(*pc);
		}
	}
	// Binding a part has already added an active body. One without parts gets here and enters with
	// the empty shape, so it still falls and moves.
	if (!b->inWorld) {
		RebuildBodyShape(*b);
	}
	if (r.sleepRequested) {
		r.Sleep();
	}
}

void PhysicsWorldImpl::RemoveBody(Rigidbody &r) {
	PhysicsBody *b = r.body;
	if (!b) {
		return;
	}
	if (!r.IsKinematic()) {
		// Kept in the component so that Velocity() still answers and a later AddBody starts from
		// the same motion.
		r.velocity = ToVec(b->rigid->getLinearVelocity());
		r.angularVelocity = ToVec(b->rigid->getAngularVelocity());
	}
	std::vector<PhysicsCollider *> tied;
	for (PhysicsCollider *pc : colliders) {
		if (pc->body == b) {
			tied.push_back(pc);
		}
	}
	// Triggers on the body are in this list too. Unbinding comes before the body is deleted
	// because it edits the body's parts, and before it leaves the world because each rebuild adds
	// it again.
	for (PhysicsCollider *pc : tied) {
		UnbindCollider(*pc);
	}
	RemoveBodyFromWorld(*b);
	r.body = nullptr;
	std::erase(bodies, b);
	delete b;
	// Their colliders stay where they are, static, until they are switched off too.
	for (PhysicsCollider *pc : tied) {
		BindCollider(*pc);
	}
}

void PhysicsWorldImpl::BodyTypeChanged(Rigidbody &r) {
	PhysicsBody *b = r.body;
	if (!b) {
		return;
	}
	const bool wasIn = b->inWorld;
	RemoveBodyFromWorld(*b);
	b->rigid->setLinearVelocity(btVector3(0, 0, 0));
	b->rigid->setAngularVelocity(btVector3(0, 0, 0));
	// With both poses equal, a body turned kinematic does not get a velocity from an old
	// difference between them.
	b->rigid->setInterpolationWorldTransform(b->rigid->getWorldTransform());
	b->preStepVelocity = Vec3(0.0f);
	if (wasIn) {
		AddBodyToWorld(*b);
	} else {
		ApplyBodySettings(*b);
	}
}

// ---- the step ----

// Only transforms that moved since their pose was last taken over are handed to Bullet.
void PhysicsWorldImpl::SyncFromTransforms(bool forRaycast) {
	Vec3 p;
	Quat q;
	for (PhysicsBody *b : bodies) {
		if (!b->inWorld || !Moved(*b->transform, *b, p, q)) {
			continue;
		}
		btRigidBody &rb = *b->rigid;
		const btTransform pose(ToBt(q), ToBt(p));
		if (b->owner->IsKinematic()) {
			// Bullet derives the kinematic velocity from the interpolation pose to the new one.
			const bool teleport = b->teleport || glm::length(p - b->lastPosition) > Rigidbody::kTeleportDistance;
			rb.setWorldTransform(pose);
			if (teleport) {
				rb.setInterpolationWorldTransform(pose);
			}
		} else {
			rb.setWorldTransform(pose);
			rb.setInterpolationWorldTransform(pose);
			rb.activate(true);
		}
		// A sync for a raycast leaves the flag of a dynamic body standing for the next step.
		if (!forRaycast || b->owner->IsKinematic()) {
			b->teleport = false;
		}
		b->lastPosition = p;
		b->lastRotation = q;
	}
	for (PhysicsCollider *pc : colliders) {
		if (pc->object && Moved(*pc->transform, *pc, p, q)) {
			pc->object->setWorldTransform(btTransform(ToBt(q), ToBt(p)) * pc->centerOffset);
			world.updateSingleAabb(pc->object.get());
			pc->lastPosition = p;
			pc->lastRotation = q;
		}
	}
}

void PhysicsWorldImpl::IntegrateBody(PhysicsBody &b, float dt) {
	Rigidbody &r = *b.owner;
	btRigidBody &rb = *b.rigid;
	const bool pending = r.pendingForce != Vec3(0.0f) || r.pendingAcceleration != Vec3(0.0f) ||
						 r.pendingTorque != Vec3(0.0f) || r.pendingAngularAcceleration != Vec3(0.0f);
	// A sleeping body without new forces is left alone; otherwise gravity would add speed to it
	// each step while it lies still.
	if (r.IsKinematic() || (!pending && rb.getActivationState() == ISLAND_SLEEPING)) {
		r.pendingForce = r.pendingAcceleration = r.pendingTorque = r.pendingAngularAcceleration = Vec3(0.0f);
		b.preStepVelocity = r.IsKinematic() ? Vec3(0.0f) : ToVec(rb.getLinearVelocity());
		return;
	}
	if (pending) {
		rb.activate(true);
	}
	const unsigned c = r.Constraints();
	const float invMass = r.Mass() > 0.0f ? 1.0f / r.Mass() : 0.0f;
	const Vec3 g = r.UseGravity() ? owner.Gravity() : Vec3(0.0f);
	Vec3 v = ToVec(rb.getLinearVelocity());
	// Dividing by the drag term instead of subtracting means strong drag can slow a body but not
	// reverse it: speed 10 with drag 1 and dt 0.02 becomes 10 / 1.02, about 9.8.
	v = (v + (g + r.pendingForce * invMass + r.pendingAcceleration) * dt) / (1.0f + r.Drag() * dt);
	for (int axis = 0; axis < 3; ++axis) {
		// The freeze flags are consecutive bits, so shifting the X flag by 0, 1 or 2 gives X, Y or
		// Z.
		if (c & (FreezePositionX << axis)) {
			v[axis] = 0.0f;
		}
	}
	Vec3 w = ToVec(rb.getAngularVelocity());
	if (r.pendingTorque != Vec3(0.0f)) {
		// The world tensor depends on the body's current rotation, so it is refreshed before the
		// torque is divided by it.
		rb.updateInertiaTensor();
		w += ToVec(rb.getInvInertiaTensorWorld() * ToBt(r.pendingTorque)) * dt;
	}
	w = (w + r.pendingAngularAcceleration * dt) / (1.0f + r.AngularDrag() * dt);
	for (int axis = 0; axis < 3; ++axis) {
		if (c & (FreezeRotationX << axis)) {
			w[axis] = 0.0f;
		}
	}
	w = math::ClampMagnitude(w, r.MaxAngularVelocity());
	rb.setLinearVelocity(ToBt(v));
	rb.setAngularVelocity(ToBt(w));
	b.preStepVelocity = v;
	r.pendingForce = r.pendingAcceleration = r.pendingTorque = r.pendingAngularAcceleration = Vec3(0.0f);
}

void PhysicsWorldImpl::WriteBackBodies() {
	for (PhysicsBody *b : bodies) {
		// Kinematic bodies follow their transform, not the reverse, and a sleeping body has not
		// moved.
		if (!b->inWorld || b->owner->IsKinematic() || b->rigid->getActivationState() == ISLAND_SLEEPING) {
			continue;
		}
		Transform &t = *b->transform;
		const btTransform &pose = b->rigid->getWorldTransform();
		t.SetPosition(ToVec(pose.getOrigin()));
		t.SetRotation(ToQuat(pose.getRotation()));
		// What the transform reports back is what the next step compares against.
		b->lastPosition = t.Position();
		b->lastRotation = t.Rotation();
		// Read after the two writes above; an earlier stamp would make the next sync see a move
		// and wake the body each step.
		b->lastStamp = t.ChangeStamp();
	}
}

void PhysicsWorldImpl::Step(float dt) {
	SyncFromTransforms(false);
	for (PhysicsBody *b : bodies) {
		if (b->inWorld) {
			IntegrateBody(*b, dt);
		}
	}
	// With zero substeps Bullet advances by exactly dt in one go and keeps no leftover time, so
	// the velocities integrated above are used once.
	world.stepSimulation(dt, 0, dt);
	WriteBackBodies();
	GatherContacts();
}

} // namespace engine
