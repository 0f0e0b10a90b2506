// The physics world's contacts: gathering touching pairs after a step, telling both objects, ray casts.

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/TriggerOverlap.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace engine {

namespace {

// Solid contacts count from this separation on (the common engine's default contact offset).
constexpr float kContactOffset = 0.01f;

// The first id fills the high 32 bits, so ids 3 and 7 give 3 * 2^32 + 7 = 12884901895. Swapping
// them would give another key, which is why PairFor puts the smaller id first.
uint64_t PairKey(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }

Component::Hook HandlerOf(ContactPhase phase, bool trigger) {
	switch (phase) {
	case ContactPhase::Enter: return trigger ? Component::kTriggerEnter : Component::kCollisionEnter;
	case ContactPhase::Stay: return trigger ? Component::kTriggerStay : Component::kCollisionStay;
	case ContactPhase::Exit: break;
	}
	return trigger ? Component::kTriggerExit : Component::kCollisionExit;
}

} // namespace

// The user index is tested first because the user pointer is a PhysicsCollider only for that kind
// of object; a body's object is never a trigger itself.
bool TriggerAwareDispatcher::IsTrigger(const btCollisionObject *o) {
	return o->getUserIndex() == kProxyCollider && static_cast<const PhysicsCollider *>(o->getUserPointer())->owner->IsTrigger();
}

// Refusing the pair here keeps Bullet from making contact points, and so a push, for it. The pair
// stays in the broadphase cache, where GatherTriggerOverlaps finds it.
bool TriggerAwareDispatcher::needsCollision(const btCollisionObject *a, const btCollisionObject *b) {
	if (IsTrigger(a) || IsTrigger(b)) {
		return false;
	}
	return btCollisionDispatcher::needsCollision(a, b);
}

// Finds or adds the pair's entry in scratch. The reference holds only until the next entry is
// added, since scratch may then move its storage.
ContactPair &PhysicsWorldImpl::PairFor(Collider &c0, Collider &c1, bool trigger, const Participant &p0, const Participant &p1, bool &swapped) {
	// Bullet may list the same two objects in either order from step to step; ordering by id keeps
	// the key stable. With c0 = 9 and c1 = 4, swapped is true and A is collider 4.
	swapped = c1.Id() < c0.Id();
	Collider &a = swapped ? c1 : c0;
	Collider &b = swapped ? c0 : c1;
	const uint64_t key = PairKey(a.Id(), b.Id());
	// Solid pairs come up once per contact point. A trigger pair comes up once: each collider has
	// one shape in one collision object, and Bullet lists a pair of objects once.
	if (!trigger) {
		for (ContactPair &cp : scratch) {
			if (cp.key == key) {
				return cp;
			}
		}
	}
	ContactPair cp;
	cp.key = key;
	cp.idA = a.Id();
	cp.idB = b.Id();
	cp.trigger = trigger;
	const Vec3 v0 = VelocityOf(p0), v1 = VelocityOf(p1);
	// Always A minus B: with v0 = 2 and v1 = -1 along an axis, an unswapped pair stores 3 and a
	// swapped one -3. Further points of the same pair leave it as it is.
	cp.relativeVelocity = swapped ? v1 - v0 : v0 - v1;
	scratch.push_back(std::move(cp));
	return scratch.back();
}

void PhysicsWorldImpl::GatherSolidContacts() {
	const int manifolds = dispatcher.getNumManifolds();
	for (int i = 0; i < manifolds; ++i) {
		btPersistentManifold *m = dispatcher.getManifoldByIndexInternal(i);
		const int n = m->getNumContacts();
		if (n == 0) {
			continue;
		}
		const Participant p0 = Describe(m->getBody0());
		const Participant p1 = Describe(m->getBody1());
		if (p0.trigger || p1.trigger || !PairAllowed(p0, p1)) {
			continue;
		}
		for (int j = 0; j < n; ++j) {
			const btManifoldPoint &pt = m->getContactPoint(j);
			// The distance is the gap between the surfaces, negative when they sink into each
			// other: -0.002 and 0.008 count as touching, 0.02 does not.
			if (pt.getDistance() > kContactOffset) {
				continue;
			}
			// A body's solid colliders share one collision object, so the point's child index
			// tells which of them was hit. One manifold can therefore feed several pairs.
			Collider *c0 = ColliderOf(p0, pt.m_index0);
			Collider *c1 = ColliderOf(p1, pt.m_index1);
			if (!c0 || !c1 || c0 == c1) {
				continue;
			}
			bool swapped = false;
			ContactPair &pair = PairFor(*c0, *c1, false, p0, p1, swapped);
			// Bullet's normal points from its second object to its first. When the ids swapped the
			// sides it is turned round, so that it runs from the pair's B to its A.
			const Vec3 normal = ToVec(pt.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
			const Vec3 point = (ToVec(pt.m_positionWorldOnA) + ToVec(pt.m_positionWorldOnB)) * 0.5f;
			pair.points.push_back({ point, normal });
		}
	}
}

namespace {

// The world-space shapes of one side of a pair, with the collider each stands for.
struct SideShape {
	const btCollisionShape *shape;
	btTransform			world;
	int					child;
};

// Child -1 marks a collider with its own object, 0 the only shape of a body, and i a child of a
// compound. The caller must give room for max entries.
int ShapesOf(const btCollisionObject *o, const PhysicsBody *body, SideShape out[], int max) {
	if (o->getUserIndex() != kProxyBody || !body) {
		out[0] = { o->getCollisionShape(), o->getWorldTransform(), -1 };
		return 1;
	}
	const btCollisionShape *shape = o->getCollisionShape();
	if (!shape->isCompound()) {
		out[0] = { shape, o->getWorldTransform(), 0 };
		return 1;
	}
	const auto *compound = static_cast<const btCompoundShape *>(shape);
	const int n = std::min(max, compound->getNumChildShapes());
	for (int i = 0; i < n; ++i) {
		out[i] = { compound->getChildShape(i), o->getWorldTransform() * compound->getChildTransform(i), i };
	}
	return n;
}

} // namespace

// A body or collider in several trigger pairs has its shapes worked out once per step.
const std::vector<OverlapPart> &PhysicsWorldImpl::OverlapPartsOf(const btCollisionObject *o, const Participant &p) {
	std::vector<OverlapPart> *parts = &foreignParts;
	// Stays null for an object that is neither collider nor body of ours; foreignParts has no step
	// stamp, so its contents are worked out on each call.
	uint64_t *made = nullptr;
	if (p.collider) {
		parts = &p.collider->overlapParts;
		made = &p.collider->overlapStep;
	} else if (p.body) {
		parts = &p.body->overlapParts;
		made = &p.body->overlapStep;
	}
	if (made && *made == overlapStep) {
		return *parts;
	}
	constexpr int kMaxParts = 8;
	SideShape side[kMaxParts];
	const int n = ShapesOf(o, p.collider ? nullptr : p.body, side, kMaxParts);
	parts->resize(static_cast<size_t>(n));
	for (int i = 0; i < n; ++i) {
		OverlapPart &part = (*parts)[static_cast<size_t>(i)];
		part.child = side[i].child;
		part.usable = MakeOverlapShape(*side[i].shape, side[i].world, part.shape);
	}
	if (made) {
		*made = overlapStep;
	}
	return *parts;
}

void PhysicsWorldImpl::GatherTriggerOverlaps() {
	// Raising the counter makes every cached part list stale at once. It happens before the first
	// lookup, so a new collider's stamp of 0 cannot match.
	++overlapStep;
	// These are the pairs whose bounding boxes overlap, so the exact shape tests below run on near
	// neighbours only.
	btBroadphasePairArray &pairs = world.getPairCache()->getOverlappingPairArray();
	for (int i = 0; i < pairs.size(); ++i) {
		const auto *o0 = static_cast<const btCollisionObject *>(pairs[i].m_pProxy0->m_clientObject);
		const auto *o1 = static_cast<const btCollisionObject *>(pairs[i].m_pProxy1->m_clientObject);
		const Participant p0 = Describe(o0);
		const Participant p1 = Describe(o1);
		if ((!p0.trigger && !p1.trigger) || !PairAllowed(p0, p1)) {
			continue;
		}
		const std::vector<OverlapPart> &s0 = OverlapPartsOf(o0, p0);
		const std::vector<OverlapPart> &s1 = OverlapPartsOf(o1, p1);
		for (const OverlapPart &x : s0) {
			if (!x.usable) {
				continue;
			}
			for (const OverlapPart &y : s1) {
				if (!y.usable || !ShapesOverlap(x.shape, y.shape)) {
					continue;
				}
				// Each overlapping part of a body reports its own collider, so a body with two
				// parts inside a volume gives two pairs.
				Collider *c0 = ColliderOf(p0, x.child);
				Collider *c1 = ColliderOf(p1, y.child);
				if (c0 && c1 && c0 != c1) {
					bool swapped = false;
					PairFor(*c0, *c1, true, p0, p1, swapped);
				}
			}
		}
	}
}

// Compares this step's pairs with the last step's by walking two lists sorted by key. With
// touching {5, 8} and scratch {5, 9}, 5 is a Stay, 8 an Exit because 8 < 9, and 9 an Enter once
// touching has run out.
void PhysicsWorldImpl::GatherContacts() {
	scratch.clear();
	GatherSolidContacts();
	GatherTriggerOverlaps();
	std::sort(scratch.begin(), scratch.end(), [](const ContactPair &x, const ContactPair &y) { return x.key < y.key; });
	scratch.erase(std::unique(scratch.begin(), scratch.end(), [](const ContactPair &x, const ContactPair &y) { return x.key == y.key; }),
				  scratch.end());

	std::vector<ContactEvent> &events = gathered;
	auto add = [&](ContactPhase phase, const ContactPair &pair) {
		// While a scene unloads no event is made, but the walk and the swap still keep touching up
		// to date.
		if (unloading) {
			return;
		}
		Collider *a = FindColliderById(pair.idA);
		Collider *b = FindColliderById(pair.idB);
		if (a && b) {
			events.push_back({ phase, pair, &a->Object(), &b->Object() });
		}
	};
	size_t i = 0, j = 0;
	while (i < scratch.size() || j < touching.size()) {
		if (j == touching.size() || (i < scratch.size() && scratch[i].key < touching[j].key)) {
			add(ContactPhase::Enter, scratch[i++]);
		} else if (i == scratch.size() || touching[j].key < scratch[i].key) {
			add(ContactPhase::Exit, touching[j++]);
		} else {
			add(ContactPhase::Stay, scratch[i]);
			++i;
			++j;
		}
	}
	// The swap comes before the handlers run: a collider they switch off must have its pairs
	// erased from this step's list, not the last one's.
	touching.swap(scratch);
	Dispatch(events);
}

// Exits are collected first and sent after the loop, because a handler may end other contacts and
// change touching, which would break the iterator.
void PhysicsWorldImpl::EndContactsOf(uint32_t colliderId) {
	std::vector<ContactEvent> events;
	for (auto it = touching.begin(); it != touching.end();) {
		if (it->idA == colliderId || it->idB == colliderId) {
			Collider *a = FindColliderById(it->idA);
			Collider *b = FindColliderById(it->idB);
			// The cancel comes last in the test since it changes the queue; when it succeeds, the
			// enter was never heard and no exit is sent.
			if (!unloading && a && b && !CancelPendingEnter(it->key)) {
				ContactPair pair = *it;
				pair.points.clear();
				events.push_back({ ContactPhase::Exit, std::move(pair), &a->Object(), &b->Object() });
			}
			it = touching.erase(it);
		} else {
			++it;
		}
	}
	Dispatch(events);
}

// A pair that ends while its enter is still queued was never announced: it ends silently.
bool PhysicsWorldImpl::CancelPendingEnter(uint64_t key) {
	// Outside a dispatch the queue is empty, so no enter can be waiting.
	if (dispatchDepth == 0) {
		return false;
	}
	// The search starts after the current event: that one is already being announced, so its pair
	// still needs an exit.
	for (size_t i = dispatchIndex + 1; i < queue.size(); ++i) {
		if (queue[i].pair.key == key && queue[i].phase == ContactPhase::Enter && !queue[i].cancelled) {
			queue[i].cancelled = true;
			return true;
		}
	}
	return false;
}

// Handlers may switch colliders off, which ends more contacts: those join the queue under way and are
// delivered in the same dispatch, after the events already due.
// The event lists keep their room from step to step, so a step allocates nothing for them.
void PhysicsWorldImpl::Dispatch(std::vector<ContactEvent> &events) {
	if (events.empty()) {
		return;
	}
	for (ContactEvent &e : events) {
		queue.push_back(std::move(e));
	}
	events.clear();
	// A nested call only adds to the queue; the outer loop reads the size anew on each turn and so
	// reaches the added events.
	if (dispatchDepth > 0) {
		return;
	}
	++dispatchDepth;
	for (dispatchIndex = 0; dispatchIndex < queue.size(); ++dispatchIndex) {
		if (queue[dispatchIndex].cancelled) {
			continue;
		}
		// The event is moved out first, because a handler may grow the queue and move its storage
		// while the event is in use.
		const ContactEvent e = std::move(queue[dispatchIndex]);
		Deliver(e);
	}
	queue.clear();
	--dispatchDepth;
}

void PhysicsWorldImpl::Deliver(const ContactEvent &e) {
	// Exits skip this test, as a collider that has just left the world must still hear that its
	// contact ended.
	if (e.phase != ContactPhase::Exit) {
		// A collider switched off by an earlier handler of this step no longer touches anything.
		const Collider *a = FindColliderById(e.pair.idA);
		const Collider *b = FindColliderById(e.pair.idB);
		if (!a || !b || !a->InWorld() || !b->InWorld()) {
			return;
		}
	}
	DeliverTo(e.pair.idA, e.objectA, e.objectB, e.pair.idB, e.pair, false, e.phase);
	DeliverTo(e.pair.idB, e.objectB, e.objectA, e.pair.idA, e.pair, true, e.phase);
}

void PhysicsWorldImpl::DeliverTo(uint32_t receiverId, GameObject *receiverObject, GameObject *otherObject,
								 uint32_t otherId, const ContactPair &pair, bool flip, ContactPhase phase) const {
	// Looked up anew for each side, since the first side's handlers may have destroyed this
	// collider.
	Collider *receiver = FindColliderById(receiverId);
	if (!receiver || &receiver->Object() != receiverObject) {
		return;
	}
	// Made for the first component that has a handler for it: most contacts reach none.
	Contact contact;
	bool made = false;
	// The collider's object hears it, and the body's object when the collider sits on a child.
	GameObject *targets[2] = { receiverObject, nullptr };
	if (const PhysicsCollider *pc = receiver->handle; pc && pc->body && &pc->body->owner->Object() != receiverObject) {
		targets[1] = &pc->body->owner->Object();
	}
	const Component::Hook hook = HandlerOf(phase, pair.trigger);
	for (GameObject *target : targets) {
		if (!target || !target->MayHandle(hook)) {
			continue;
		}
		// Handlers may add components; they hear the next contact, not this one.
		std::vector<Component *> &listeners = listenerScratch;
		// One shared list is enough: a dispatch begun by a handler only queues, so this function
		// is not entered again while the list is walked.
		listeners = target->Handlers(hook);
		if (listeners.empty()) {
			continue;
		}
		if (!made) {
			made = true;
			contact.other = otherObject;
			contact.otherCollider = FindColliderById(otherId);
			contact.points = pair.points;
			contact.relativeVelocity = flip ? -pair.relativeVelocity : pair.relativeVelocity;
			// The pair is stored as A sees it. For a box A on a floor B the normal is (0, 1, 0); B
			// is told (0, -1, 0), and the velocity changes sign likewise.
			if (flip) {
				for (ContactPoint &p : contact.points) {
					p.normal = -p.normal;
				}
			}
		}
		for (Component *c : listeners) {
			// Tested just before each call, because an earlier handler may have switched this
			// component off.
			if (!c->IsActiveAndEnabled()) {
				continue;
			}
			switch (phase) {
			case ContactPhase::Enter: pair.trigger ? c->OnTriggerEnter(contact) : c->OnCollisionEnter(contact); break;
			case ContactPhase::Stay: pair.trigger ? c->OnTriggerStay(contact) : c->OnCollisionStay(contact); break;
			case ContactPhase::Exit: pair.trigger ? c->OnTriggerExit(contact) : c->OnCollisionExit(contact); break;
			}
		}
	}
}

// ---- ray casts ----

namespace {

struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
	NearestRay(const btVector3 &from, const btVector3 &to, std::function<bool(const btCollisionObject *)> accept)
		: ClosestRayResultCallback(from, to), accept(std::move(accept)) {}

	bool needsCollision(btBroadphaseProxy *proxy) const override {
		return accept(static_cast<const btCollisionObject *>(proxy->m_clientObject));
	}
	btScalar addSingleResult(btCollisionWorld::LocalRayResult &r, bool normalInWorldSpace) override {
		// For a compound shape Bullet passes the child index in the triangle index; a lone shape
		// has no such info and gives -1. Nearer hits overwrite it, so it ends up matching the hit
		// that is kept.
		childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
		return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
	}

	std::function<bool(const btCollisionObject *)> accept;
	int childIndex = -1;
};

} // namespace

std::optional<RaycastHit> PhysicsWorldImpl::Raycast(const Vec3 &origin, const Vec3 &direction, float maxDistance,
													uint32_t mask, bool hitTriggers) {
	const float len = glm::length(direction);
	// The comparisons are negated so that NaN fails them too. The direction need not be of unit
	// length, only longer than 1e-8.
	if (!(len > 1e-8f) || !(maxDistance > 0.0f) || !math::IsFinite(origin)) {
		return std::nullopt;
	}
	SyncFromTransforms(true);
	// The ray search picks candidates by their boxes, so these must be refreshed after the new
	// poses are taken over and before the cast.
	world.updateAabbs();
	const Vec3 dir = direction / len;
	const btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
	NearestRay cb(from, to, [&](const btCollisionObject *o) {
		const Participant p = Describe(o);
		// With the default mask bit 2 is clear, so an object on layer 2 gives mask & 4 = 0 and the
		// ray passes through it.
		return (hitTriggers || !p.trigger) && (mask & (1u << (p.layer & 31))) != 0;
	});
	world.rayTest(from, to, cb);
	if (!cb.hasHit()) {
		return std::nullopt;
	}
	const Participant p = Describe(cb.m_collisionObject);
	RaycastHit hit;
	// May be null when the object hit maps to no collider; the hit is still returned, with its
	// point, normal and distance.
	hit.collider = ColliderOf(p, cb.childIndex);
	hit.object = hit.collider ? &hit.collider->Object() : nullptr;
	hit.point = ToVec(cb.m_hitPointWorld);
	hit.normal = math::Normalized(ToVec(cb.m_hitNormalWorld));
	// The fraction is of the whole ray, which is maxDistance long because dir has unit length:
	// 0.25 of 40 gives 10.
	hit.distance = cb.m_closestHitFraction * maxDistance;
	return hit;
}

} // namespace engine
