/*
 * Turns purchasing failure reasons into fixed text, with one switch per enum. The returned views
 * refer to string literals, so they stay valid for the whole run.
 */
#include "engine/PurchaseService.h"

namespace engine {

std::string_view Name(InitializationFailure reason) {
  switch (reason) {
    case InitializationFailure::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailure::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailure::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only by a value outside the enumerators; without a default label, compilers can warn
  // when a new one is not handled.
  return "Unknown";
}

std::string_view Name(PurchaseFailure reason) {
  switch (reason) {
    case PurchaseFailure::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailure::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailure::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailure::UserCancelled:
      return "UserCancelled";
    case PurchaseFailure::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailure::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailure::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

}  // namespace engine
