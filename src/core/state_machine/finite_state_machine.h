#pragma once

#include <compare>
#include <functional>
#include <map>

namespace Palvanteer {

using Callback = std::function<void()>;

template <class T>
struct StateTransition {
  T GetInitState() const { return initState; }
  T GetEndState() const { return endState; }
  auto operator<=>(const StateTransition&) const = default;

  T initState;
  T endState;
};

/// A state that changes only along transitions that were registered beforehand.
template <class T>
class FiniteStateMachine {
 public:
  /// Sets the state without a transition.
  void Initialise(T defaultState) { state = defaultState; }
  /// The first registration of a transition stays.
  void AddTransition(T init, T end, Callback action) { transitions.try_emplace({init, end}, std::move(action)); }

  /// Does nothing while locked, or without such a transition. The action still sees the state that is being left.
  void Advance(T nextState) {
    const auto transition = transitions.find({state, nextState});
    if (locked || transition == transitions.end()) return;
    if (transition->second) transition->second();
    prevState = state;
    state = nextState;
  }

  void Lock() { locked = true; }
  /// Also tries to return to the state before the last change.
  void Unlock() {
    locked = false;
    Advance(prevState);
  }

  T GetState() const { return state; }
  T GetPrevState() const { return prevState; }

 private:
  T state{};
  T prevState{};
  bool locked = false;
  std::map<StateTransition<T>, Callback> transitions;
};

template <class T>
using PlayerFiniteStateMachine = FiniteStateMachine<T>;
template <class T>
using EnemyFiniteStateMachine = FiniteStateMachine<T>;

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::EnemyFiniteStateMachine;
using Palvanteer::FiniteStateMachine;
using Palvanteer::PlayerFiniteStateMachine;
using Palvanteer::StateTransition;
}  // namespace Scripts
