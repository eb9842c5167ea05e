#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace tobrinzel {

class EventDispatcher;

// The names of the runtime's own events.
namespace events {
inline constexpr std::string_view kMouseDown = "mouseDown";
inline constexpr std::string_view kMouseUp = "mouseUp";
inline constexpr std::string_view kPressCalledOff = "pressCalledOff";
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kKeyUp = "keyUp";
inline constexpr std::string_view kAddedToStage = "addedToStage";
inline constexpr std::string_view kFrameConstructed = "frameConstructed";
inline constexpr std::string_view kTimer = "timer";
}  // namespace events

enum class Key { Other, Back, Home, Menu };

struct Event {
  std::string_view type;
  EventDispatcher& sender;
  Key key;  // of a key release
};

// A function that listens. Owner and name together are its identity, and it is never called once
// its owner is gone. Like event names, its name must outlive the subscription: use a literal.
struct Handler {
  const EventDispatcher& owner;
  std::string_view name;
  std::function<void(const Event&)> call;
};

// A member function as a handler of its object.
template <typename Owner>
[[nodiscard]] Handler handlerOf(Owner& owner, std::string_view name,
                                void (Owner::*member)(const Event&)) {
  return {owner, name, [&owner, member](const Event& event) { (owner.*member)(event); }};
}

// Announces events by name and calls their handlers at once: higher priorities first, equal ones in
// the order of subscription.
//
// A handler may do anything, even destroy the sender or the owner of another handler. What it
// removes or destroys is not called any more; what it adds waits for the next event.
class EventDispatcher {
 public:
  EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // Does nothing if the handler is subscribed to this event already.
  void addEventListener(std::string_view type, Handler handler, int priority = 0);
  void removeEventListener(std::string_view type, const EventDispatcher& owner,
                           std::string_view name);
  [[nodiscard]] bool hasEventListener(std::string_view type) const;
  [[nodiscard]] std::size_t listenerCount() const;

  // Returns false if a handler destroyed the sender, which must then touch nothing of itself.
  bool dispatchEvent(std::string_view type, Key key = Key::Other);

 private:
  struct Subscription;
  struct State;

  // Shared, so that a dispatch in progress and the subscriptions that this object owns elsewhere
  // can see that it has died.
  std::shared_ptr<State> state_;
};

}  // namespace tobrinzel
