#pragma once

#include <string>
#include <vector>

#include "engine/PurchaseService.h"
#include "engine/StaticEvent.h"
#include "game/core/GameComponent.h"

namespace game {

class OfflineScript;

// Talks to the in-app purchasing service: registers the product lists, starts
// purchases and receives the callbacks, which are handed to the main thread
// and answered there. A paid purchase is matched by its product identifier
// against both lists, granted and saved, and only then completed; a
// transaction already granted is completed without paying again.
class PuechaseDollares : public engine::Component, public engine::StoreListener {
  TF_COMPONENT(PuechaseDollares)
 public:
  using OnSuccessConsumable = engine::StaticEvent<const engine::PurchaseEvent&>;
  using OnSuccessNonConsumable = engine::StaticEvent<const engine::PurchaseEvent&>;
  using OnFailedPurchase = engine::StaticEvent<const engine::Product&, engine::PurchaseFailure>;

  // Set by the initialised callback; cleared when this component goes away,
  // as the program it belongs to would.
  static inline engine::StoreController* m_StoreController = nullptr;
  static inline engine::StoreExtensions* m_StoreExtensionProvider = nullptr;

  std::vector<std::string> NC_PRODUCTS;  // a setting
  std::vector<std::string> C_PRODUCTS;   // a setting
  static inline OnSuccessConsumable OnPurchaseConsumable;
  static inline OnSuccessNonConsumable OnPurchaseNonConsumable;
  static inline OnFailedPurchase PurchaseFailed;

  // Transactions already paid, saved with the rest so a re-delivery after a
  // crash never pays twice.
  std::vector<std::string> GrantedTransactions;
  game::OfflineScript* OfflineScript = nullptr;

  ~PuechaseDollares() override;
  void Awake() override;

  void InitializePurchasing();
  void BuyConsumable(int index);
  void BuyNonConsumable(int index);
  static bool CheckBuyState(const std::string& id);

  // The service's callbacks; each is queued for the next frame's first step.
  void OnInitialized(engine::StoreController& controller,
                     engine::StoreExtensions& extensions) override;
  void OnInitializeFailed(engine::InitializationFailure reason) override;
  engine::ProcessingResult ProcessPurchase(const engine::PurchaseEvent& purchase) override;
  void OnPurchaseFailed(const engine::Product* product, engine::PurchaseFailure reason) override;

 protected:
  void RegisterOperations() override;
  virtual void OnSuccessC(const engine::PurchaseEvent& purchase);
  virtual void OnSuccessNC(const engine::PurchaseEvent& purchase);
  virtual void OnFailedP(const engine::Product& product, engine::PurchaseFailure reason);

 private:
  void BuyFrom(const std::vector<std::string>& list, const char* listName, int index);
  void BuyProductID(const std::string& productId);
  bool IsInitialized() const;
  void HandlePurchase(const engine::PurchaseEvent& purchase);

  bool ownsController_ = false;
  engine::PurchaseService* store_ = nullptr;  // kept: the scene is gone when this goes
};

}  // namespace game
