/*
 * Gives the references to one entity a single shared cell, made with the first of them, so that
 * nulling it tells them all the target is gone.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace engine {

AnyRef::AnyRef(const Entity* target) {
  if (!target) return;
  if (!target->lifeline) target->lifeline = std::make_shared<Entity*>(const_cast<Entity*>(target));
  lifeline = target->lifeline;
}

void AnyRef::FollowClone() {
  if (const Entity* target = Target(); target && target->twin) *this = AnyRef(target->twin);
}

void AnyRef::ThrowGone() { throw std::logic_error("a reference was used that is empty or whose target is gone"); }

}  // namespace engine
