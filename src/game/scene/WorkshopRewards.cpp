// Rewards on the main screen: the achievement banner that drops in over
// whatever is open, the trophy shelf and the trophy panel it opens.
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

// The banner rests above the canvas and drops to just under the header.
constexpr float kBannerHiddenY = 800.f;
constexpr float kBannerShownY = 420.f;
// The column formula in BuildTrophies subtracts 1 to centre the grid, which holds only for three
// columns: 3 x 224 makes a block 672 wide around x = 0.
constexpr int kTrophyColumns = 3;
constexpr float kCellWidth = 224.f;
// A cell holds the goblet, a title of up to two lines and the reward line.
constexpr float kCellHeight = 180.f;
constexpr float kFirstCellY = 458.f;
constexpr engine::Color kLocked{1.f, 1.f, 1.f, 0.12f};

// "Achivement1" drops the banner in with a small bounce; "Achivement2" lifts
// it away.
engine::AnimationClip BannerIn() {
  engine::AnimationClip clip;
  clip.name = "Achivement1";
  clip.duration = 0.5f;
  // The bounce is an overshoot: the banner falls past its rest to 396 at 0.32 s, then rises to 420
  // by 0.5 s.
  clip.tracks.push_back(
      {engine::AnimProperty::PositionY,
       {{0.f, kBannerHiddenY}, {0.32f, kBannerShownY - 24.f}, {0.5f, kBannerShownY}}});
  clip.tracks.push_back({engine::AnimProperty::Alpha, {{0.f, 0.f}, {0.2f, 1.f}}});
  return clip;
}

// Starts at the position and alpha where BannerIn ends, so the banner doesn't jump between the
// clips, and ends in the hidden state it was built in.
engine::AnimationClip BannerOut() {
  engine::AnimationClip clip;
  clip.name = "Achivement2";
  clip.duration = 0.4f;
  clip.tracks.push_back(
      {engine::AnimProperty::PositionY, {{0.f, kBannerShownY}, {0.4f, kBannerHiddenY}}});
  // Stays opaque for the first 0.3 s of the lift and fades only in the last 0.1 s.
  clip.tracks.push_back({engine::AnimProperty::Alpha, {{0.f, 1.f}, {0.3f, 1.f}, {0.4f, 0.f}}});
  return clip;
}

// One line for the panel: the banner's title without its line break.
std::string OneLine(std::string text) {
  // Each pass swaps a space and newline for one space, so the text shrinks and the loop ends:
  // "Iron \nwill" becomes "Iron will". A newline with no space before it is kept.
  for (std::string::size_type at; (at = text.find(" \n")) != std::string::npos;)
    text.replace(at, 2, " ");
  return text;
}

}  // namespace

// The components in c_ must exist before this runs, since the builders below dereference them.
// Call it once per scene: BuildTrophies appends to the goblet list without clearing it.
void Workshop::BuildRewards(const ScreenObjects& screen) {
  Achivements& a = *c_.Achivements;
  a.OfflineScript = c_.OfflineScript;
  a.Ham1 = c_.Ham1;
  a.BASE = c_.BASE;
  a.HEEL = c_.HEEL;
  a.HORN = c_.HORN;
  a.WAIST = c_.WAIST;
  a.KarmaScript = c_.KarmaScript;
  a.ButtonClicker = c_.ButtonClicker;
  a.AdToBonus = c_.AdToBonus;
  a.LevelsSwordGenerator = c_.LevelsSwordGenerator;
  a.DonatScript = c_.DonatScript;
  a.Banners = c_.BannerQueue;
  BuildStandingBanner(screen);
  BuildAchievementBanner(screen);
  BuildTrophies(screen);
}

// A thin strip at the top, over everything, while its cause lasts.
void Workshop::BuildStandingBanner(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  BannerQueue& q = *c_.BannerQueue;
  // Order 95 puts the strip over the achievement canvas at 90. They don't overlap at rest either:
  // the strip's lower edge is at 606, the dropped banner's top at 518.
  engine::GameObject& canvas = build::CameraCanvas(s, "StandingBannerCanvas", 95, *screen.camera);
  engine::GameObject& strip = build::Panel(s, "BannerQueue.StandingStrip", &canvas,
                                           {0.f, 623.f, 704.f, 34.f}, {0.55f, 0.1f, 0.08f, 0.92f});
  strip.image()->raycastTarget = false;
  q.StandingStrip = &strip;
  // The queue gets the label for the wording and the strip object for showing and hiding, so the
  // text goes with its background.
  q.StandingText = build::Text(s, "BannerQueue.StandingText", &strip, {0.f, 0.f, 680.f, 30.f}, "",
                               build::kSmallText)
                       .label();
  strip.SetActive(false);
}

void Workshop::BuildAchievementBanner(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  Achivements& a = *c_.Achivements;
  // Over whatever screen the camera shows.
  engine::GameObject& canvas = build::CameraCanvas(s, "AchievementCanvas", 90, *screen.camera);
  // The gold panel serves as the frame: the face is 14 smaller each way, which leaves a 7 wide
  // border on every side.
  engine::GameObject& banner = build::Panel(s, "AchievementBanner", &canvas,
                                            {0.f, kBannerHiddenY, 620.f, 196.f}, palette::kGold);
  banner.alpha = 0.f;
  build::Panel(s, "AchievementBanner.Face", &banner, {0.f, 0.f, 606.f, 182.f},
               {0.16f, 0.11f, 0.08f, 0.97f});
  build::Panel(s, "AchievementBanner.Trophy", &banner, {-228.f, 0.f, 120.f, 136.f},
               {1.f, 1.f, 1.f, 1.f}, "Trophies/17_final.svg");
  build::Text(s, "AchievementBanner.Caption", &banner, {60.f, 66.f, 420.f, 30.f},
              "ACHIEVEMENT UNLOCKED", build::kSmallText, palette::kHint, engine::TextAlign::Center,
              true);
  build::Text(s, TF_FIELD(a, TaskText), &banner, Rect{60.f, 6.f, 440.f, 90.f}, "", 34.f,
              palette::kGold, engine::TextAlign::Center, true);
  build::Text(s, TF_FIELD(a, ResultText), &banner, Rect{60.f, -62.f, 440.f, 40.f}, "", 30.f,
              palette::kEmerald, engine::TextAlign::Center, true);
  // Taps go through to whatever screen lies below.
  for (engine::GameObject* o : {&banner, banner.children()[0], banner.children()[1]}) {
    // The indices follow creation order, face first and trophy second. A panel inserted before
    // them would shift these and could leave one catching taps.
    o->image()->raycastTarget = false;
  }
  // The player sits on the banner itself, so one position track carries the face, trophy and texts
  // along.
  engine::AnimationPlayer& anim = banner.AddAnimation();
  anim.AddClip(BannerIn());
  anim.AddClip(BannerOut());
  a.Animation1 = &anim;
}

void Workshop::BuildTrophies(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  Achivements& a = *c_.Achivements;
  // Order 40 keeps the panel below the achievement canvas at 90, so a banner can still drop in
  // over the open trophies.
  engine::GameObject& panel = build::Canvas(s, "TrophyCanvas", 40);
  panel.canvas()->enabled = false;
  build::Panel(s, "TrophyPanelBackdrop", &panel, build::kFullCanvas, palette::kBackdrop);
  build::Text(s, "TrophyPanelTitle", &panel, {0.f, 596.f, 460.f, 56.f}, "TROPHIES", 40.f,
              palette::kGold, engine::TextAlign::Center, true);
  // Without a resource service the sheet is empty and the cells are still built, just with null
  // sprites.
  const auto sheet = s.services().resources ? s.services().resources->LoadAll("Trophies")
                                            : std::vector<const engine::Sprite*>{};
  for (int i = 0; i < Achivements::kCount; ++i) {
    const std::string n = std::to_string(i + 1);
    // The remainder picks the column and the integer quotient the row. For i = 4 that gives x =
    // 224 * (1 - 1) = 0 and y = 458 - 180 * 1 = 278, the middle of the second row.
    const float x = kCellWidth * static_cast<float>(i % kTrophyColumns - 1);
    const float y = kFirstCellY - kCellHeight * static_cast<float>(i / kTrophyColumns);
    engine::GameObject& cell = build::Panel(
        s, "TrophyCell" + n, &panel, {x, y, kCellWidth - 12.f, kCellHeight - 10.f}, palette::kCard);
    // Sprites are matched to trophies by position in the sheet; an index past its end gets null
    // rather than reading out of range.
    const engine::Sprite* sprite =
        static_cast<std::size_t>(i) < sheet.size() ? sheet[static_cast<std::size_t>(i)] : nullptr;
    // A faint outline keeps the place of a trophy not yet earned.
    engine::GameObject& locked =
        build::Panel(s, "TrophyLocked" + n, &cell, {0.f, 40.f, 70.f, 80.f}, kLocked);
    locked.image()->sprite = sprite;
    // Same rectangle and sprite as the faint one but added later and opaque, so it covers the
    // outline while shown.
    engine::GameObject& goblet =
        build::Panel(s, "Trophy" + n, &cell, {0.f, 40.f, 70.f, 80.f}, {1.f, 1.f, 1.f, 1.f});
    goblet.image()->sprite = sprite;
    // Pushed in loop order, so goblets[i] belongs to achievement i + 1, the number TextsOf takes.
    a.goblets.push_back(&goblet);
    const Achivements::Texts texts = Achivements::TextsOf(i + 1);
    build::Text(s, "TrophyTitle" + n, &cell, {0.f, -28.f, 204.f, 52.f}, OneLine(texts.title),
                build::kSmallText, palette::kText, engine::TextAlign::Center, true);
    build::Text(s, "TrophyReward" + n, &cell, {0.f, -68.f, 204.f, 26.f}, texts.result,
                build::kSmallText, palette::kHint);
  }
  build::ButtonObject(s, "TrophyPanelCloseButton", &panel, {0.f, -590.f, 210.f, 80.f}, "CLOSE",
                      "TrophyPanel.Close", palette::kButton);

  // The horseshoe shelf of the workshop wall opens the panel.
  engine::GameObject& shelf =
      build::ButtonObject(s, "TrophyShelf", screen.mainCanvas, {-211.f, 268.f, 268.f, 132.f}, "",
                          "TrophyPanel.Open", {0.f, 0.f, 0.f, 0.f});
  shelf.button()->greyWhenDisabled = false;
  build::Text(s, "TrophyShelf.Caption", &shelf, {0.f, -54.f, 240.f, 30.f}, "TROPHIES", 24.f,
              palette::kGold, engine::TextAlign::Center, true)
      .label()
      ->outline = true;
  engine::Collider2D* anvil = screen.anvil->collider();
  engine::Canvas* canvas = panel.canvas();
  // The canvas flag and the anvil's collider change together, so taps on the open panel don't
  // strike the anvil. Hiding the canvas without the close operation would leave the anvil dead to
  // taps.
  s.RegisterOperation("TrophyPanel.Open", [canvas, anvil] {
    canvas->enabled = true;
    anvil->enabled = false;
  });
  s.RegisterOperation("TrophyPanel.Close", [canvas, anvil] {
    canvas->enabled = false;
    anvil->enabled = true;
  });
  // Returning false passes the request on to other overlays; true says it was used up here.
  // Closing goes through the registered operation so that the anvil's collider comes back too.
  c_.ShopMenu->Overlays.push_back([&s, canvas] {
    if (!canvas->enabled) return false;
    s.Call("TrophyPanel.Close");
    return true;
  });
}

}  // namespace game
