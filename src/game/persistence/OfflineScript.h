#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/AdService.h"
#include "game/core/GameComponent.h"
#include "game/persistence/SaveKeys.h"

namespace game {

struct WorkshopComponents;

// The save component: the only part of the game that touches the prefs store.
// Every 5 s it writes the state of every other component, at start it reads
// it back, a new game resets everything and saves. It also pays out what was
// produced while the game was closed, through the offline box. The values it
// writes are not kept in copies of their own: nothing would read them.
// It is the game's one contact with the advertising service; the service's
// callbacks are handed to the main thread and handled in the next frame.
class OfflineScript : public engine::Component, public engine::AdListener {
  TF_COMPONENT(OfflineScript)
 public:
  // Every component, fixed when the scene is built; the save table is built on it.
  void Wire(WorkshopComponents& components);

  engine::Button* X1 = nullptr;  // collect
  engine::Button* X2 = nullptr;  // collect with the x2 reward
  engine::Label* OfflineTimeText = nullptr;
  engine::Label* EarnGold = nullptr;
  engine::Label* EarnKarma = nullptr;
  engine::Label* EarnAP = nullptr;
  engine::Label* TheoryError = nullptr;  // the box's status line
  engine::GameObject* BoxObj = nullptr;
  engine::GameObject* TextOfObj = nullptr;
  engine::GameObject* ClickerObj = nullptr;  // hidden while the box is shown
  engine::GameObject* MarketObj = nullptr;
  std::string GooglePlay_ID;  // a setting
  std::string myPlacementId = "rewardedVideo";
  double TempaCPS = 0;                // money paid by the last offline computation
  double TempaKarma = 0;              // karma paid by it
  double TempAnvilPoints = 0;         // AP of an exchange that finished while away (shown only)
  float idleTime = 0.f;               // seconds the game was closed
  float SaveTime = 0.f;               // seconds since the last autosave
  bool OfflineProgressCheck = false;  // a complete save with a time stamp exists
  bool NotWatchVideoAd = false;
  bool NoAds = false;  // saved as "noads"

  // What the game keeps beyond the save's keys (the statistics), written by
  // every save after the keys, in the same commit.
  std::vector<std::function<void(engine::PrefsStore&)>> AlsoSaved;

  // The prefs entry of the paid purchase transactions (not a save key: a new
  // game keeps it).
  static constexpr const char* kGrantedKey = "PurchasesGranted";
  static constexpr float kAutosaveSeconds = 5.f;
  static constexpr float kBoxAfterSeconds = 30.f;
  // The offline box's status line once the x2 video has paid.
  static constexpr const char* kCollectedText = "x2 collected!";

  ~OfflineScript() override;
  void Start() override;
  void Update(float dt) override;

  void Save();
  void Load();
  void LoadNull();
  void PlayerStats();
  void LoadOfflineProduction();
  void StartOfflineBox();
  void StopOfflineBox();
  void StopOfflineBox_X2();
  void ShowButtons();
  void ShowRewardedVideo();
  void ShowRewardedVideo1();
  void ShowRewardedVideo2();

  void OnAdReady(const std::string& placement) override;
  void OnAdStarted(const std::string& placement) override;
  void OnAdError(const std::string& message) override;
  void OnAdFinished(const std::string& placement, engine::AdResult result) override;

  const std::vector<SaveKey>& keys() const { return keys_; }

 protected:
  void RegisterOperations() override;

 private:
  // False when the store holds a text for the row that does not read back.
  bool ReadRow(const SaveKey& row);
  // Keeps the whole save as it stands aside, the unreadable texts raw, before
  // a save replaces them: repaired, the file imports as an export does.
  void KeepUnreadable();
  void SetBoxShown(bool shown);
  void HandleAdFinished(const std::string& placement, engine::AdResult result);
  void ShowIfReady(const std::string& placement);

  WorkshopComponents* c_ = nullptr;
  engine::AdService* ads_ = nullptr;  // kept: the scene is gone when this goes
  std::vector<SaveKey> keys_;
  // The status line holds the answer to the last x2 press (the reward or a
  // skip), which the buttons' return must not overwrite.
  bool boxAnswered_ = false;
};

}  // namespace game
