#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PurchaseLedger.h"

struct sqlite3;

namespace platform {

// The desktop's purchase ledger: one SQLite table in its own file in the
// data directory, each change durable at once; an empty path, or a file that
// cannot be opened, keeps it in memory for the run.
class StoreLedger : public PurchaseLedger {
 public:
  explicit StoreLedger(const std::filesystem::path& file = {});
  ~StoreLedger() override;
  StoreLedger(const StoreLedger&) = delete;
  StoreLedger& operator=(const StoreLedger&) = delete;

  std::string Add(const std::string& product) override;
  void Complete(const std::string& id) override;
  std::optional<Transaction> Find(const std::string& id) const override;
  std::vector<Transaction> Pending() const override;

 private:
  bool Open(const std::string& name);

  sqlite3* db_ = nullptr;
};

}  // namespace platform
