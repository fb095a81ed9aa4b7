#include "platform/services/SimulatedServices.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// The store keeps a reference to it: a null one would fail only at the first purchase.
PurchaseLedger& Required(const std::unique_ptr<PurchaseLedger>& ledger) {
  if (!ledger) throw std::invalid_argument("SimulatedServices: the front end must bring a ledger");
  return *ledger;
}

}  // namespace

SimulatedServices::SimulatedServices(std::unique_ptr<PurchaseLedger> ledger, float adFillRate,
                                     std::map<std::string, std::string> prices, std::uint64_t seed)
    : ads_(adFillRate, seed),
      ledger_(std::move(ledger)),
      store_(Required(ledger_), std::move(prices)) {}

void SimulatedServices::AnswerAtOnce() {
  ads_.SetDefaultOutcome(engine::AdResult::Finished);
  store_.SetDefaultAnswer(SimulatedStore::Answer::Buy);
}

engine::Services SimulatedServices::Into(engine::Services platform) {
  platform.ads = &ads_;
  platform.store = &store_;
  return platform;
}

}  // namespace platform
