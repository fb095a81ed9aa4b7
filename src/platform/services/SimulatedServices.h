#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "platform/services/PurchaseLedger.h"
#include "platform/services/SimulatedAdService.h"
#include "platform/services/SimulatedStore.h"

namespace platform {

// The simulated video and purchase services every front end runs the game
// with, built together on the ledger the front end keeps its transactions in
// (a file, localStorage, memory). They outlive the scenes that listen to them.
class SimulatedServices {
 public:
  SimulatedServices(std::unique_ptr<PurchaseLedger> ledger, float adFillRate,
                    std::map<std::string, std::string> prices, std::uint64_t seed);
  SimulatedServices(const SimulatedServices&) = delete;
  SimulatedServices& operator=(const SimulatedServices&) = delete;

  // With no player to answer them (the runner, tests): every video is
  // watched to its end and every purchase bought at once, unless scripted.
  void AnswerAtOnce();
  // `platform` with these services in its video and purchase slots.
  engine::Services Into(engine::Services platform);

  SimulatedAdService& ads() { return ads_; }
  SimulatedStore& store() { return store_; }
  PurchaseLedger& ledger() { return *ledger_; }

 private:
  SimulatedAdService ads_;
  std::unique_ptr<PurchaseLedger> ledger_;
  SimulatedStore store_;  // keeps a reference to *ledger_
};

}  // namespace platform
