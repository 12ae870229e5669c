#include "engine/ui/pointer_handler.h"

namespace engine {

void PointerHandler::Raise(const std::vector<Call>& calls, const Hook<>& listeners) {
  // Those who listen when the pointer acts are served, whatever the calls do to the list.
  const Hook<> listening = listeners;
  for (const Call& call : calls) call();
  listening();
}

}  // namespace engine
