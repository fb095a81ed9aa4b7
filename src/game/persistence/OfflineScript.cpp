/*
 * Keeps progress across runs and pays for the time between them. Load or LoadNull fills the
 * components through the save table, then LoadOfflineProduction compares the stored time stamp
 * with the clock, runs the idle production and leaves the amounts in TempaCPS, TempaKarma and
 * TempAnvilPoints. The offline box shows those three, and AddPayout uses them again when a video
 * or NoAds earns the extra. Ad results arrive in OnAdFinished, which queues them for
 * HandleAdFinished. Wire must come first, since c_ and the table are set there.
 */
#include "game/persistence/OfflineScript.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/DebugLog.h"
#include "engine/LogQuote.h"
#include "engine/NumberText.h"
#include "game/AllComponents.h"
#include "game/core/Amounts.h"
#include "game/core/ArrayToText.h"
#include "game/core/IdleProduction.h"

namespace game {
namespace {

// Adds twice what it is given: money 100 puts 200 on TotalClicks. AP raise the total and the delta
// alike.
void AddPayout(WorkshopComponents& c, double money, double karma, double ap) {
  amounts::Add(c.ButtonClicker->TotalClicks, 2 * money);
  amounts::Add(c.KarmaScript->TotalKarma, 2 * karma);
  amounts::Add(c.AnvilPointsScript->TotalAnvilPoints, 2 * ap);
  amounts::Add(c.AnvilPointsScript->DeltaAnvilPoints, 2 * ap);
}

}  // namespace

void OfflineScript::Wire(WorkshopComponents& components) {
  c_ = &components;
  table_.Wire(components);
}

void OfflineScript::RegisterOperations() {
  Operation("Save", [this] { Save(); });
  Operation("Load", [this] { Load(); });
  Operation("LoadNull", [this] { LoadNull(); });
  Operation("PlayerStats", [this] { PlayerStats(); });
  Operation("StartOfflineBox", [this] { StartOfflineBox(); });
  Operation("StopOfflineBox", [this] { StopOfflineBox(); });
  Operation("StopOfflineBox_X2", [this] { StopOfflineBox_X2(); });
  Operation("ShowButtons", [this] { ShowButtons(); });
  Operation("ShowRewardedVideo", [this] { ShowRewardedVideo(); });
  Operation("ShowRewardedVideo1", [this] { ShowRewardedVideo1(); });
  Operation("ShowRewardedVideo2", [this] { ShowRewardedVideo2(); });
}

OfflineScript::~OfflineScript() {
  // The service would otherwise keep a listener that no longer exists.
  if (ads_) ads_->RemoveListener(*this);
}

void OfflineScript::Start() {
  ads_ = scene().services().ads;
  // Without an ad service ads_ stays null, which each later use checks for.
  if (!ads_) return;
  ads_->AddListener(*this);
  ads_->Initialize(GooglePlay_ID, false);
}

void OfflineScript::Update(float dt) {
  SaveTime += dt;
  if (SaveTime >= kAutosaveSeconds) {
    // Starting again from 0 drops the excess: one frame of 12 s brings one save, not two.
    SaveTime = 0.f;
    Save();
  }
}

void OfflineScript::Save() {
  // Set before the table is written, so that the save itself carries the flag
  // LoadOfflineProduction asks for.
  OfflineProgressCheck = true;
  table_.Save(*scene().services().prefs, *scene().services().clock);
}

void OfflineScript::Load() {
  c_->Achivements->GobletCheck();
  // The table is read before the offline run, which needs the loaded OfflineProgressCheck and the
  // components' loaded state. The player stats follow in a separate, delayed read.
  table_.Load(*scene().services().prefs);
  Invoke("PlayerStats", 0.1f);
  LoadOfflineProduction();
}

void OfflineScript::PlayerStats() {
  table_.LoadPlayerStats(*scene().services().prefs);
}

void OfflineScript::LoadNull() {
  table_.NewGame();
  LoadOfflineProduction();
  // Saving comes last because it sets OfflineProgressCheck, which lets LoadOfflineProduction past
  // its first check.
  Save();
}

void OfflineScript::LoadOfflineProduction() {
  if (!OfflineProgressCheck) return;
  const engine::Services& services = scene().services();
  const std::string stamp = services.prefs->GetString("OfflineTime", "");
  const std::optional<std::int64_t> oldTicks = TextForms::ParseTimeStamp(stamp);
  if (!oldTicks) {
    engine::DebugLog::Warning("offline: OfflineTime = " + engine::Quoted(stamp) +
                              " does not parse; nothing is paid");
    // An absent key only means there is no stamp; a text that is there but cannot be read is kept.
    if (services.prefs->HasKey("OfflineTime")) table_.KeepUnreadable(*services.prefs);
    return;
  }
  const double now = services.clock->NowUtcSeconds();
  // The ticks are subtracted before the conversion to double, so rounding touches only the
  // difference: 90 * kTicksPerSecond ticks give 90 s.
  const double idle = static_cast<double>(TextForms::UtcTicks(now) - *oldTicks) /
                      static_cast<double>(TextForms::kTicksPerSecond);
  // A clock set back must not take money or lengthen the timers.
  idleTime = idle > 0 ? static_cast<float>(idle) : 0.f;

  const IdleRun run =
      RunIdle(*c_->BuyAPScript, *c_->AdToBonus, *c_->ButtonClicker, *c_->KarmaScript, idleTime);
  // AP or karma that the run does not report leave the earlier amount in place, which is why
  // ComeBack zeroes these fields first.
  if (run.exchangeAP) TempAnvilPoints = *run.exchangeAP;
  if (run.pay.karma) TempaKarma = *run.pay.karma;
  TempaCPS = run.pay.money;

  // The idle run is over by now; this only decides whether the box reports it. Exactly 30 s brings
  // no box, 31 s does unless FirstStart is set.
  if (idleTime > kBoxAfterSeconds && !c_->NastrokiaPers->FirstStart) {
    Invoke("StartOfflineBox", 0.01f);
    Invoke("StartOfflineBox", 0.1f);
    if (OfflineTimeText) OfflineTimeText->text = engine::TimeSpanText(idleTime);
  }
}

void OfflineScript::ComeBack() {
  // A start begins with nothing reported; an earlier box's amounts must not
  // be shown or doubled again.
  TempaCPS = 0;
  TempaKarma = 0;
  TempAnvilPoints = 0;
  LoadOfflineProduction();
}

void OfflineScript::SetBoxShown(bool shown) {
  // The box and its text take the place of the clicker and the market, so the two pairs are always
  // switched in opposite directions.
  if (BoxObj) BoxObj->SetActive(shown);
  if (ClickerObj) ClickerObj->SetActive(!shown);
  if (MarketObj) MarketObj->SetActive(!shown);
  if (TextOfObj) TextOfObj->SetActive(shown);
}

void OfflineScript::StartOfflineBox() {
  // Each call moves the slots' unit memory on; thirty settle it.
  for (int i = 0; i < 30; ++i) {
    SetBoxShown(true);
    if (EarnGold) EarnGold->text = fmt::format("+{0} $", ArrayToText::TextInArrays(TempaCPS, 2));
    if (EarnKarma) {
      EarnKarma->text = fmt::format("+{0} Karma", ArrayToText::TextInArrays(TempaKarma, 3));
    }
    if (EarnAP) {
      EarnAP->text = fmt::format("+{0} AP", ArrayToText::TextInArrays(TempAnvilPoints, 4));
    }
  }
}

void OfflineScript::StopOfflineBox() {
  SetBoxShown(false);
}

void OfflineScript::StopOfflineBox_X2() {
  if (NoAds) {
    // Two calls of twice the amount: with TempaCPS at 100 this adds 400, and no video is shown.
    for (int i = 0; i < 2; ++i) AddPayout(*c_, TempaCPS, TempaKarma, TempAnvilPoints);
    return;
  }
  // No readiness check: the status line tells the player how it went.
  if (ads_) ads_->Show(myPlacementId);
  // Both buttons stay off until ShowButtons runs, so a second press cannot ask for another video
  // meanwhile.
  if (X1) X1->interactable = false;
  if (X2) X2->interactable = false;
  if (TheoryError) TheoryError->text = "Please Wait...";
  // Resetting this after Show loses no answer, because results are queued and HandleAdFinished
  // cannot run in between.
  boxAnswered_ = false;
  Invoke("ShowButtons", 2.f);
}

void OfflineScript::ShowButtons() {
  if (X1) X1->interactable = true;
  if (X2) X2->interactable = true;
  // Only a video that never answered is an error.
  if (TheoryError && !boxAnswered_) TheoryError->text = "ERROR. Please try again...";
}

}  // namespace game

namespace game {

void OfflineScript::ShowIfReady(const std::string& placement) {
  // A placement that is not ready is passed over without a message.
  if (ads_ && ads_->IsReady(placement)) ads_->Show(placement);
}

void OfflineScript::ShowRewardedVideo() {
  ShowIfReady(myPlacementId);
}

void OfflineScript::ShowRewardedVideo1() {
  // NoAds gives at once what HandleAdFinished gives for this placement after the video.
  if (NoAds) {
    c_->AdToBonus->Grant();
    return;
  }
  ShowIfReady("rewardedVideo1");
}

void OfflineScript::ShowRewardedVideo2() {
  if (NoAds) {
    c_->BuyAPScript->Min30Shit();
    return;
  }
  ShowIfReady("rewardedVideo2");
}

void OfflineScript::OnAdReady(const std::string&) {}
void OfflineScript::OnAdStarted(const std::string&) {}
void OfflineScript::OnAdError(const std::string&) {}

// The lambda holds its own copy of the placement, as it runs after this call has returned.
void OfflineScript::OnAdFinished(const std::string& placement, engine::AdResult result) {
  // The rewards change what the frame steps change: only on the main thread.
  scene().QueueCallback([this, placement, result] { HandleAdFinished(placement, result); });
}

void OfflineScript::HandleAdFinished(const std::string& placement, engine::AdResult result) {
  // A skip pays nothing for any placement, but it counts as an answer, so ShowButtons leaves the
  // text alone.
  if (result == engine::AdResult::Skipped) {
    if (TheoryError) TheoryError->text = "Skip";
    boxAnswered_ = true;
    return;
  }
  // Other outcomes leave boxAnswered_ as it is, so after an unanswered x2 press ShowButtons
  // reports the error.
  if (result != engine::AdResult::Finished) return;
  // Has to equal myPlacementId, or a finished x2 video would not be recognised here.
  if (placement == "rewardedVideo") {
    engine::DebugLog::Info("Nice.Thanks");
    AddPayout(*c_, TempaCPS, TempaKarma, TempAnvilPoints);
    if (TheoryError) TheoryError->text = kCollectedText;
    boxAnswered_ = true;
    // The flag is cleared first, so the extra video follows only once each time it is set. When
    // that video finishes, the last branch pays the same amounts again.
    if (NotWatchVideoAd) {
      NotWatchVideoAd = false;
      if (ads_) ads_->Show("video");
      SetBoxShown(false);
    }
  } else if (placement == "rewardedVideo1") {
    engine::DebugLog::Info("Nice.TwiceTheSparksForFourHours");
    c_->AdToBonus->Grant();
  } else if (placement == "rewardedVideo2") {
    engine::DebugLog::Info("Nice.ThanksYou<3");
    c_->BuyAPScript->Min30Shit();
  } else if (placement == "video") {
    engine::DebugLog::Info("Nice.ImSorry U should skip it");
    AddPayout(*c_, TempaCPS, TempaKarma, TempAnvilPoints);
  }
}

}  // namespace game
