/*
 * Puts a video card and a purchase dialog into the scene, both hidden, and shows each one while
 * its service has something open. The constructor builds the objects and keeps pointers to the
 * parts that change; Update then reads ads_ and store_ and writes texts, progress and visibility.
 * Buttons and Back only report to the services, and the next Update hides whatever they closed.
 * The registered operations capture this object, so it must stay in place for as long as the scene
 * can run them.
 */
#include "platform/ServiceOverlays.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "game/scene/SceneBuilder.h"

namespace platform {
namespace {

namespace build = game::build;
namespace palette = game::build::palette;
using Answer = SimulatedStore::Answer;

constexpr engine::Color kBlack{0.02f, 0.02f, 0.03f, 0.96f};
constexpr engine::Color kScreen{0.12f, 0.24f, 0.33f, 1.f};
constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kHint{0.85f, 0.78f, 0.68f, 1.f};

// What the card calls the video of `placement`, for the player.
std::string TitleOf(const std::string& placement) {
  // Names must match exactly; an unlisted placement gets the general title.
  static const std::map<std::string, std::string> kTitles = {
      {"rewardedVideo", "x2 offline earnings video"},
      {"rewardedVideo1", "x2 income video"},
      {"rewardedVideo2", "exchange speed-up video"},
      {"video", "bonus video"},
  };
  const auto title = kTitles.find(placement);
  return title != kTitles.end() ? title->second : "rewarded video";
}

}  // namespace

// The length is at least one second because Update divides by it. The skip time is held within the
// tuned length, so a skip after 40 seconds in a 15 second video becomes 15 and the close button
// still appears.
ServiceOverlays::ServiceOverlays(engine::Scene& scene, SimulatedAdService& ads,
                                 SimulatedStore& store, const game::Tuning& tuning)
    : ads_(ads),
      store_(store),
      videoSeconds_(std::max(tuning.AdVideoSeconds, 1.f)),
      skipAfter_(std::clamp(tuning.AdSkipAfterSeconds, 0.f, tuning.AdVideoSeconds)),
      titles_(tuning.StoreTitles) {
  BuildVideo(scene);
  BuildDialog(scene);
  // Must come after BuildDialog, since the card is looked up by name. The button's operation is
  // registered there whether or not the button exists.
  if (tuning.StoreFailButton) {
    build::ButtonObject(scene, "StoreDialog.Fail", scene.Find("StoreDialog.Card"),
                        {0.f, -250.f, 200.f, 60.f}, "FAIL", "StoreDialog.Fail", palette::kMuted,
                        24.f);
  }
}

void ServiceOverlays::BuildVideo(engine::Scene& s) {
  engine::GameObject& canvas = build::Canvas(s, "AdVideo", 95);
  // A tap beside the card lands on the backdrop.
  engine::GameObject& backdrop =
      build::Panel(s, "AdVideo.Backdrop", &canvas, build::kFullCanvas, kBlack);
  // The name ties a press on the backdrop to the operation registered at the end of this method.
  backdrop.AddCollider().onPressOperations = {"AdVideo.TapBeside"};
  build::Text(s, "AdVideo.Sponsor", &canvas, {0.f, 560.f, 600.f, 40.f}, "SPONSORED VIDEO", 28.f,
              kHint, engine::TextAlign::Center, true);
  engine::GameObject& card =
      build::Panel(s, "AdVideo.Card", &canvas, {0.f, 60.f, 620.f, 760.f}, kScreen);
  glow_ = &build::Panel(s, "AdVideo.Glow", &card, {0.f, 120.f, 360.f, 360.f},
                        {1.f, 0.72f, 0.3f, 0.25f});
  // Half of the panel's 360 pixels, which makes the square a circle.
  glow_->image()->cornerRadius = 180.f;
  art_ = &build::Panel(s, "AdVideo.Art", &card, {0.f, 120.f, 240.f, 240.f}, kWhite, "UI/tv.svg");
  build::Text(s, "AdVideo.Headline", &card, {0.f, -110.f, 560.f, 56.f}, "THE FORGE NEVER SLEEPS",
              36.f, palette::kGold, engine::TextAlign::Center, true);
  build::Text(s, "AdVideo.Tagline", &card, {0.f, -165.f, 560.f, 34.f},
              "Hammers, anvils and sparks: all day, every day.", 22.f, palette::kText);
  title_ =
      build::Text(s, "AdVideo.Title", &card, {0.f, -342.f, 560.f, 30.f}, "", 22.f, kHint).label();
  // Track and progress bar share one box: the bar is made second, so it covers the track from one
  // side as fillAmount grows.
  build::Panel(s, "AdVideo.Track", &card, {0.f, -260.f, 520.f, 22.f}, palette::kDark);
  engine::GameObject& bar =
      build::Panel(s, "AdVideo.Progress", &card, {0.f, -260.f, 520.f, 22.f}, palette::kGold);
  progress_ = bar.image();
  progress_->fillMethod = engine::FillMethod::Horizontal;
  countdown_ = build::Text(s, "AdVideo.Countdown", &card, {0.f, -300.f, 560.f, 34.f}, "", 26.f,
                           palette::kText)
                   .label();
  close_ = &build::ButtonObject(s, "AdVideo.Close", &canvas, {0.f, -440.f, 280.f, 84.f}, "SKIP",
                                "AdVideo.Close", palette::kButton, 32.f);
  // Relies on the button's caption being its first child; Update rewrites it from SKIP to CLOSE.
  closeCaption_ = close_->children().front()->label();
  s.RegisterOperation("AdVideo.Close", [this] { CloseVideo(); });
  s.RegisterOperation("AdVideo.TapBeside", [this] { TapBesideVideo(); });
  video_ = &canvas;
  video_->SetActive(false);
}

// Pack and price start empty and are filled in by Update from the open request. The backdrop has
// no operation here, so a tap beside this card gives no answer, unlike the video's.
void ServiceOverlays::BuildDialog(engine::Scene& s) {
  engine::GameObject& canvas = build::Canvas(s, "StoreDialog", 96);
  build::Panel(s, "StoreDialog.Backdrop", &canvas, build::kFullCanvas, palette::kDark);
  engine::GameObject& card =
      build::Panel(s, "StoreDialog.Card", &canvas, {0.f, 0.f, 560.f, 620.f}, palette::kPanel);
  build::Text(s, "StoreDialog.Title", &card, {0.f, 250.f, 500.f, 48.f}, "CONFIRM PURCHASE", 36.f,
              palette::kGold, engine::TextAlign::Center, true);
  build::Panel(s, "StoreDialog.Icon", &card, {0.f, 130.f, 140.f, 140.f}, kWhite,
               "UI/emerald_pack.svg");
  pack_ = build::Text(s, "StoreDialog.Pack", &card, {0.f, 20.f, 500.f, 56.f}, "", 44.f,
                      palette::kEmerald, engine::TextAlign::Center, true)
              .label();
  price_ = build::Text(s, "StoreDialog.Price", &card, {0.f, -40.f, 500.f, 44.f}, "", 36.f,
                       palette::kText, engine::TextAlign::Center, true)
               .label();
  build::Text(s, "StoreDialog.Note", &card, {0.f, -90.f, 500.f, 26.f},
              "Simulated store: no money is charged.", 18.f, kHint);
  build::ButtonObject(s, "StoreDialog.Buy", &card, {120.f, -170.f, 200.f, 76.f}, "BUY",
                      "StoreDialog.Buy", palette::kEmerald, 30.f);
  build::ButtonObject(s, "StoreDialog.Cancel", &card, {-120.f, -170.f, 200.f, 76.f}, "CANCEL",
                      "StoreDialog.Cancel", palette::kButtonAlt, 30.f);
  s.RegisterOperation("StoreDialog.Buy", [this] { store_.AnswerRequest(Answer::Buy); });
  s.RegisterOperation("StoreDialog.Cancel", [this] { store_.AnswerRequest(Answer::Cancel); });
  s.RegisterOperation("StoreDialog.Fail", [this] { store_.AnswerRequest(Answer::Fail); });
  dialog_ = &canvas;
  dialog_->SetActive(false);
}

void ServiceOverlays::CloseVideo() {
  // Closed before the end is a skip; the service knows a video watched through.
  ads_.EndShow(engine::AdResult::Skipped);
}

// Update reports the end through ads_.Watched(); from then on a tap here leaves the card as its
// button does.
void ServiceOverlays::TapBesideVideo() {
  // Before the end a stray tap must not throw the video away.
  if (ads_.watched()) CloseVideo();
}

bool ServiceOverlays::Back() {
  // The store's question is answered first, so with both open one key press cancels the purchase
  // and leaves the video running.
  if (store_.request()) {
    store_.AnswerRequest(Answer::Cancel);
    return true;
  }
  if (!ads_.showing()) return false;
  // Too early a key is swallowed: with a skip time of 5 seconds, a press at 3 closes nothing but
  // still returns true, so the game doesn't act on it.
  if (elapsed_ >= skipAfter_) CloseVideo();
  return true;
}

// Asks the services rather than videoOn_, so it holds as soon as one opens, before Update has
// shown the card.
bool ServiceOverlays::Open() const {
  return ads_.showing().has_value() || store_.request().has_value();
}

void ServiceOverlays::Update(float dt) {
  const bool showing = ads_.showing().has_value();
  // Restarts the clock only when a video appears after an Update without one; otherwise the next
  // video would begin with the last one's time.
  if (showing && !videoOn_) elapsed_ = 0.f;
  videoOn_ = showing;
  video_->SetActive(showing);
  if (showing) {
    elapsed_ += dt;
    // Only the progress stops at the end; elapsed_ runs on, so the picture keeps moving until the
    // card is left.
    const float t = std::min(elapsed_, videoSeconds_);
    progress_->fillAmount = t / videoSeconds_;
    const float beat = std::sin(elapsed_ * 5.f);
    // Swings around the 120 it was built at, between 106 and 134. Setting the position outright,
    // not adding to it, keeps it from drifting.
    art_->transform.position.y = 120.f + 14.f * beat;
    art_->transform.rotation = 6.f * std::sin(elapsed_ * 2.5f);
    glow_->transform.scale = {1.f + 0.08f * beat, 1.f + 0.08f * beat};
    // Rounded up, so 10.8 seconds left reads 11, and zero comes only once the full length has
    // played.
    const int left = static_cast<int>(std::ceil(videoSeconds_ - t));
    countdown_->text = left > 0 ? fmt::format("Reward in {0} s", left) : "Reward earned!";
    // Repeats on each Update until the card is left. The show has to stay open through this call,
    // as the title below reads its placement.
    if (left <= 0) ads_.Watched();
    title_->text = TitleOf(*ads_.showing());
    // The same limit as in Back, so key and button become usable together.
    close_->SetActive(elapsed_ >= skipAfter_);
    closeCaption_->text = left > 0 ? "SKIP" : "CLOSE";
  }
  const auto& request = store_.request();
  dialog_->SetActive(request.has_value());
  if (request) {
    // A pack without a tuned title shows its definition id.
    const auto title = titles_.find(request->definitionId);
    pack_->text = title != titles_.end() ? title->second : request->definitionId;
    price_->text = store_.Price(request->definitionId);
  }
}

}  // namespace platform
