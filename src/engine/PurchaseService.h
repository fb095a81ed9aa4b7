#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ProductKind { Consumable, NonConsumable };

// A product as the store knows it.
struct Product {
  std::string definitionId;     // the game's identifier
  std::string storeSpecificId;  // the store's own name for it
  ProductKind kind = ProductKind::Consumable;
  bool availableToPurchase = false;
  bool hasReceipt = false;
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
std::string_view Name(InitializationFailure reason);
std::string_view Name(PurchaseFailure reason);

// One paid transaction, handed to the game until it answers it complete.
struct PurchaseEvent {
  Product product;
  std::string transactionId;
};

// Pending: the game completes the transaction later with ConfirmPendingPurchase.
enum class ProcessingResult { Complete, Pending };

// The product list the game registers, in order.
struct PurchaseConfiguration {
  struct Entry {
    std::string id;
    ProductKind kind;
  };
  std::vector<Entry> products;
  void AddProduct(std::string id, ProductKind kind) { products.push_back({std::move(id), kind}); }
};

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

// Store-specific extras; the game only keeps the reference.
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
};

// Receives the purchasing service's callbacks, possibly from any thread.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailure reason) = 0;
  virtual ProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
  // `product` is null when the store has no such product.
  virtual void OnPurchaseFailed(const Product* product, PurchaseFailure reason) = 0;
};

// An in-app purchasing service. Transactions not answered complete are handed
// to the listener again at the next initialisation.
class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  virtual void Initialize(StoreListener& listener, const PurchaseConfiguration& config) = 0;
  virtual void RemoveListener(StoreListener& listener) = 0;
};

// No store on this device: initialisation always fails.
class NullPurchaseService final : public PurchaseService {
 public:
  void Initialize(StoreListener& listener, const PurchaseConfiguration&) override {
    listener.OnInitializeFailed(InitializationFailure::PurchasingUnavailable);
  }
  void RemoveListener(StoreListener&) override {}
};

}  // namespace engine
