#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/PurchaseService.h"
#include "platform/services/PurchaseLedger.h"

namespace platform {

// A purchasing service without a network. It sells every registered product
// it has a price for. A purchase opens a request that the client's dialog
// answers (buy, cancel, fail), unless an answer was scripted. A bought
// product becomes a pending transaction in the ledger, handed to the game
// until the game completes it, also again at the next initialisation.
class SimulatedStore final : public engine::PurchaseService,
                             public engine::StoreController,
                             public engine::StoreExtensions {
 public:
  enum class Answer { Buy, Cancel, Fail };

  SimulatedStore(PurchaseLedger& ledger, std::map<std::string, std::string> prices);

  void Initialize(engine::StoreListener& listener,
                  const engine::PurchaseConfiguration& config) override;
  void RemoveListener(engine::StoreListener& listener) override;
  std::optional<engine::Product> FindProduct(const std::string& id) const override;
  void InitiatePurchase(const engine::Product& product) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;

  // Scripting, for the headless runner and tests.
  void SetNextAnswer(Answer answer);  // the next request only
  // Every request without a scripted answer is answered at once so; none: the dialog.
  void SetDefaultAnswer(std::optional<Answer> answer);
  // At the next completion `crash` runs in its place and the transaction
  // stays pending, as when the process dies between the game's grant and it.
  void CrashBeforeNextCompletion(std::function<void()> crash);

  // The open request, for the dialog, and its answer.
  const std::optional<engine::Product>& request() const { return request_; }
  void AnswerRequest(Answer answer);
  std::string Price(const std::string& id) const;

 private:
  void Deliver(const engine::Product& product, const std::string& transactionId);

  PurchaseLedger& ledger_;
  std::map<std::string, std::string> prices_;
  std::vector<engine::PurchaseConfiguration::Entry> products_;
  engine::StoreListener* listener_ = nullptr;
  std::optional<engine::Product> request_;
  std::optional<Answer> next_;
  std::optional<Answer> default_;
  std::function<void()> crash_;
};

}  // namespace platform
