#pragma once
// The single state store. dispatch() reduces synchronously, commits the new state, runs the
// action's effects, then publishes (state, changed ids) to every listener — once per action,
// in dispatch order, even when a listener or an effect dispatches again.
#include <deque>
#include <functional>
#include <map>

#include "core/store/reducer.h"

namespace dorvo {

class Store {
 public:
  using Listener = std::function<void(const AppState& state, const ChangedIds& changed)>;

  explicit Store(Ports ports, AppState initial = AppState::initial());

  const AppState& state() const { return state_; }
  const Ports& ports() const { return ports_; }
  void setPorts(Ports ports) { ports_ = ports; }

  // Throws TreeError (state unchanged, no effects) when the action is rejected.
  void dispatch(const Action& action);

  int subscribe(Listener listener);
  void unsubscribe(int token);

 private:
  void publishPending();

  Ports ports_;
  AppState state_;
  std::map<int, Listener> listeners_;
  int nextToken_ = 1;
  struct Publication { AppState state; ChangedIds changed; };
  std::deque<Publication> pending_;
  bool publishing_ = false;
};

}  // namespace dorvo
