/*
 * Registers the one current store, and keeps its structs both by slot for lookup and by age for
 * teardown.
 */
#include "engine/scene/state.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

StateStore::StateStore() {
  if (current) throw std::logic_error("an application is already running");
  current = this;
}

StateStore::~StateStore() {
  while (!owned.empty()) {
    const Owned newest = std::move(owned.back());
    owned.pop_back();
    // The slot is emptied before `newest` frees its struct at the end of the pass, so lookups
    // cannot find it half destroyed.
    std::ranges::replace(slots, newest.get(), nullptr);
  }
  current = nullptr;
}

void* StateStore::Keep(std::size_t slot, Owned state) {
  if (!current) throw std::logic_error("no application is running");
  if (slot >= current->slots.size()) current->slots.resize(slot + 1);
  current->slots[slot] = state.get();
  return current->owned.emplace_back(std::move(state)).get();
}

}  // namespace engine
