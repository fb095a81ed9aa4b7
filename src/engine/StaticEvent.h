#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// An event with a process-wide subscriber list. Subscribing and unsubscribing
// replace the whole list under a lock, so they are safe from any thread;
// raising reads one snapshot and calls the handlers outside the lock. (A
// lock rather than atomic<shared_ptr>, which not every standard library has.)
template <class... Args>
class StaticEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Handler handler) {
    const Token token = next_.fetch_add(1);
    Update([&](List& list) { list.emplace_back(token, handler); });
    return token;
  }
  void Unsubscribe(Token token) {
    Update(
        [&](List& list) { std::erase_if(list, [&](const auto& e) { return e.first == token; }); });
  }
  void Raise(Args... args) const {
    const auto list = Snapshot();
    if (!list) return;
    for (const auto& entry : *list) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<Token, Handler>>;

  std::shared_ptr<const List> Snapshot() const {
    const std::lock_guard lock(mutex_);
    return list_;
  }
  template <class Change>
  void Update(Change change) {
    const std::lock_guard lock(mutex_);
    auto copy = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    change(*copy);
    list_ = std::move(copy);
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_;
  std::atomic<Token> next_{1};
};

}  // namespace engine
