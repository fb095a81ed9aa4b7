#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/AdService.h"
#include "game/core/GameComponent.h"

namespace engine {
class PrefsStore;
}

namespace game {

class AnvilPointsScript;
class ButtonClicker;
class KarmaScript;
class LevelsSwordGenerator;
class OfflineScript;

// The record of the player's run, kept in store entries of its own
// ("stats.*"), never among the save's keys: a new game keeps it and only
// "reset statistics" clears it. It is written by every save, in the same
// commit, so after a crash it agrees with the save it sits beside.
//
// It counts where the game already does the thing: gains as they are paid
// (amounts::Add), taps and handed-in orders from the counters that grow with
// them, videos from the advertising service's callbacks, the paid absence
// from the offline computation.
class Statistics : public engine::Component, public engine::AdListener {
  TF_COMPONENT(Statistics)
 public:
  static constexpr const char* kPrefix = "stats.";

  double TimePlayed = 0;  // seconds of frames
  double Taps = 0;
  double MoneyEarned = 0;
  double APEarned = 0;
  double KarmaWon = 0;
  double OrdersHandedIn = 0;
  double BestRating = 0;
  double VideosWatched = 0;
  double TimeAwayPaid = 0;  // seconds
  double FirstStart = 0;    // Unix seconds (UTC) of the first start counted

  game::ButtonClicker* ButtonClicker = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  game::LevelsSwordGenerator* LevelsSwordGenerator = nullptr;
  game::OfflineScript* OfflineScript = nullptr;

  // The page.
  engine::Canvas* Page = nullptr;
  engine::GameObject* ResetDialog = nullptr;
  std::vector<engine::Label*> Values;  // one per row of Rows()

  struct Row {
    const char* key;      // below kPrefix
    const char* caption;  // on the page
    double Statistics::*field;
  };
  static const std::vector<Row>& Rows();

  ~Statistics() override;
  void Start() override;
  void Update(float dt) override;

  // Catches up with the counters, then writes every entry (the save calls it).
  void Write(engine::PrefsStore& store);
  void Reset();
  void Open();
  bool Close();  // true when it closed something, for the way back
  // The text of row `row` as the page shows it.
  std::string Shown(std::size_t row) const;
  std::vector<std::string> Entries() const;

  void OnAdReady(const std::string&) override {}
  void OnAdStarted(const std::string&) override {}
  void OnAdError(const std::string&) override {}
  void OnAdFinished(const std::string& placement, engine::AdResult result) override;

 protected:
  void RegisterOperations() override;

 private:
  void Read(const engine::PrefsStore& store);
  // Taps and hand-ins since the last look; the counters only ever grow by
  // them (a new game sets them back to 0, which counts nothing).
  void Catch();
  void Refresh();

  engine::AdService* ads_ = nullptr;  // kept: the scene is gone when this goes
  double taps_ = 0;
  int rating_ = 0;
};

}  // namespace game
