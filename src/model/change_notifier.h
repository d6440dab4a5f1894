// Listeners of the project document: subscribing gives a handle that ends the subscription when
// it is destroyed, so a view that goes away can never be called afterwards.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/change_events.h"

namespace jadvalon {

using ChangeListener = std::function<void(const ChangeEvent&)>;

class ChangeNotifier;

// Ends its subscription when destroyed or reset; may outlive the document it came from.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset();
  bool active() const;

 private:
  friend class ChangeNotifier;
  struct Listeners;
  Subscription(std::weak_ptr<Listeners> listeners, int token)
      : listeners_(std::move(listeners)), token_(token) {}

  std::weak_ptr<Listeners> listeners_;
  int token_ = 0;
};

class ChangeNotifier {
 public:
  ChangeNotifier();
  ChangeNotifier(const ChangeNotifier&) = delete;
  ChangeNotifier& operator=(const ChangeNotifier&) = delete;

  [[nodiscard]] Subscription subscribe(ChangeListener listener);
  // Tells every listener, in the order they subscribed. A listener may subscribe or unsubscribe
  // others (or itself) while being told; one subscribed during the call hears the next event.
  // Sending allocates nothing, so the generator can send an event per placement.
  void send(const ChangeEvent& event);
  int listenerCount() const;

 private:
  std::shared_ptr<Subscription::Listeners> listeners_;
};

}  // namespace jadvalon
