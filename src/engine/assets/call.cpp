/*
 * Turns the text of an authored call into a target component, an action name and an argument.
 * `Read` does the search once, at load; calling the object then looks the action up by name on the
 * component that was found.
 */
#include "engine/assets/call.h"

#include <fmt/core.h>

#include "engine/assets/references.h"

namespace engine {
namespace {

/// Takes what stands before `separator` off the front of `text`; empty when the separator is not there.
std::string_view TakePrefix(std::string_view& text, char separator) {
  // `text` is left as it was when there is no separator; otherwise it becomes what follows it.
  const std::size_t at = text.find(separator);
  if (at == text.npos) return {};
  return std::exchange(text, text.substr(at + 1)).substr(0, at);
}

}  // namespace

void Call::operator()() const {
  if (target) target->FindAction(action)(argument);
}

void Call::Read(const Node& node, const Reader& reader) {
  std::string_view text = node.Text();
  // The argument comes off first, so that a dot or colon inside it, as in `Wait(0.5)`, is not
  // taken for a separator. `door:Door.Open(fast)` gives the argument `fast`, path `door`, key
  // `Door` and action `Open`.
  if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    argument = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }
  const std::string_view path = TakePrefix(text, ':');
  const std::string_view key = TakePrefix(text, '.');
  action = text;

  const auto chooseAmong = [&](const std::vector<Component*>& components) {
    for (Component* component : components) {
      // The first match stays, so the order of the searches below decides which component is
      // nearest.
      if (!target && HasKey(*component, key) && component->FindAction(action)) target = component;
    }
  };
  Object& start = ResolvePath(path.empty() ? "." : path, node, reader);
  chooseAmong(start.GetAll<Component>());
  if (path.empty()) {
    for (Object* above = start.Parent(); above && !target; above = above->Parent()) {
      chooseAmong(above->GetAll<Component>());
    }
    // Widens step by step: first everything below `start`, then everything below its parent, and
    // so on up to the root. Without a type this is skipped, as the action's name alone could match
    // something unrelated.
    for (Object* scope = &start; scope && !target && !key.empty(); scope = scope->Parent()) {
      chooseAmong(scope->GetAllInChildren<Component>(Inactive::Include));
    }
  }
  if (!target) node.Fail(fmt::format("nothing in reach of '{}' has the action '{}'", start.Path(), node.Text()));
}

}  // namespace engine
