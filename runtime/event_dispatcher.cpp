/*
 * Keeps a dispatcher's subscriptions in a shared state that can outlive the dispatcher. Each
 * subscription also holds the state of its handler's owner and reads the owner's death from the
 * flag there, so an owner need not unsubscribe before it goes. Dispatch walks a snapshot and asks
 * each entry again just before calling it. Dead entries stay in the list until the next adding or
 * removal sweeps them out.
 */
#include "runtime/event_dispatcher.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace tobrinzel {

struct EventDispatcher::State {
  bool alive = true;
  std::vector<std::shared_ptr<Subscription>> subscriptions;
};

struct EventDispatcher::Subscription {
  std::string_view type;
  std::shared_ptr<const State> owner;
  std::string_view name;
  std::function<void(const Event&)> call;
  int priority = 0;
  bool removed = false;

  [[nodiscard]] bool stands() const { return !removed && owner->alive; }
  [[nodiscard]] bool is(std::string_view event, const EventDispatcher& of,
                        std::string_view handler) const {
    return type == event && owner == of.state_ && name == handler;
  }
};

EventDispatcher::EventDispatcher() : state_(std::make_shared<State>()) {}

EventDispatcher::~EventDispatcher() {
  state_->alive = false;
  // An object that listens to itself makes a cycle of shared pointers, from state to subscription
  // and back. Emptying the list breaks it.
  state_->subscriptions.clear();
}

void EventDispatcher::addEventListener(std::string_view type, Handler handler, int priority) {
  auto& all = state_->subscriptions;
  std::erase_if(all, [](const auto& each) { return !each->stands(); });
  const auto same = [&](const auto& each) { return each->is(type, handler.owner, handler.name); };
  if (std::any_of(all.begin(), all.end(), same)) return;

  const auto lower = [&](const auto& each) { return each->priority < priority; };
  // Before the first entry of lower priority, hence after its equals: a new 5 among 9, 5 and 0
  // becomes the third.
  all.insert(std::find_if(all.begin(), all.end(), lower),
             std::make_shared<Subscription>(Subscription{type, handler.owner.state_, handler.name,
                                                         std::move(handler.call), priority}));
}

void EventDispatcher::removeEventListener(std::string_view type, const EventDispatcher& owner,
                                          std::string_view name) {
  for (const auto& each : state_->subscriptions) {
    // A dispatch in progress walks its own copy of the list but shares the entries, so this flag
    // reaches it where erasing alone would not.
    if (each->is(type, owner, name)) each->removed = true;
  }
  std::erase_if(state_->subscriptions, [](const auto& each) { return !each->stands(); });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(state_->subscriptions.begin(), state_->subscriptions.end(),
                     [&](const auto& each) { return each->type == type && each->stands(); });
}

std::size_t EventDispatcher::listenerCount() const {
  return state_->subscriptions.size();
}

bool EventDispatcher::dispatchEvent(std::string_view type, Key key) {
  // Copies, because any handler may change the list or destroy `this`.
  const auto state = state_;
  const auto subscriptions = state->subscriptions;
  const Event event{type, *this, key};
  for (const auto& each : subscriptions) {
    if (state->alive && each->type == type && each->stands()) each->call(event);
  }
  return state->alive;
}

}  // namespace tobrinzel
