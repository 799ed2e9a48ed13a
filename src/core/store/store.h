#pragma once
// The single state store. dispatch() reduces synchronously, commits the new state, runs the
// action's effects, then publishes (state, changed ids) to every listener — once per action,
// in dispatch order, even when a listener or an effect dispatches again. A dispatch made from
// an effect or a listener is reduced and committed at once; its publication is queued and
// delivered by the outermost dispatch, after the ones before it. An effect or a listener that
// throws is logged and skipped; the remaining ones still run.
#include <deque>
#include <functional>
#include <map>
#include <memory>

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
  std::map<int, std::shared_ptr<Listener>> listeners_;
  int nextToken_ = 1;
  struct Publication { AppState state; ChangedIds changed; };
  std::deque<Publication> pending_;
  int dispatchDepth_ = 0;  // > 0 while effects run
  bool publishing_ = false;
};

}  // namespace dorvo
