// The emerald panel: the wallet, the three money boosts, the two karma boosts,
// the three time warps with their result panel, room for the emerald hammer
// card and the code box with the developer's new-game button. Opened from the
// emerald wallet button in the main screen's header.
#include <array>
#include <string>

#include "engine/Animation.h"
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/ShopFrame.h"
#include "game/scene/Workshop.h"
#include "game/ui/InputFieldLook.h"
#include "game/ui/ResetDialog.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

constexpr float kAmountY = 524.f;   // between the tab bar and the first row
constexpr float kHiddenY = 1400.f;  // the result panel's rest, above the canvas
constexpr float kOfferW = 216.f;
constexpr float kOfferH = 168.f;
constexpr std::array<float, 3> kThreeX{-232.f, 0.f, 232.f};

// An offer button on its picture: the price first (beside the picture's
// emerald), then the gain; the offer's component writes both.
engine::GameObject& OfferButton(engine::Scene& s, const std::string& name,
                                engine::GameObject& panel, Rect rect, const std::string& sprite,
                                const std::string& operation, engine::Color gainColor,
                                Rect priceRect, Rect gainRect) {
  engine::GameObject& button = s.CreateObject(name, &panel);
  build::MakeButton(button, nullptr, rect, palette::kWhite, sprite);
  button.button()->greyWhenDisabled = false;
  s.Bind(button, operation);
  build::Text(s, name + ".Price", &button, priceRect, "", 30.f, palette::kEmerald,
              engine::TextAlign::Left, true);
  build::Text(s, name + ".Gain", &button, gainRect, "", 44.f, gainColor, engine::TextAlign::Center,
              true)
      .label()
      ->outline = true;
  return button;
}

constexpr Rect kPriceOnSmall{22.f, -54.f, 120.f, 40.f};
constexpr Rect kGainOnSmall{18.f, 14.f, 170.f, 60.f};  // clear of the picture's motif
// The warp's picture has an hourglass and a clock along its top: the span
// goes under them, over the price.
constexpr Rect kGainOnWarp{0.f, -12.f, 196.f, 44.f};

// Brought in over the panel after a warp, sent back up by its close button.
engine::AnimationClip Slide(const char* name, float from, float to) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.duration = 0.35f;
  clip.tracks.push_back({engine::AnimProperty::PositionY, {{0.f, from}, {0.35f, to}}});
  return clip;
}

}  // namespace

void Workshop::BuildEmeraldPanel(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  engine::GameObject& panel = build::Canvas(s, "EmeraldShopCanvas", 22);
  panel.canvas()->enabled = false;
  build::Panel(s, "EmeraldPanelBackdrop", &panel, build::kFullCanvas, palette::kBackdrop);
  build::Panel(s, "EmeraldPanelIcon", &panel, {-56.f, kAmountY, 40.f, 40.f}, palette::kWhite,
               "UI/emerald.svg");
  DonatScript& wallet = *c_.DonatScript;
  build::Text(s, TF_FIELD(wallet, InShop), &panel, Rect{36.f, kAmountY, 140.f, 44.f}, "0", 38.f,
              palette::kEmerald, engine::TextAlign::Left, true);

  BuildEmeraldBoosts(panel);
  BuildTimeWarps(panel);
  // The emerald hammer card is built into this slot by its own builder.
  engine::GameObject& hammerSlot = s.CreateObject("EmeraldHammerSlot", &panel);
  build::Place(hammerSlot, {0.f, -150.f, 680.f, 150.f});
  BuildEmeraldHammerCard(hammerSlot);
  BuildCodeEntry(panel);
  // Emerald packs bought through the store.
  build::Text(s, "EmeraldPacks.Title", &panel, {0.f, -384.f, 460.f, 30.f}, "BUY EMERALDS", 24.f,
              palette::kText, engine::TextAlign::Center, true);
  engine::GameObject& packs = s.CreateObject("EmeraldPacks.List", &panel);
  build::Place(packs, {0.f, -470.f, 680.f, 130.f});
  BuildEmeraldPacks(packs);
  // The panel's dialogs cover the shop's tab bar too, so they stand on a
  // canvas over it.
  engine::GameObject& dialogs = build::Canvas(s, "EmeraldDialogsCanvas", 25);
  BuildTimeWarpResult(dialogs);
  BuildResetDialog(dialogs);

  // The wallet in the header opens the panel.
  engine::GameObject& open = s.CreateObject("EmeraldWallet", screen.mainCanvas);
  build::MakeButton(open, nullptr, {280.f, 592.f, 140.f, 56.f}, palette::kWhite,
                    "UI/emerald_button.svg");
  s.Bind(open, "EmeraldWallet.Open");
  build::Text(s, TF_FIELD(wallet, InHeader), &open, Rect{18.f, 0.f, 96.f, 44.f}, "0", 30.f,
              palette::kEmerald, engine::TextAlign::Center, true);

  c_.DonatButtonScript->Panel = panel.canvas();
}

// The three money boosts (DnUpg4 to DnUpg6 grant nothing, so they are wired
// but not shown) and the two karma boosts.
void Workshop::BuildEmeraldBoosts(engine::GameObject& panel) {
  engine::Scene& s = *scene_;
  build::Heading(s, "EmeraldPanelMoneyHeading", panel, 486.f, "MONEY PER TAP");
  DnUpg* boosts[] = {c_.DnUpg1, c_.DnUpg2, c_.DnUpg3, c_.DnUpg4, c_.DnUpg5, c_.DnUpg6};
  static constexpr const char* kFactors[] = {"x4", "x16", "x32"};
  static_assert(std::size(boosts) == std::tuple_size_v<decltype(tuning_.DnUpgEmeralds)>);
  for (std::size_t i = 0; i < std::size(boosts); ++i) {
    DnUpg& boost = *boosts[i];
    boost.ButtonClicker = c_.ButtonClicker;
    boost.DonatScript = c_.DonatScript;
    boost.AdToBonus = c_.AdToBonus;
    boost.EmeraldsToGet = tuning_.DnUpgEmeralds[i];
    if (i >= std::size(kFactors)) {
      // Kept running for their own step, but nowhere a pointer can reach.
      build::Place(boost.gameObject(), {0.f, -4.f * kCanvasHeight, 0.f, 0.f});
      boost.gameObject().SetParent(&panel);
      continue;
    }
    engine::GameObject& card = boost.gameObject();
    build::MakeButton(card, &panel, {kThreeX[i], 383.f, kOfferW, kOfferH}, palette::kWhite,
                      "UI/boost_money.svg");
    s.Bind(card, std::string(boost.TypeName()) + ".ButtonPress");
    build::Text(s, TF_FIELD(boost, MoneyText), &card, kPriceOnSmall, "", 30.f, palette::kEmerald,
                engine::TextAlign::Left, true);
    build::Text(s, std::string(boost.TypeName()) + ".Gain", &card, kGainOnSmall, kFactors[i], 48.f,
                palette::kGold, engine::TextAlign::Center, true)
        .label()
        ->outline = true;
  }

  build::Heading(s, "EmeraldPanelKarmaHeading", panel, 280.f, "KARMA PER WIN");
  DnUpgKarma& karma = *c_.DnUpgKarma;
  karma.KarmaScript = c_.KarmaScript;
  karma.DonatScript = c_.DonatScript;
  karma.AdToBonus = c_.AdToBonus;
  const Rect price{-10.f, -36.f, 140.f, 40.f};
  const Rect gain{40.f, 20.f, 220.f, 60.f};
  karma.button1 =
      &OfferButton(s, "DnUpgKarma.button1", panel, {-172.f, 197.f, 320.f, 128.f},
                   "UI/boost_karma.svg", "DnUpgKarma.ClickOnButton1", palette::kKarma, price, gain);
  karma.button2 =
      &OfferButton(s, "DnUpgKarma.button2", panel, {172.f, 197.f, 320.f, 128.f},
                   "UI/boost_karma.svg", "DnUpgKarma.ClickOnButton2", palette::kKarma, price, gain);
}

void Workshop::BuildTimeWarps(engine::GameObject& panel) {
  engine::Scene& s = *scene_;
  build::Heading(s, "EmeraldPanelWarpHeading", panel, 114.f, "TIME WARPS");
  DnUpgTimeWarps& warps = *c_.DnUpgTimeWarps;
  warps.ButtonClicker = c_.ButtonClicker;
  warps.KarmaScript = c_.KarmaScript;
  warps.BuyAPScript = c_.BuyAPScript;
  warps.AdToBonus = c_.AdToBonus;
  warps.DonatScript = c_.DonatScript;
  engine::GameObject** buttons[] = {&warps.button1, &warps.button2, &warps.button3};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    const std::string n = std::to_string(i + 1);
    *buttons[i] =
        &OfferButton(s, "DnUpgTimeWarps.button" + n, panel, {kThreeX[i], 11.f, kOfferW, kOfferH},
                     "UI/timewarp.svg", "DnUpgTimeWarps.ClickOnButton" + n, build::palette::kAP,
                     kPriceOnSmall, kGainOnWarp);
    (*buttons[i])->children()[1]->label()->fontSize = 38.f;
  }
}

// On the panel's dialog canvas, over the panel and the shop's tab bar.
void Workshop::BuildTimeWarpResult(engine::GameObject& panel) {
  engine::Scene& s = *scene_;
  DnUpgTimeWarps& warps = *c_.DnUpgTimeWarps;
  // The result panel rests above the canvas; its dim backdrop keeps clicks
  // off the panel behind while it is in.
  engine::GameObject& result = s.CreateObject("TimeWarpResult", &panel);
  build::Place(result, {0.f, kHiddenY, 600.f, 540.f});
  build::Panel(s, "TimeWarpResult.Dim", &result, build::kFullCanvas, palette::kDark);
  build::Panel(s, "TimeWarpResult.Box", &result, {0.f, 0.f, 600.f, 540.f}, palette::kPanel);
  build::Panel(s, "TimeWarpResult.Icon", &result, {0.f, 190.f, 64.f, 96.f}, palette::kWhite,
               "UI/hourglass.svg");
  build::Text(s, "TimeWarpResult.Title", &result, {0.f, 118.f, 520.f, 50.f}, "TIME WARP", 40.f,
              palette::kAP, engine::TextAlign::Center, true);
  build::Text(s, "TimeWarpResult.Hint", &result, {0.f, 72.f, 520.f, 34.f},
              "while time flew, the forge earned", 24.f, palette::kHint);
  build::Text(s, TF_FIELD(warps, MoneyAfter), &result, Rect{0.f, 14.f, 520.f, 54.f}, "", 40.f,
              palette::kGold, engine::TextAlign::Center, true);
  build::Text(s, TF_FIELD(warps, KarmaAfter), &result, Rect{0.f, -46.f, 520.f, 54.f}, "", 40.f,
              palette::kKarma, engine::TextAlign::Center, true);
  build::Text(s, TF_FIELD(warps, APAfter), &result, Rect{0.f, -106.f, 520.f, 54.f}, "", 40.f,
              palette::kAP, engine::TextAlign::Center, true);
  build::ButtonObject(s, "TimeWarpResult.CloseButton", &result, {0.f, -200.f, 240.f, 80.f}, "CLOSE",
                      "DnUpgTimeWarps.ReverseAnim", palette::kButton);
  engine::AnimationPlayer& anim = result.AddAnimation();
  anim.AddClip(Slide("TimeWarp1", kHiddenY, 0.f));
  anim.AddClip(Slide("TimeWarp2", 0.f, kHiddenY));
  warps.Animation1 = &anim;
  // Escape sends the result back before it closes the shop.
  c_.ShopMenu->Overlays.push_back([&anim, &warps] {
    if (anim.current() != "TimeWarp1") return false;
    warps.ReverseAnim();
    return true;
  });
}

// The code box, and the new-game button the developer code shows (under the
// packs, at the panel's foot).
void Workshop::BuildCodeEntry(engine::GameObject& panel) {
  engine::Scene& s = *scene_;
  build::Heading(s, "EmeraldPanelCodeHeading", panel, -262.f, "GIFT CODE");
  Passwords& pw = *c_.Passwords;
  pw.AnvilPointsScript = c_.AnvilPointsScript;
  pw.KarmaScript = c_.KarmaScript;
  pw.DonatScript = c_.DonatScript;
  pw.Codes = tuning_.Codes;

  const auto placeholder = TF_FIELD(pw, Placeholder);
  const build::TextInputParts code =
      build::TextInput(s, "Passwords.PassField", placeholder.name, &panel,
                       {-80.f, -322.f, 460.f, 72.f}, std::string(Passwords::kNormalText), 32);
  placeholder.Fill(*code.placeholder);
  pw.PassField = code.field->inputField();
  pw.PassField->onSubmit = [&pw](const std::string&) { pw.Input(); };
  build::ButtonObject(s, "Passwords.Submit", &panel, {240.f, -322.f, 150.f, 72.f}, "OK",
                      "Passwords.Input", palette::kEmerald);

  engine::GameObject& reset = build::ButtonObject(
      s, TF_FIELD(pw, ResetButton), &panel, Rect{0.f, -585.f, 340.f, 72.f}, std::string("NEW GAME"),
      std::string("ResetDialog.Ask"), palette::kDanger);
  reset.SetActive(false);
}

// The developer's new game asks before it wipes the save.
void Workshop::BuildResetDialog(engine::GameObject& panel) {
  engine::Scene& s = *scene_;
  engine::GameObject& dialog = s.CreateObject("ResetDialog", &panel);
  build::Place(dialog, build::kFullCanvas);
  dialog.SetActive(false);
  build::Panel(s, "ResetDialog.Dim", &dialog, build::kFullCanvas, palette::kDark);
  build::Panel(s, "ResetDialog.Box", &dialog, {0.f, 0.f, 600.f, 320.f}, palette::kPanel);
  build::Text(s, "ResetDialog.Question", &dialog, {0.f, 60.f, 540.f, 110.f}, ResetDialog::kQuestion,
              32.f, palette::kText, engine::TextAlign::Center, true);
  build::ButtonObject(s, "ResetDialog.YesButton", &dialog, {-130.f, -80.f, 200.f, 80.f}, "YES",
                      "ResetDialog.Yes", palette::kDanger);
  build::ButtonObject(s, "ResetDialog.NoButton", &dialog, {130.f, -80.f, 200.f, 80.f}, "NO",
                      "ResetDialog.No", palette::kButtonAlt);
  ResetDialog& confirm = dialog.AddComponent<ResetDialog>();
  confirm.Dialog = &dialog;
  confirm.OfflineScript = c_.OfflineScript;
  // Escape answers no before it closes the shop.
  c_.ShopMenu->Overlays.push_back([&dialog, &confirm] {
    if (!dialog.activeSelf()) return false;
    confirm.No();
    return true;
  });
}

}  // namespace game
