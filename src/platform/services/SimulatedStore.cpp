/*
 * Sells the configured products that have a price and records payments in a ledger.
 * InitiatePurchase opens a single request, AnswerRequest settles it, and a bought product reaches
 * the listener through Deliver. The transaction is in the ledger before the listener hears of it,
 * and is completed when the listener answers Complete or confirms it later; until then each
 * successful Initialize delivers it again.
 */
#include "platform/services/SimulatedStore.h"

#include <algorithm>

namespace platform {

SimulatedStore::SimulatedStore(PurchaseLedger& ledger, std::map<std::string, std::string> prices)
    : ledger_(ledger), prices_(std::move(prices)) {}

void SimulatedStore::Initialize(engine::StoreListener& listener,
                                const engine::PurchaseConfiguration& config) {
  listener_ = &listener;
  products_ = config.products;
  // A request still open from before is dropped without a callback.
  request_.reset();
  const bool anySold = std::any_of(products_.begin(), products_.end(),
                                   [&](const auto& p) { return prices_.count(p.id) != 0; });
  if (!anySold) {
    listener.OnInitializeFailed(engine::InitializationFailure::NoProductsAvailable);
    return;
  }
  listener.OnInitialized(*this, *this);
  // What was paid but never completed is handed over again.
  for (const PurchaseLedger::Transaction& t : ledger_.Pending()) {
    // A paid product that is no longer configured is still delivered, as a blank product carrying
    // the ledger's id.
    engine::Product product = FindProduct(t.product).value_or(engine::Product{});
    product.definitionId = product.storeSpecificId = t.product;
    Deliver(product, t.id);
  }
}

void SimulatedStore::RemoveListener(engine::StoreListener& listener) {
  // Compared first, so a late removal by an earlier listener does not detach the current one.
  if (listener_ == &listener) listener_ = nullptr;
}

std::optional<engine::Product> SimulatedStore::FindProduct(const std::string& id) const {
  const auto it =
      std::find_if(products_.begin(), products_.end(), [&](const auto& p) { return p.id == id; });
  if (it == products_.end()) return std::nullopt;
  engine::Product product;
  product.definitionId = id;
  product.storeSpecificId = "sim." + id;
  product.kind = it->kind;
  product.availableToPurchase = prices_.count(id) != 0;
  const auto pending = ledger_.Pending();
  // True only while a transaction for the product is pending; completed ones do not count.
  product.hasReceipt =
      std::any_of(pending.begin(), pending.end(), [&](const auto& t) { return t.product == id; });
  return product;
}

void SimulatedStore::InitiatePurchase(const engine::Product& product) {
  if (!listener_) return;
  // The second purchase is refused and the open request stays as it was.
  if (request_) {
    listener_->OnPurchaseFailed(&product, engine::PurchaseFailure::ExistingPurchasePending);
    return;
  }
  const auto known = FindProduct(product.definitionId);
  if (!known || !known->availableToPurchase) {
    // An unknown product is reported as null, a known one without a price as itself.
    listener_->OnPurchaseFailed(known ? &*known : nullptr,
                                engine::PurchaseFailure::ProductUnavailable);
    return;
  }
  request_ = known;
  const std::optional<Answer> answer = next_ ? next_ : default_;
  // Reached only once a request is open, so refused purchases do not use up the scripted answer.
  next_.reset();
  if (answer) AnswerRequest(*answer);
}

void SimulatedStore::AnswerRequest(Answer answer) {
  if (!request_) return;
  const engine::Product product = *request_;
  // Closed before any callback, so the listener may start another purchase from inside it. With no
  // listener left the request just ends and nothing enters the ledger.
  request_.reset();
  if (!listener_) return;
  switch (answer) {
    case Answer::Buy:
      Deliver(product, ledger_.Add(product.definitionId));
      break;
    case Answer::Cancel:
      listener_->OnPurchaseFailed(&product, engine::PurchaseFailure::UserCancelled);
      break;
    case Answer::Fail:
      listener_->OnPurchaseFailed(&product, engine::PurchaseFailure::PaymentDeclined);
      break;
  }
}

void SimulatedStore::Deliver(const engine::Product& product, const std::string& transactionId) {
  // Without a listener the transaction stays pending for a later Initialize.
  if (!listener_) return;
  engine::Product paid = product;
  paid.hasReceipt = true;
  if (listener_->ProcessPurchase({paid, transactionId}) == engine::ProcessingResult::Complete) {
    ledger_.Complete(transactionId);
  }
}

void SimulatedStore::ConfirmPendingPurchase(const std::string& transactionId) {
  if (crash_) {
    const auto crash = std::move(crash_);
    // Emptied before the call, so the crash runs once even if it throws. The transaction is left
    // pending, as if the game had stopped just before completing it.
    crash_ = nullptr;
    crash();
    return;
  }
  ledger_.Complete(transactionId);
}

void SimulatedStore::SetNextAnswer(Answer answer) {
  next_ = answer;
}

void SimulatedStore::SetDefaultAnswer(std::optional<Answer> answer) {
  default_ = answer;
}

void SimulatedStore::CrashBeforeNextCompletion(std::function<void()> crash) {
  crash_ = std::move(crash);
}

std::string SimulatedStore::Price(const std::string& id) const {
  const auto it = prices_.find(id);
  return it == prices_.end() ? "" : it->second;
}

}  // namespace platform
