// Subscriptions and sending of the document's change events.
#include "model/change_notifier.h"

#include <algorithm>

namespace jadvalon {

struct Subscription::Listeners {
  struct Entry {
    int token;
    bool alive;
    // Kept until no send is running, so a listener that unsubscribes itself is not destroyed
    // while it runs.
    ChangeListener listener;
  };
  // Entries stay where they are while the list grows, so a listener that subscribes another
  // one keeps running in place.
  std::vector<std::unique_ptr<Entry>> entries;
  int nextToken = 1;
  int sending = 0;  // depth of send() calls in progress
  bool hasGaps = false;

  void remove(int token) {
    for (const auto& entry : entries)
      if (entry->token == token) entry->alive = false;
    hasGaps = true;
    compact();
  }
  // Entries are only erased when no send is walking the list.
  void compact() {
    if (sending != 0 || !hasGaps) return;
    std::erase_if(entries, [](const auto& e) { return !e->alive; });
    hasGaps = false;
  }
};

Subscription::Subscription(Subscription&& other) noexcept
    : listeners_(std::move(other.listeners_)), token_(other.token_) {
  other.token_ = 0;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    listeners_ = std::move(other.listeners_);
    token_ = other.token_;
    other.token_ = 0;
  }
  return *this;
}

void Subscription::reset() {
  if (const auto listeners = listeners_.lock(); listeners && token_ != 0) listeners->remove(token_);
  listeners_.reset();
  token_ = 0;
}

bool Subscription::active() const { return token_ != 0 && !listeners_.expired(); }

ChangeNotifier::ChangeNotifier() : listeners_(std::make_shared<Subscription::Listeners>()) {}

Subscription ChangeNotifier::subscribe(ChangeListener listener) {
  const int token = listeners_->nextToken++;
  listeners_->entries.push_back(
      std::make_unique<Subscription::Listeners::Entry>(token, true, std::move(listener)));
  return Subscription(listeners_, token);
}

void ChangeNotifier::send(const ChangeEvent& event) {
  using Entry = Subscription::Listeners::Entry;
  auto& list = *listeners_;
  ++list.sending;
  // By index and up to the size at the start: the vector may grow while a listener runs.
  const std::size_t count = list.entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *list.entries[i];
    if (entry.alive) entry.listener(event);
  }
  --list.sending;
  list.compact();
}

int ChangeNotifier::listenerCount() const {
  return static_cast<int>(std::count_if(listeners_->entries.begin(), listeners_->entries.end(),
                                        [](const auto& e) { return e->alive; }));
}

bool touchesPlacements(const ChangeEvent& event) {
  return std::visit(
      [](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, change::PlacementsAdded> ||
                      std::is_same_v<E, change::PlacementsRemoved> ||
                      std::is_same_v<E, change::PlacementsChanged> ||
                      std::is_same_v<E, change::PlacementsReplaced> ||
                      std::is_same_v<E, change::ImageReplaced>)
          return true;
        else if constexpr (std::is_same_v<E, change::RecordsRemoved>)
          return !e.placements.empty() || e.table == Table::Rooms;
        else if constexpr (std::is_same_v<E, change::RecordAdded>)
          return e.renumbered && (e.table == Table::Lessons || e.table == Table::Rooms);
        else
          return false;
      },
      event);
}

}  // namespace jadvalon
