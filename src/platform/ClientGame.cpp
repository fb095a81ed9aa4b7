#include "platform/ClientGame.h"

#include "game/AllComponents.h"
#include "game/Tuning.h"
#include "game/core/ArrayToText.h"
#include "game/ui/AnvilLook.h"

namespace platform {
namespace {

// The big-number slot of the tap pops' money.
constexpr int kTapPopSlot = 316;
constexpr const char* kAnvil = "Anvil";
constexpr const char* kBackOperation = "UI.Back";

}  // namespace

ClientGame::ClientGame(engine::PrefsStore& prefs, engine::DeviceClock& clock,
                       std::unique_ptr<PurchaseLedger> ledger, std::uint64_t seed,
                       engine::Haptics* haptics, engine::SaveTransfer* transfer)
    : prefs_(prefs),
      ledger_(std::move(ledger)),
      tuning_(game::Tuning::Load(game::Tuning::DefaultAssetsDir() / "settings.toml")) {
  ads_ = std::make_unique<SimulatedAdService>(tuning_.AdFillRate, seed);
  store_ = std::make_unique<SimulatedStore>(*ledger_, tuning_.Prices);
  host_ = std::make_unique<game::GameHost>(engine::Services{.prefs = &prefs,
                                                            .clock = &clock,
                                                            .ads = ads_.get(),
                                                            .store = store_.get(),
                                                            .haptics = haptics,
                                                            .transfer = transfer},
                                           tuning_, seed);
  BuildOverlays();
}

void ClientGame::BuildOverlays() {
  pops_.reset();
  overlays_.reset();
  overlays_ = std::make_unique<ServiceOverlays>(scene(), *ads_, *store_, tuning_);
  pops_ = std::make_unique<TapPops>(scene());
}

ClientGame::~ClientGame() {
  pops_.reset();
  overlays_.reset();
  host_.reset();
}

bool ClientGame::Frame(float dt) {
  const auto generation = host_->generation();
  host_->Frame(dt);  // its last step commits the prefs store once
  if (host_->generation() != generation) {
    BuildOverlays();
    return true;
  }
  overlays_->Update(dt);
  pops_->Update(dt);
  return false;
}

void ClientGame::Save() {
  if (ads_->watched()) {
    ads_->EndShow(engine::AdResult::Finished);
    scene().DeliverCallbacks();  // the reward, before the save
  }
  workshop().components().OfflineScript->Save();
  prefs_.Commit();
}

bool ClientGame::Pressed(const engine::Hit& hit, float x, float y) {
  if (hit.kind != engine::Hit::Kind::Press || hit.object->name() != kAnvil) return false;
  PopMoney(x, y);
  const auto* look = hit.object->GetComponent<game::AnvilLook>();
  return !(look && look->effects && look->effects->mute);
}

void ClientGame::StrikeAnvil(const std::vector<DrawItem>& items) {
  if (overlays_->Open()) return;  // the anvil is under the video or the store's question
  engine::GameObject* anvil = scene().Find(kAnvil);
  if (!anvil || !engine::Scene::Pressable(*anvil)) return;
  scene().QueuePress(*anvil);
  scene().QueueRelease(*anvil);
  if (const DrawItem* item = FindItem(items, anvil)) PopMoney(item->x, item->y);
}

void ClientGame::Back() {
  if (overlays_->Back()) return;
  if (scene().HasOperation(kBackOperation)) scene().Call(kBackOperation);
}

void ClientGame::PopMoney(float x, float y) {
  const game::ButtonClicker& clicker = *workshop().components().ButtonClicker;
  pops_->Spawn(x, y,
               "+" + game::ArrayToText::TextInArrays(clicker.PlusTotalClicks * clicker.BadMoney,
                                                     kTapPopSlot));
}

}  // namespace platform
