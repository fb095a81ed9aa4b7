#pragma once

#include <cstdint>
#include <memory>

#include "engine/AdService.h"
#include "engine/Haptics.h"
#include "engine/PurchaseService.h"
#include "engine/Resources.h"
#include "engine/SaveTransfer.h"
#include "engine/Scene.h"
#include "game/Tuning.h"
#include "game/scene/Workshop.h"

namespace game {

// Starts and runs the game for every front end (client, runner, tests,
// benches), so resources, tuning, services and the scene are put together
// in one place. The front end brings the platform's services (prefs store,
// clock, and whatever engine::Services gains next); the host owns the
// resources, the tuning and the Workshop built on them.
class GameHost {
 public:
  // `platform` must carry a prefs store and a clock, which outlive the host;
  // its resources are the host's own and are set here. Without an advertising
  // or purchasing service the host stands in one that has nothing to offer. Builds the scene
  // without running its start steps.
  explicit GameHost(engine::Services platform, std::uint64_t seed = 1);
  // With the tuning the front end has already read.
  GameHost(engine::Services platform, Tuning tuning, std::uint64_t seed);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // The start of a run: every Awake, then every Start, in scene order.
  void Begin();
  // One frame of `dt` seconds (steps 1 to 5; rendering is the client's).
  // An import the player made in it is taken afterwards: the store is
  // replaced and the game starts again on it (generation() moves on).
  void Frame(float dt);
  // A save's text the player gave the front end (a dropped file, a picked
  // one): checked at once, taken after the next frame.
  void ImportSave(const std::string& text);
  // Moves on with every new scene, so a front end knows to rebuild what it
  // laid over the old one.
  std::uint64_t generation() const { return generation_; }
  // A save-less quit and a new start on the same services and seed: a fresh
  // scene, not begun, with the text slots back at a program start.
  void Restart();

  game::Workshop& workshop() { return *workshop_; }
  engine::Scene& scene() { return workshop_->scene(); }
  const Tuning& tuning() const { return tuning_; }
  engine::Resources& resources() { return *resources_; }

 private:
  void TakeImport(const std::string& text);

  // Declared before the scene: sprites handed to the scene live as long as it.
  std::unique_ptr<engine::Resources> resources_;
  Tuning tuning_;
  engine::NullAdService noAds_;
  engine::NullPurchaseService noStore_;
  engine::NullHaptics noHaptics_;
  engine::NullSaveTransfer noTransfer_;
  engine::Services services_;
  std::uint64_t seed_;
  std::uint64_t generation_ = 0;
  std::unique_ptr<game::Workshop> workshop_;
};

}  // namespace game
