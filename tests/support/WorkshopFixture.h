#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "game/AllComponents.h"
#include "game/host/GameHost.h"

namespace testing_support {

// The real Workshop scene, headless: in-memory prefs, a manual clock, seeded
// random numbers and frames stepped by hand.
class WorkshopFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scene afresh on the same prefs store and clock (and runs the
  // start steps unless `begin` is false).
  void Build(std::uint64_t seed = 1, bool begin = true);

  game::WorkshopComponents& c() { return host_->workshop().components(); }
  engine::Scene& scene() { return host_->scene(); }
  engine::GameObject& Obj(const std::string& name) { return host_->workshop().object(name); }
  const game::Settings& settings() const { return host_->settings(); }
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

  engine::MemoryPrefsStore prefs_;
  engine::ManualClock clock_;
  std::unique_ptr<game::GameHost> host_;
};

}  // namespace testing_support
