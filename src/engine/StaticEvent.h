#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An event with a process-wide subscriber list. Subscribing and unsubscribing
// replace the whole list with a compare-and-swap, retried until it succeeds,
// so they are safe from any thread; raising reads one snapshot.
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
  bool HasSubscribers() const {
    const auto list = list_.load();
    return list && !list->empty();
  }
  void Raise(Args... args) const {
    const auto list = list_.load();
    if (!list) return;
    for (const auto& entry : *list) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<Token, Handler>>;

  template <class Change>
  void Update(Change change) {
    std::shared_ptr<const List> old = list_.load();
    std::shared_ptr<const List> updated;
    do {
      auto copy = old ? std::make_shared<List>(*old) : std::make_shared<List>();
      change(*copy);
      updated = std::move(copy);
    } while (!list_.compare_exchange_weak(old, updated));
  }

  std::atomic<std::shared_ptr<const List>> list_;
  std::atomic<Token> next_{1};
};

}  // namespace engine
