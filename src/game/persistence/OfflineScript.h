#pragma once

#include <string>
#include <vector>

#include "engine/AdService.h"
#include "game/core/GameComponent.h"
#include "game/persistence/SaveTable.h"

namespace game {

struct WorkshopComponents;

// The save component: every 5 s it saves the state of every other component
// through the save table, at start it reads it back, a new game resets
// everything and saves. It also pays out what was produced while the game was
// closed, through the offline box. The values it writes are not kept in
// copies of their own: nothing would read them.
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
  // Back from a stop in which no frame ran (a hidden page): the time since
  // the last save is paid as time away, box and all, as a start pays it.
  void ComeBack();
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

  const std::vector<SaveKey>& keys() const { return table_.keys(); }
  SaveTable& table() { return table_; }

 protected:
  void RegisterOperations() override;

 private:
  void SetBoxShown(bool shown);
  void HandleAdFinished(const std::string& placement, engine::AdResult result);
  void ShowIfReady(const std::string& placement);

  WorkshopComponents* c_ = nullptr;
  engine::AdService* ads_ = nullptr;  // kept: the scene is gone when this goes
  SaveTable table_;
  // The status line holds the answer to the last x2 press (the reward or a
  // skip), which the buttons' return must not overwrite.
  bool boxAnswered_ = false;
};

}  // namespace game
