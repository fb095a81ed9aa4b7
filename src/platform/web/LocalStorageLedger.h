#pragma once

#include <vector>

#include "platform/services/PurchaseLedger.h"

namespace platform {

// The browser's purchase ledger: kept in memory and mirrored into
// localStorage at every change (one text entry of "id product state"
// lines), so unfinished transactions survive a reload.
class LocalStorageLedger : public PurchaseLedger {
 public:
  LocalStorageLedger();

  std::string Add(const std::string& product) override;
  void Complete(const std::string& id) override;
  std::optional<Transaction> Find(const std::string& id) const override;
  std::vector<Transaction> Pending() const override;

 private:
  void Save() const;

  std::vector<Transaction> rows_;
  int next_ = 1;
};

}  // namespace platform
