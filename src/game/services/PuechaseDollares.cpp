/*
 * Carries purchase requests from the game to the store and the store's answers back. Awake
 * registers the two product lists; a buy call turns a list index into a product id and hands it to
 * the store controller. Answers arrive through the listener methods, which queue their work on the
 * scene, and from there static events tell subscribers what was bought or failed. The controller
 * pointers are static and shared, and a buy request made while either is null returns without
 * raising anything.
 */
#include "game/services/PuechaseDollares.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/DebugLog.h"
#include "game/persistence/OfflineScript.h"

namespace game {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

PuechaseDollares::~PuechaseDollares() {
  // Only the instance that set the shared pointers clears them, so destroying one that was never
  // initialised leaves another's controller in place.
  if (ownsController_) {
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
  }
  if (store_) store_->RemoveListener(*this);
}

void PuechaseDollares::RegisterOperations() {
  Operation("InitializePurchasing", [this] { InitializePurchasing(); });
  ArgOperation("BuyConsumable", [this](int index) { BuyConsumable(index); });
  ArgOperation("BuyNonConsumable", [this](int index) { BuyNonConsumable(index); });
}

void PuechaseDollares::Awake() {
  InitializePurchasing();
}

void PuechaseDollares::InitializePurchasing() {
  store_ = scene().services().store;
  // With no store, nothing is registered and store_ stays null, which the destructor checks before
  // removing the listener.
  if (!store_) return;
  engine::PurchaseConfiguration builder;
  for (const std::string& id : C_PRODUCTS) builder.AddProduct(id, engine::ProductKind::Consumable);
  for (const std::string& id : NC_PRODUCTS) {
    builder.AddProduct(id, engine::ProductKind::NonConsumable);
  }
  store_->Initialize(*this, builder);
}

void PuechaseDollares::BuyConsumable(int index) {
  BuyFrom(C_PRODUCTS, "C_PRODUCTS", index);
}

void PuechaseDollares::BuyNonConsumable(int index) {
  BuyFrom(NC_PRODUCTS, "NC_PRODUCTS", index);
}

void PuechaseDollares::BuyFrom(const std::vector<std::string>& list, const char* listName,
                               int index) {
  // A button wired past the end of its list is a fault of the scene.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    engine::DebugLog::Warning(fmt::format("BuyProductID: index {0} is outside {1} ({2} products)",
                                          index, listName, list.size()));
    return;
  }
  BuyProductID(list[static_cast<std::size_t>(index)]);
}

bool PuechaseDollares::IsInitialized() const {
  return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr;
}

void PuechaseDollares::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) return;
  const std::optional<engine::Product> product = m_StoreController->FindProduct(productId);
  if (product && product->availableToPurchase) {
    engine::DebugLog::Info(
        fmt::format("Purchasing product asychronously: '{0}'", product->definitionId));
    m_StoreController->InitiatePurchase(*product);
    return;
  }
  engine::DebugLog::Info(
      "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
      "purchase");
  // Without a product object the failure names the identifier asked for.
  engine::Product named;
  // Both ids are filled because OnFailedP logs storeSpecificId, while the rest of this class
  // matches products by definitionId.
  named.definitionId = named.storeSpecificId = productId;
  OnFailedP(product.value_or(named), engine::PurchaseFailure::ProductUnavailable);
}

// False also means the store is not ready yet, so a caller cannot read it as proof that the
// product was never bought.
bool PuechaseDollares::CheckBuyState(const std::string& id) {
  if (!m_StoreController) return false;
  const auto product = m_StoreController->FindProduct(id);
  return product && product->hasReceipt;
}

void PuechaseDollares::OnInitialized(engine::StoreController& controller,
                                     engine::StoreExtensions& extensions) {
  // The two objects are captured by reference, so they must still exist when the callback runs.
  // Until then IsInitialized does not see them.
  scene().QueueCallback([this, &controller, &extensions] {
    engine::DebugLog::Info("OnInitialized: PASS");
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
    ownsController_ = true;
  });
}

void PuechaseDollares::OnInitializeFailed(engine::InitializationFailure reason) {
  scene().QueueCallback([reason] {
    engine::DebugLog::Info("OnInitializeFailed InitializationFailureReason:" +
                           std::string(engine::Name(reason)));
  });
}

engine::ProcessingResult PuechaseDollares::ProcessPurchase(const engine::PurchaseEvent& purchase) {
  // Answered complete from the main thread, once the grant is on disk.
  scene().QueueCallback([this, purchase] { HandlePurchase(purchase); });
  return engine::ProcessingResult::Pending;
}

void PuechaseDollares::HandlePurchase(const engine::PurchaseEvent& purchase) {
  const std::string& p = purchase.product.definitionId;
  const std::string& tx = purchase.transactionId;
  // An empty transaction id identifies nothing, so it is neither looked up here nor recorded
  // below.
  const bool paidBefore = !tx.empty() && Contains(GrantedTransactions, tx);
  if (paidBefore) {
    engine::DebugLog::Info(fmt::format("ProcessPurchase: '{0}' was granted before", tx));
  } else if (Contains(C_PRODUCTS, p)) {
    OnSuccessC(purchase);
  } else if (Contains(NC_PRODUCTS, p)) {
    OnSuccessNC(purchase);
  } else {
    engine::DebugLog::Info(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{0}'", p));
  }
  // The order matters: grant, record the id, save, commit, and only then confirm. If the program
  // stops before the commit, neither grant nor id is on disk and the purchase is still pending. If
  // it stops between commit and confirm, the next delivery finds the id and goes straight to the
  // confirmation.
  if (!paidBefore && !tx.empty()) {
    GrantedTransactions.push_back(tx);
    if (OfflineScript) OfflineScript->Save();
    scene().services().prefs->Commit();
  }
  if (m_StoreController) m_StoreController->ConfirmPendingPurchase(tx);
}

void PuechaseDollares::OnPurchaseFailed(const engine::Product* product,
                                        engine::PurchaseFailure reason) {
  // The product is copied because the caller's pointer may no longer be valid when the queued
  // callback runs. A null product becomes an empty one, so OnFailedP always has an object to
  // report.
  engine::Product copy = product ? *product : engine::Product{};
  scene().QueueCallback([this, copy, reason] { OnFailedP(copy, reason); });
}

void PuechaseDollares::OnSuccessC(const engine::PurchaseEvent& purchase) {
  // Subscribers do the actual granting. They must finish it inside this call, since HandlePurchase
  // saves as soon as this method returns.
  OnPurchaseConsumable.Raise(purchase);
  engine::DebugLog::Info(purchase.product.definitionId + " Buyed!");
}

void PuechaseDollares::OnSuccessNC(const engine::PurchaseEvent& purchase) {
  OnPurchaseNonConsumable.Raise(purchase);
  engine::DebugLog::Info(purchase.product.definitionId + " Buyed!");
}

void PuechaseDollares::OnFailedP(const engine::Product& product, engine::PurchaseFailure reason) {
  PurchaseFailed.Raise(product, reason);
  engine::DebugLog::Info(
      fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                  product.storeSpecificId, engine::Name(reason)));
}

}  // namespace game
