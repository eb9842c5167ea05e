/*
 * Checks the order in which handlers run and what happens when one of them changes the
 * subscriptions or destroys an object during a dispatch. A handler is known by its owner and name
 * together, and each one appends its name to heard.
 */
#include "runtime/event_dispatcher.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tobrinzel {
namespace {

struct Events : testing::Test {
  // Subscribes a handler that writes down its name, and then does whatever else is asked.
  void listen(
      const EventDispatcher& by, std::string_view name, const std::function<void()>& also = [] {},
      int priority = 0) {
    // The handler runs after listen has returned, so it captures its arguments by value.
    const auto call = [=, this](const Event&) {
      heard += name;
      also();
    };
    sender->addEventListener("ping", {by, name, call}, priority);
  }

  // Held by pointer so that a handler can destroy it during its own dispatch.
  std::unique_ptr<EventDispatcher> sender = std::make_unique<EventDispatcher>();
  EventDispatcher owner;
  std::string heard;
};

TEST_F(Events, HandlersRunByPriorityThenInOrderAndOnlyOnce) {
  const EventDispatcher other;
  listen(owner, "a");
  listen(owner, "b");
  listen(owner, "a");
  listen(other, "a");
  listen(owner, "first ", [] {}, 1);
  sender->dispatchEvent("pong");
  sender->dispatchEvent("ping");
  // The second "a" of the same owner adds nothing, while the one from another owner counts
  // separately. The higher priority runs first although it came last.
  EXPECT_EQ(heard, "first aba");
}

TEST_F(Events, AHandlerMayChangeTheSubscriptions) {
  listen(owner, "a", [&] {
    sender->removeEventListener("ping", owner, "a");
    sender->removeEventListener("ping", owner, "b");
    listen(owner, "c");
  });
  listen(owner, "b");
  sender->dispatchEvent("ping");
  // "b" is removed before its turn and doesn't run; "c" was added during this dispatch and has to
  // wait for the next.
  EXPECT_EQ(heard, "a");
  sender->dispatchEvent("ping");
  EXPECT_EQ(heard, "ac");
}

TEST_F(Events, AHandlerMayDestroyTheSender) {
  listen(owner, "a", [&] { sender.reset(); });
  listen(owner, "b");
  // The result is false because the sender is gone; it is true below, where only an owner dies.
  EXPECT_FALSE(sender->dispatchEvent("ping"));
  EXPECT_EQ(heard, "a");
}

TEST_F(Events, AHandlerDiesWithItsOwner) {
  auto shortLived = std::make_unique<EventDispatcher>();
  listen(owner, "a", [&] { shortLived.reset(); });
  listen(*shortLived, "b");
  EXPECT_TRUE(sender->dispatchEvent("ping"));
  EXPECT_EQ(heard, "a");
}

}  // namespace
}  // namespace tobrinzel
