#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "game/AllComponents.h"
#include "game/host/GameHost.h"
#include "platform/services/SimulatedServices.h"
#include "platform/services/StoreLedger.h"

namespace testing_support {

// The real Workshop scene, headless: in-memory prefs, a manual clock, seeded
// random numbers, frames stepped by hand, and the simulated advertising and
// purchasing services (videos watched to the end, purchases bought at once,
// the ledger in memory), which outlive a Build as a platform would.
class WorkshopFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scene afresh on the same prefs store and clock (and runs the
  // start steps unless `begin` is false). Unless `firstStart` is set, a store
  // without the first-start entry is first given a returning player with
  // every level unlocked, so the setup screen and the level gates stay out of
  // the way of tests about something else.
  void Build(std::uint64_t seed = 1, bool begin = true);

  game::WorkshopComponents& c() { return host_->workshop().components(); }
  engine::Scene& scene() { return host_->scene(); }
  engine::GameObject& Obj(const std::string& name) { return host_->workshop().object(name); }
  const game::Tuning& tuning() const { return host_->tuning(); }
  // The host's resources: rebuilt with the host, so draw only after Build.
  engine::Resources& resources() { return host_->resources(); }

  void Step(float dt = 1.f / 60.f, int frames = 1);
  void Press(const std::string& name = "Anvil");
  void Click(const std::string& name);
  // As a player opens a tab of the shop: the market button first when the
  // shop is closed, then the tab, a frame each.
  void OpenTab(const std::string& tab);
  std::string Text(const std::string& name);
  bool Interactable(const std::string& name);

  // Set before Build: start on the store as it is, as a new player would.
  bool firstStart = false;
  // Set before Build: a vibration motor and a way to hand the save out.
  engine::Haptics* haptics = nullptr;
  engine::SaveTransfer* transfer = nullptr;
  engine::MemoryPrefsStore prefs_;
  engine::ManualClock clock_;
  platform::SimulatedServices services_{std::make_unique<platform::StoreLedger>(),
                                        1.f,
                                        {{"emeralds_purchase1", "$0.99"},
                                         {"emeralds_purchase2", "$4.99"},
                                         {"emeralds_purchase3", "$9.99"},
                                         {"emeralds_purchase4", "$19.99"}},
                                        1};
  platform::SimulatedAdService& ads_ = services_.ads();
  platform::PurchaseLedger& ledger_ = services_.ledger();
  platform::SimulatedStore& store_ = services_.store();
  std::unique_ptr<game::GameHost> host_;
};

}  // namespace testing_support
