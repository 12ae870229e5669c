#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Two colliders that met in a physics step. The contacts' normals point at `first`.
struct Meeting {
  struct Side {
    std::uint64_t id;
    Collider* collider;
    Body* body;
  };

  Side first;
  Side second;
  bool isTrigger;
  std::vector<Contact> contacts;
};

/// Compares each step's meetings with the last step's, and tells the components what began, lasted and ended: pair by
/// pair, the colliders that were enabled earliest first.
class ContactReporter {
 public:
  void Report(std::vector<Meeting> meetings);
  /// A collider has left the world: nothing more is said of its meetings, not even that they ended.
  void Forget(std::uint64_t id) { forgotten.push_back(id); }

 private:
  enum class Phase { Enter, Stay, Exit };

  bool IsForgotten(const Meeting& meeting) const;
  void Tell(const Meeting& meeting, Phase phase) const;
  static void Tell(const Object& object, Collider& other, const Collision* collision, Phase phase);

  std::vector<Meeting> previous;
  std::vector<std::uint64_t> forgotten;
};

}  // namespace engine
