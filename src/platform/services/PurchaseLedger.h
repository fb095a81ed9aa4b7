#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The simulated store's own record of transactions: id, product and state
// (pending until the game answers it complete). Each front end keeps it
// where its saves live (a SQLite file on the desktop, localStorage in the
// browser); every change is kept at once, so an unanswered purchase is
// handed to the game again after a restart.
class PurchaseLedger {
 public:
  enum class State { Pending, Completed };
  struct Transaction {
    std::string id;
    std::string product;
    State state = State::Pending;
  };

  virtual ~PurchaseLedger() = default;

  // A new pending transaction for `product`; returns its id.
  virtual std::string Add(const std::string& product) = 0;
  virtual void Complete(const std::string& id) = 0;
  virtual std::optional<Transaction> Find(const std::string& id) const = 0;
  virtual std::vector<Transaction> Pending() const = 0;
};

}  // namespace platform
