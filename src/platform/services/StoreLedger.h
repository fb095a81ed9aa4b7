#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

// The simulated store's own record of transactions: id, product and state
// (pending until the game answers it complete). One SQLite table in its own
// file in the data directory, each change durable at once; an empty path, or
// a file that cannot be opened, keeps it in memory for the run.
class StoreLedger {
 public:
  enum class State { Pending, Completed };
  struct Transaction {
    std::string id;
    std::string product;
    State state = State::Pending;
  };

  explicit StoreLedger(const std::filesystem::path& file = {});
  ~StoreLedger();
  StoreLedger(const StoreLedger&) = delete;
  StoreLedger& operator=(const StoreLedger&) = delete;

  // A new pending transaction for `product`; returns its id.
  std::string Add(const std::string& product);
  void Complete(const std::string& id);
  std::optional<Transaction> Find(const std::string& id) const;
  std::vector<Transaction> Pending() const;

 private:
  bool Open(const std::string& name);
  bool Exec(const char* sql);

  sqlite3* db_ = nullptr;
};

}  // namespace platform
