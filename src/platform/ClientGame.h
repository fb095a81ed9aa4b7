#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "game/host/GameHost.h"
#include "platform/SceneLayout.h"
#include "platform/ServiceOverlays.h"
#include "platform/TapPops.h"
#include "platform/services/PurchaseLedger.h"
#include "platform/services/SimulatedAdService.h"
#include "platform/services/SimulatedStore.h"

namespace platform {

// The game as the desktop and the browser clients run it (no SDL here): the
// host on the client's store and clock, the simulated video and purchase
// services with their overlays, and the money pops of the taps.
class ClientGame {
 public:
  // `ledger`: where the simulated store keeps its transactions (the front
  // end's own). `haptics` and `transfer`: the front end's motor and way of
  // handing the save out, where it has them.
  ClientGame(engine::PrefsStore& prefs, engine::DeviceClock& clock,
             std::unique_ptr<PurchaseLedger> ledger, std::uint64_t seed,
             engine::Haptics* haptics = nullptr, engine::SaveTransfer* transfer = nullptr);
  ~ClientGame();
  ClientGame(const ClientGame&) = delete;
  ClientGame& operator=(const ClientGame&) = delete;

  void Begin() { host_->Begin(); }
  // The game's frame, then the overlays and the pops. True when the game
  // started again on an imported save: what the front end laid over the old
  // scene is gone.
  bool Frame(float dt);
  // A clean quit or a trip to the background keeps everything, the reward
  // of a video watched to its end whose card is still open too.
  void Save();
  // A pointer press at (x, y) reached `hit`: one on the anvil shows what it
  // earns there. True when it struck the anvil with the effects' sound on
  // (a phone may answer with a short buzz).
  bool Pressed(const engine::Hit& hit, float x, float y);
  // A key strikes the anvil, if it can be struck and no video or store
  // question covers it, its money shown where it is drawn.
  void StrikeAnvil(const std::vector<DrawItem>& items);
  // Escape: the shown video's, else the game's way back.
  void Back();

  game::GameHost& host() { return *host_; }
  game::Workshop& workshop() { return host_->workshop(); }
  engine::Scene& scene() { return host_->workshop().scene(); }
  SimulatedAdService& ads() { return *ads_; }
  SimulatedStore& store() { return *store_; }

 private:
  void PopMoney(float x, float y);
  void BuildOverlays();

  engine::PrefsStore& prefs_;
  // The simulated services outlive the scene that listens to them.
  std::unique_ptr<SimulatedAdService> ads_;
  std::unique_ptr<PurchaseLedger> ledger_;
  std::unique_ptr<SimulatedStore> store_;
  std::unique_ptr<game::GameHost> host_;
  std::unique_ptr<ServiceOverlays> overlays_;
  std::unique_ptr<TapPops> pops_;
  game::Tuning tuning_;
};

}  // namespace platform
