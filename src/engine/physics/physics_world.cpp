/*
 * Gives each live collider a Bullet rigid body, and lets Bullet find the contacts and stop what
 * moves. A new collider is only a proxy at first; syncing creates its Bullet object, and later
 * updates or rebuilds it. A step syncs, hands the bodies' velocities to Bullet, carries the
 * outcome back to the objects and reports the meetings. Changes to bodies or layers merely
 * withdraw the objects concerned, and the next sync enters them afresh.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/time/time.h"

namespace engine {
namespace {

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }

Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

std::unique_ptr<btConvexShape> MakeShape(const Collider::Shape& shape) {
  // Bullet rounds a box's edges by its margin.
  constexpr float kMargin = 0.005f;
  // A flat box such as (1, 0, 1) still gets a half height of 0.01, twice its margin.
  const Vec3 half = glm::max(shape.halfSize, 2 * kMargin);
  if (shape.form == Collider::Form::Sphere) return std::make_unique<btSphereShape>(half.x);
  // Bullet wants the distance between the cap centers: radius 0.5 and half height 1 give 2 * (1 -
  // 0.5) = 1.
  if (shape.form == Collider::Form::Capsule) return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  box->setMargin(kMargin);
  return box;
}

}  // namespace

// The Bullet object's user pointer leads back here, so a proxy must keep its address while that
// object exists. This is why the list holds pointers to proxies.
struct PhysicsWorld::Proxy : PlacedShape {
  static Proxy& Of(const btCollisionObject* object) { return *static_cast<Proxy*>(object->getUserPointer()); }
  static Proxy& Of(const btBroadphaseProxy* entry) {
    return Of(static_cast<btCollisionObject*>(entry->m_clientObject));
  }

  btTransform Transform() const {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
  }

  /// New with every enabling, which is what makes a lasting overlap a new one.
  std::uint64_t id = 0;
  // What the Bullet object was made for.
  Body* body = nullptr;
  // Only compared, never followed: a new parent can mean another body above.
  const Object* parent = nullptr;
  bool isTrigger = false;
  bool isKinematic = false;
  Vec3 center;
  Vec3 scale;
  std::uint32_t poseVersion = 0;

  // The object below uses this shape through a bare pointer. Declared first, it is destroyed last.
  std::unique_ptr<btConvexShape> bulletShape;
  /// Null until the next sync brings it into the world.
  std::unique_ptr<btRigidBody> object;
};

struct PhysicsWorld::Bullet : btOverlapFilterCallback {
  explicit Bullet(const PhysicsWorld& owner) : owner(owner) {
    // One algorithm serves both orders of the pair; this tells it that the box comes first.
    boxAndSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereAndBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxAndSphere);
    // With this callback set, Bullet no longer compares collision groups and masks, so
    // `needBroadphaseCollision` alone decides which pairs count.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // Gravity is already in the velocity that `Body::Accelerate` works out.
    world.setGravity({0, 0, 0});
    // Bullet then refreshes the bounds of active objects only, so `Sync` has to do it for the
    // others that have moved.
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Whatever sinks into a wall is out again almost at once, and gains no speed from it.
    world.getSolverInfo().m_erp2 = 0.8f;
    // Bullet counts penetration as negative, so 0 sends even the slightest overlap through the
    // split impulse, which corrects positions apart from velocities.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    world.getSolverInfo().m_numIterations = 4;
  }

  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const Proxy& a = Proxy::Of(first);
    const Proxy& b = Proxy::Of(second);
    // Colliders of one body do not meet. Two colliders without a body are both null here, so they
    // do not meet either.
    return a.body != b.body && owner.LayersTouch(a.layer, b.layer);
  }

  /// Passes what the broad phase finds on to a visitor.
  struct Search : btBroadphaseRayCallback {
    Search(LayerMask layers, const Visitor& visit) : layers(layers), visit(visit) {}
    bool process(const btBroadphaseProxy* entry) override {
      if (const Proxy& proxy = Proxy::Of(entry); layers.Contains(proxy.layer)) visit(proxy);
      return true;
    }
    LayerMask layers;
    // Held by reference, so a search must not outlive the call that makes it.
    const Visitor& visit;
  };

  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet allocates these pools up front, so their size costs memory even in an empty world.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
  }

  const PhysicsWorld& owner;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereAndBox;
  btSphereBoxCollisionAlgorithm::CreateFunc boxAndSphere;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Built from the members above, so it has to come after them, and it is destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// The world has its own copy of the layer table, and `SetLayersTouch` changes only that.
PhysicsWorld::PhysicsWorld() : contacts(Layers::Current().Contacts()), bullet(std::make_unique<Bullet>(*this)) {}

// Defined here because `Bullet` and `Proxy` are incomplete types in the header.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  Proxy& proxy = *proxies.emplace_back(std::make_unique<Proxy>());
  proxy.collider = &collider;
  // Ids only grow, which gives the reporter its order of enabling.
  proxy.id = ++lastId;
  hasNewcomers = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  const auto found = std::ranges::find(proxies, &collider, [](const auto& proxy) { return proxy->collider; });
  reporter.Forget((*found)->id);
  // Bullet's world has a bare pointer to the object and must let go of it before the proxy is
  // freed.
  Withdraw(**found);
  proxies.erase(found);
}

void PhysicsWorld::Add(Body& body) {
  movers.push_back({&body});
  // Colliders below may have been entered without a body or for one further up; once withdrawn,
  // they look for their body again.
  ReattachCollidersOf(body);
}

void PhysicsWorld::Remove(Body& body) {
  // Has to run while the mover is still listed, because `Withdraw` looks it up to clear its hull.
  ReattachCollidersOf(body);
  std::erase_if(movers, [&](const Mover& mover) { return mover.body == &body; });
}

void PhysicsWorld::ReattachCollidersOf(Body& body) {
  const std::vector<Collider*> below = body.Owner().GetAllInChildren<Collider>();
  for (const auto& proxy : proxies) {
    // The first test catches colliders that are still attached to the body though they no longer
    // sit below it.
    if (proxy->body == &body || std::ranges::count(below, proxy->collider) > 0) Withdraw(*proxy);
  }
}

// The result holds only until `movers` grows or shrinks.
PhysicsWorld::Mover* PhysicsWorld::FindMover(const Body* body) {
  const auto found = std::ranges::find(movers, body, &Mover::body);
  return found == movers.end() ? nullptr : &*found;
}

void PhysicsWorld::SetLayersTouch(int layer, int otherLayer, bool touch) {
  if (LayersTouch(layer, otherLayer) == touch) return;
  // The table stays symmetric, so both masks flip. For a layer with itself, a second flip would
  // undo the first.
  contacts[layer] ^= 1u << otherLayer;
  if (layer != otherLayer) contacts[otherLayer] ^= 1u << layer;
  // Bullet asks which pairs count only when they first come near.
  for (const auto& proxy : proxies) {
    // One side of each pair is enough, as the pair is judged anew when that side enters again.
    if (proxy->layer == layer) Withdraw(*proxy);
  }
}

void PhysicsWorld::Sync() {
  for (const auto& proxy : proxies) Sync(*proxy);
  syncedFrame = Time::Frame();
  // Cleared after the loop, because `Withdraw` sets it again for each object that is rebuilt.
  hasNewcomers = false;
}

void PhysicsWorld::Sync(Proxy& proxy) {
  const Collider& collider = *proxy.collider;
  const Object& owner = collider.Owner();
  const bool hasMoved = proxy.poseVersion != owner.PoseVersion() || proxy.center != collider.Center();
  if (hasMoved) {
    proxy.poseVersion = owner.PoseVersion();
    proxy.center = collider.Center();
    proxy.position = owner.ToWorld(proxy.center);
    proxy.rotation = owner.Rotation();
    proxy.scale = owner.Scale();
  }
  // A new size or radius does not show in the pose version, so the shape is worked out and
  // compared every time.
  const Collider::Shape shape = collider.ScaledShape(proxy.scale);
  if (!proxy.object || shape != proxy.shape || owner.Layer() != proxy.layer || owner.Parent() != proxy.parent ||
      collider.IsTrigger() != proxy.isTrigger || (proxy.body && proxy.body->IsKinematic() != proxy.isKinematic)) {
    Withdraw(proxy);
    proxy.shape = shape;
    Enter(proxy);
  } else if (hasMoved) {
    proxy.object->setCenterOfMassTransform(proxy.Transform());
    // Without this, the broad phase would go on finding the object at its old place.
    bullet->world.updateSingleAabb(proxy.object.get());
  }
}

void PhysicsWorld::Enter(Proxy& proxy) {
  const Collider& collider = *proxy.collider;
  Body* attached = collider.AttachedBody();
  // A disabled body is not among the movers and so counts as none.
  Mover* mover = attached ? FindMover(attached) : nullptr;
  proxy.body = mover ? attached : nullptr;
  proxy.isKinematic = mover && attached->IsKinematic();
  proxy.layer = collider.Owner().Layer();
  proxy.parent = collider.Owner().Parent();
  proxy.isTrigger = collider.IsTrigger();
  // The first solid collider to enter becomes the hull; as long as it is, the body's other
  // colliders get no mass.
  const bool isHull = mover && !mover->hull && !proxy.isKinematic && !proxy.isTrigger;

  // Only a hull has mass. To Bullet the rest stands still, though it is kept awake if it belongs to a body.
  proxy.bulletShape = MakeShape(proxy.shape);
  btRigidBody::btRigidBodyConstructionInfo info(isHull ? attached->Mass() : 0, nullptr, proxy.bulletShape.get());
  info.m_startWorldTransform = proxy.Transform();
  info.m_friction = 0;
  proxy.object = std::make_unique<btRigidBody>(info);
  btRigidBody& object = *proxy.object;
  object.setUserPointer(&proxy);
  object.setAngularFactor(0);
  if (proxy.isTrigger) object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (isHull) {
    mover->hull = &proxy;
    const float thinnest = std::min(proxy.shape.halfSize.x, proxy.shape.halfSize.z);
    // Motion beyond this in one step is swept, so that a fast body does not pass through a thin
    // wall. A radius of 0.5 gives a threshold of 0.5 and a swept sphere of 0.35.
    object.setCcdMotionThreshold(thinnest);
    object.setCcdSweptSphereRadius(thinnest * 0.7f);
  }
  bullet->world.addRigidBody(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Bullet skips pairs in which neither object is active, so a kinematic collider would otherwise
  // never meet a wall or a resting trigger. It has to follow `addRigidBody`, which puts objects
  // without mass to sleep.
  if (proxy.body) object.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Withdraw(Proxy& proxy) {
  if (!proxy.object) return;
  // An object that is not static has mass and is therefore its mover's hull. The mover must still
  // be listed.
  if (!proxy.object->isStaticObject()) FindMover(proxy.body)->hull = nullptr;
  bullet->world.removeRigidBody(proxy.object.get());
  proxy.object.reset();
  proxy.body = nullptr;
  hasNewcomers = true;
}

void PhysicsWorld::Step() {
  // Also brings each hull's `position` up to date, from which the stride is measured after the
  // step.
  Sync();
  for (const auto& [body, hull] : movers) {
    if (body->IsKinematic()) continue;
    body->Accelerate(Time::kPhysicsStep);
    if (!hull) continue;
    // Keeps the solver, too, from pushing the body along a locked axis.
    hull->object->setLinearFactor(ToBullet(body->Freedom()));
    hull->object->setLinearVelocity(ToBullet(body->Velocity()));
  }

  // With 0 substeps Bullet takes exactly one step of the given length and carries no remainder
  // over.
  bullet->world.stepSimulation(Time::kPhysicsStep, 0);

  for (const auto& [body, hull] : movers) {
    if (body->IsKinematic()) continue;
    Vec3 stride = body->Velocity() * Time::kPhysicsStep;
    if (hull) {
      // The hull may sit on a child or off center, so the way it went counts, not its place: a
      // hull that goes from x 2 to 2.1 takes an object at 1.5 to 1.6.
      stride = FromBullet(hull->object->getCenterOfMassPosition()) - hull->position;
      body->SetVelocity(FromBullet(hull->object->getLinearVelocity()));
    }
    if (stride != Vec3{}) body->Owner().SetPosition(body->Owner().Position() + stride * body->Freedom());
  }
  // The objects have moved, so the next query has to sync again. This comes before the report
  // because callbacks may ask queries.
  syncedFrame = -1;
  reporter.Report(CollectMeetings());
}

std::vector<Meeting> PhysicsWorld::CollectMeetings() const {
  // Solids that rest against each other hover around no distance at all.
  constexpr float kRestingGap = 0.01f;
  std::vector<Meeting> meetings;
  for (int i = 0; i < bullet->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *bullet->dispatcher.getManifoldByIndexInternal(i);
    const Proxy& a = Proxy::Of(manifold.getBody0());
    const Proxy& b = Proxy::Of(manifold.getBody1());
    const bool isTrigger = a.isTrigger || b.isTrigger;
    std::vector<Contact> points;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // At a gap of 0.005 two solids still meet, but a trigger needs a distance of 0 or less.
      if (point.getDistance() > (isTrigger ? 0 : kRestingGap)) continue;
      // Bullet's normal points from B to A, which is why A becomes `first`.
      points.push_back({FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)});
    }
    // Bullet can keep a manifold for a pair that is merely near, so its existence alone is no
    // meeting.
    if (points.empty()) continue;
    meetings.push_back({{a.id, a.collider, a.body}, {b.id, b.collider, b.body}, isTrigger, std::move(points)});
  }
  return meetings;
}

void PhysicsWorld::PrepareQuery() {
  // Queries in one frame share a sync, unless a collider has been added or withdrawn since.
  if (hasNewcomers || syncedFrame != Time::Frame()) Sync();
}

void PhysicsWorld::VisitAlong(const Vec3& from, const Vec3& to, LayerMask layers, const Visitor& visit) {
  PrepareQuery();
  Bullet::Search search(layers, visit);
  const Vec3 direction = Normalized(to - from);
  for (int axis = 0; axis < 3; ++axis) {
    // Bullet's tree walk reads these fields from the callback, so they must be filled in before
    // the test. A huge number stands in for dividing by zero.
    search.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
    search.m_signs[axis] = direction[axis] < 0;
  }
  // Measured along the unit direction: from the origin to (0, 0, 5) it is 5.
  search.m_lambda_max = glm::distance(from, to);
  bullet->broadphase.rayTest(ToBullet(from), ToBullet(to), search);
}

void PhysicsWorld::VisitWithin(const Vec3& lowest, const Vec3& highest, LayerMask layers, const Visitor& visit) {
  PrepareQuery();
  Bullet::Search search(layers, visit);
  bullet->broadphase.aabbTest(ToBullet(lowest), ToBullet(highest), search);
}

}  // namespace engine
