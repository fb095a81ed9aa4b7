#include "platform/services/SimulatedServices.h"

#include <utility>

namespace platform {

SimulatedServices::SimulatedServices(std::unique_ptr<PurchaseLedger> ledger, float adFillRate,
                                     std::map<std::string, std::string> prices, std::uint64_t seed)
    : ads_(adFillRate, seed), ledger_(std::move(ledger)), store_(*ledger_, std::move(prices)) {}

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
