#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/contact_reporter.h"
#include "engine/scene/layers.h"

namespace engine {

class Body;

/// A live collider as the physical world last saw it.
struct PlacedShape {
  Collider* collider = nullptr;
  Collider::Shape shape{};
  Vec3 position;
  Quat rotation;
  int layer = 0;
};

/// Mirrors the live colliders and bodies into Bullet, steps it, and carries the outcome back. The engine's own; the
/// game asks `Physics`.
class PhysicsWorld {
 public:
  using Visitor = std::function<void(const PlacedShape&)>;

  PhysicsWorld();
  ~PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Body& body);
  void Remove(Body& body);

  bool LayersTouch(int layer, int otherLayer) const { return LayerMask{contacts[layer]}.Contains(otherLayer); }
  void SetLayersTouch(int layer, int otherLayer, bool touch);

  void Sync();
  void Step();

  /// Visits the shapes on `layers` whose bounds the segment crosses, in no particular order.
  void VisitAlong(const Vec3& from, const Vec3& to, LayerMask layers, const Visitor& visit);
  void VisitWithin(const Vec3& lowest, const Vec3& highest, LayerMask layers, const Visitor& visit);

 private:
  struct Bullet;
  struct Proxy;
  struct Mover {
    Body* body;
    /// The collider that Bullet moves it by; without one, nothing stops it.
    Proxy* hull = nullptr;
  };

  void PrepareQuery();
  void Sync(Proxy& proxy);
  void Enter(Proxy& proxy);
  void Withdraw(Proxy& proxy);
  void ReattachCollidersOf(Body& body);
  Mover* FindMover(const Body* body);
  std::vector<Meeting> CollectMeetings() const;

  std::vector<std::uint32_t> contacts;
  std::vector<std::unique_ptr<Proxy>> proxies;
  std::vector<Mover> movers;
  /// After the proxies, so that it is freed while they still exist.
  std::unique_ptr<Bullet> bullet;
  ContactReporter reporter;
  std::uint64_t lastId = 0;
  std::int64_t syncedFrame = -1;
  bool hasNewcomers = false;
};

}  // namespace engine
