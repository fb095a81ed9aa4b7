#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "engine/Resources.h"
#include "game/AllComponents.h"
#include "game/scene/Workshop.h"

namespace testing_support {

// The real Workshop scene, headless: in-memory prefs, a manual clock, seeded
// random numbers and frames stepped by hand.
class WorkshopFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scene (and runs the start steps unless `begin` is false).
  void Build(std::uint64_t seed = 1, bool begin = true);

  game::WorkshopComponents& c() { return workshop_->components(); }
  engine::Scene& scene() { return workshop_->scene(); }
  engine::GameObject& Obj(const std::string& name) { return workshop_->object(name); }

  void Step(float dt = 1.f / 60.f, int frames = 1);
  void Press(const std::string& name = "Anvil");
  void Click(const std::string& name);
  std::string Text(const std::string& name);
  bool Interactable(const std::string& name);

  game::Settings settings_;
  engine::MemoryPrefsStore prefs_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::Resources> resources_;
  std::unique_ptr<game::Workshop> workshop_;
};

}  // namespace testing_support
