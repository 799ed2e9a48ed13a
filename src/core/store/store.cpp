#include "core/store/store.h"

#include <exception>
#include <memory>

#include "core/log.h"

namespace dorvo {
namespace {

// Restores a flag or counter when a scope ends, also by exception.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

}  // namespace

Store::Store(Ports ports, AppState initial) : ports_(ports), state_(std::move(initial)) {}

void Store::dispatch(const Action& action) {
  // The committed map is usually held by the store alone, so the reducer may edit it in place.
  // A rejected action throws here and leaves state_ as it was.
  Reduction reduction = appReducer(std::move(state_), action);
  state_ = std::move(reduction.state);
  pending_.push_back(Publication{state_, std::move(reduction.changed)});
  {
    // Effects may dispatch again; those actions are reduced at once, but their publications
    // wait in the queue behind this one.
    DepthGuard guard(dispatchDepth_);
    for (const Effect& effect : reduction.effects) {
      try {
        effect(ports_);
      } catch (const std::exception& e) {
        // One failing effect (a removal callback, a port) must not cancel the others or the
        // publication of a state that is already committed.
        debugLog(std::string("Store: an effect failed: ") + e.what());
      }
    }
  }
  if (dispatchDepth_ == 0) publishPending();
}

int Store::subscribe(Listener listener) {
  const int token = nextToken_++;
  listeners_.emplace(token, std::make_shared<Listener>(std::move(listener)));
  return token;
}

void Store::unsubscribe(int token) { listeners_.erase(token); }

void Store::publishPending() {
  if (publishing_) return;  // a listener dispatched: the loop below delivers it in turn
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{publishing_};
  publishing_ = true;
  while (!pending_.empty()) {
    Publication publication = std::move(pending_.front());
    pending_.pop_front();
    // Listeners subscribed while this state is delivered start with the next one; listeners
    // removed meanwhile are skipped.
    const int lastToken = nextToken_ - 1;
    for (auto it = listeners_.begin(); it != listeners_.end() && it->first <= lastToken;) {
      const int token = it->first;
      std::shared_ptr<Listener> listener = it->second;  // survives an unsubscribe from inside
      try {
        (*listener)(publication.state, publication.changed);
      } catch (const std::exception& e) {
        // One failing listener must not keep the state from the others.
        debugLog(std::string("Store: a listener failed: ") + e.what());
      }
      it = listeners_.upper_bound(token);
    }
  }
}

}  // namespace dorvo
