// Text and layout never overlap: the real scene in several states of a game,
// every panel, page and dialog visited as a player opens them, and every
// label on screen laid out by the renderer's own text layout (its fonts, its
// fitting). Four checks over the same walk: no two texts overlap, no text
// runs outside its box, no text is partly hidden under something drawn over
// it, and nothing but an open dialog is drawn over that dialog's backdrop.
//
// A new panel, page or dialog is one row of Views(); a new state of the game
// one row of States(). The checks walk whatever labels are shown, so new
// labels are covered without naming them. TAPFORGE_LAYOUT_LIST=1 prints the
// screens visited and the labels shown; TAPFORGE_LAYOUT_DUMP=TEXT prints
// where every shown text lies on the screens whose name holds TEXT.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/ui/CardFeedback.h"
#include "game/ui/ShopPanel.h"
#include "game/upgrades/ShopItem.h"
#include "platform/SceneLayout.h"
#include "platform/ServiceOverlays.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Shapes.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

constexpr float kScreenW = platform::kLogicalWidth;
constexpr float kScreenH = platform::kLogicalHeight;
// Boxes meeting within a pixel are rounding, not overlap.
constexpr float kSlack = 1.f;
// Target pixels per logical pixel the screens are laid out at: the logical
// canvas, and the desktop window as it opens (450 pixels wide). Fonts and
// boxes round to whole pixels apiece, so a text may wrap at one size only.
constexpr float kScales[] = {1.f, 450.f / 720.f};
// A panel at least this opaque hides what lies under it.
constexpr float kHidingAlpha = 0.5f;
// Less than this and a picture is not seen.
constexpr float kSeenAlpha = 0.05f;

struct Box {
  float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
};

Box BoxOf(const SDL_FRect& r) {
  return {r.x, r.y, r.x + r.w, r.y + r.h};
}
Box Meet(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
bool Overlap(const Box& a, const Box& b) {
  const Box m = Meet(a, b);
  return m.w() > kSlack && m.h() > kSlack;
}
bool Within(const Box& inner, const Box& outer) {
  return inner.x0 >= outer.x0 - kSlack && inner.y0 >= outer.y0 - kSlack &&
         inner.x1 <= outer.x1 + kSlack && inner.y1 <= outer.y1 + kSlack;
}

std::string Describe(const Box& b) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f,%.0f)-(%.0f,%.0f)", b.x0, b.y0, b.x1, b.y1);
  return text;
}

bool Within(const engine::GameObject* o, const engine::GameObject* root) {
  for (; o; o = o->parent()) {
    if (o == root) return true;
  }
  return false;
}

// The root canvas an object is drawn on (or the object itself in the world).
const engine::GameObject* RootOf(const engine::GameObject* o) {
  while (o->parent()) o = o->parent();
  return o;
}

// What one drawn item shows, as the renderer places it.
struct Drawn {
  const engine::GameObject* object = nullptr;
  std::optional<Box> picture;  // a panel, sprite or raw image that is seen
  float pictureAlpha = 0.f;
  bool plainPanel = false;   // no picture of its own: a coloured block
  std::optional<Box> lines;  // the laid-out text
  std::optional<Box> box;    // the label's own box
  bool sparks = false;
  bool paints() const { return picture || lines || sparks; }
  std::string Name() const {
    std::string name = object->name();
    if (object->label()) name += " \"" + object->label()->text + "\"";
    return name;
  }
};

// One look at the screen: where it was taken and what was drawn, bottom first.
struct Frame {
  std::string where;
  Box screen;  // the target, in its pixels
  std::vector<Drawn> drawn;
  const engine::GameObject* dialog = nullptr;  // the open dialog's root, if any

  // Some panel drawn after `after` and up to `until` hides `b` whole.
  bool Hidden(const Box& b, std::size_t after, std::size_t until) const {
    for (std::size_t k = after + 1; k < until && k < drawn.size(); ++k) {
      const Drawn& d = drawn[k];
      if (d.picture && d.plainPanel && d.pictureAlpha >= kHidingAlpha && Within(b, *d.picture))
        return true;
    }
    return false;
  }
  // Labels whose text is on screen and not hidden by what is drawn later.
  std::vector<std::size_t> ShownTexts() const {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const auto& lines = drawn[i].lines;
      if (lines && Overlap(*lines, screen) && !Hidden(*lines, i, drawn.size())) shown.push_back(i);
    }
    return shown;
  }
};

using Findings = std::vector<std::string>;

// Check: no two shown texts overlap where both can be seen.
Findings OverlappingTexts(const Frame& f) {
  Findings out;
  const auto shown = f.ShownTexts();
  for (std::size_t a = 0; a < shown.size(); ++a) {
    for (std::size_t b = a + 1; b < shown.size(); ++b) {
      const Drawn& first = f.drawn[shown[a]];
      const Drawn& second = f.drawn[shown[b]];
      if (!Overlap(*first.lines, *second.lines)) continue;
      if (f.Hidden(Meet(*first.lines, *second.lines), shown[a], shown[b])) continue;
      out.push_back(f.where + ": " + first.Name() + " " + Describe(*first.lines) + " overlaps " +
                    second.Name() + " " + Describe(*second.lines));
    }
  }
  return out;
}

// Check: the laid-out text of every shown label stays inside its own box, on
// the picture it is drawn on (its parent's: a card, a button, a panel) and on
// the screen.
Findings TextsOutsideTheirBoxes(const Frame& f) {
  Findings out;
  std::map<const engine::GameObject*, const Drawn*> byObject;
  for (const Drawn& d : f.drawn) byObject[d.object] = &d;
  for (std::size_t i : f.ShownTexts()) {
    const Drawn& d = f.drawn[i];
    const auto parent = byObject.find(d.object->parent());
    const Drawn* under = parent != byObject.end() ? parent->second : nullptr;
    if (!Within(*d.lines, *d.box)) {
      out.push_back(f.where + ": " + d.Name() + " text " + Describe(*d.lines) +
                    " runs outside its box " + Describe(*d.box));
    } else if (under && under->picture && !Within(*d.lines, *under->picture)) {
      out.push_back(f.where + ": " + d.Name() + " text " + Describe(*d.lines) + " runs off " +
                    under->Name() + " " + Describe(*under->picture));
    } else if (!Within(*d.lines, f.screen)) {
      out.push_back(f.where + ": " + d.Name() + " text " + Describe(*d.lines) +
                    " runs off the screen");
    }
  }
  return out;
}

// Check: nothing of a shown text's own canvas is drawn over part of it (a
// cover of the whole text hides it, which is no fault: a panel over the
// workshop). What another canvas lays over it is a layer that comes and goes,
// a banner or a dialog, and the dialog check looks at those.
Findings PartlyHiddenTexts(const Frame& f) {
  Findings out;
  for (std::size_t i : f.ShownTexts()) {
    const Drawn& d = f.drawn[i];
    for (std::size_t k = i + 1; k < f.drawn.size(); ++k) {
      const Drawn& over = f.drawn[k];
      if (!over.picture || over.pictureAlpha < kSeenAlpha) continue;
      if (Within(over.object, d.object)) continue;  // the label's own children
      if (RootOf(over.object) != RootOf(d.object)) continue;
      if (!Overlap(*over.picture, *d.lines) || Within(*d.lines, *over.picture)) continue;
      out.push_back(f.where + ": " + d.Name() + " text " + Describe(*d.lines) +
                    " is partly under " + over.Name() + " " + Describe(*over.picture));
    }
  }
  return out;
}

// The first thing of the open dialog that covers the whole screen.
std::optional<std::size_t> BackdropOf(const Frame& f) {
  if (!f.dialog) return std::nullopt;
  for (std::size_t i = 0; i < f.drawn.size(); ++i) {
    const Drawn& d = f.drawn[i];
    if (d.picture && Within(d.object, f.dialog) && Within(f.screen, *d.picture)) return i;
  }
  return std::nullopt;
}

// Check: over an open dialog's backdrop, only that dialog is drawn.
Findings StrangersOverTheDialog(const Frame& f) {
  Findings out;
  const auto backdrop = BackdropOf(f);
  if (!backdrop) return out;
  for (std::size_t k = *backdrop + 1; k < f.drawn.size(); ++k) {
    const Drawn& d = f.drawn[k];
    if (!d.paints() || Within(d.object, f.dialog)) continue;
    const Box seen = d.picture ? *d.picture : d.lines ? *d.lines : f.screen;
    if (!Overlap(seen, f.screen)) continue;
    out.push_back(f.where + ": " + d.Name() + " is drawn over the backdrop of " + f.dialog->name());
  }
  return out;
}

std::string Joined(const Findings& findings) {
  std::string text;
  for (const std::string& line : findings) text += "  " + line + "\n";
  return text;
}

struct LayoutOverlapTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(kScreenW), static_cast<int>(kScreenH), 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    // Videos and the store's dialog stay up until answered, as in the client.
    ads_.SetDefaultOutcome(std::nullopt);
    store_.SetDefaultAnswer(std::nullopt);
  }
  void TearDown() override {
    Drop();
    WorkshopFixture::TearDown();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
  }

  // The scene afresh on the store as it is, with the client's service faces.
  void Rebuild() {
    // A video or a purchase left open by the last view ends with its scene.
    if (ads_.showing()) ads_.EndShow(engine::AdResult::Skipped);
    if (store_.request()) store_.AnswerRequest(platform::SimulatedStore::Answer::Cancel);
    Drop();
    Build();
    overlays = std::make_unique<platform::ServiceOverlays>(scene(), ads_, store_, tuning());
    renderer =
        std::make_unique<platform::Renderer>(sdl, resources(), "/usr/share/fonts/truetype/dejavu");
  }
  void Drop() {
    renderer.reset();
    overlays.reset();
  }
  // Frames as the client runs them; long waits in coarse frames.
  void Run(float seconds, float dt = 1.f / 30.f) {
    for (float t = 0.f; t < seconds; t += dt) {
      Step(dt);
      overlays->Update(dt);
    }
  }
  void Tap(const std::string& name, float settle = 0.8f) {
    Click(name);
    Run(settle);
  }

  // The shop open on `tab`'s panel, as a player gets there: the market
  // first, then the tab unless its panel is the one showing.
  void OpenPanel(const std::string& tab) {
    if (c().ShopMenu->ButtonClose) {
      Press("MarketButton");
      Run(0.6f);
    }
    for (const auto& o : scene().objects()) {
      for (const auto& component : o->components()) {
        const auto* panel = dynamic_cast<const game::ShopPanel*>(component.get());
        if (panel && panel->Tab == &Obj(tab) && !panel->Panel->enabled) Tap(tab);
      }
    }
  }

  // --- states of a game

  // Wallets at `amount`: money, karma, AP and emeralds.
  void Wallets(double amount) {
    c().ButtonClicker->TotalClicks = amount;
    c().KarmaScript->TotalKarma = amount;
    c().AnvilPointsScript->TotalAnvilPoints = amount;
    // Emeralds are saved in single precision: more would not come back.
    c().DonatScript->TotalEmeralds = std::min(amount, 1e38);
  }
  // Buys every card of the four tabs, one level a frame as a player's
  // presses do, until it owns `levels` levels, ends or cannot be bought.
  void BuyEveryCard(int levels) {
    std::map<const game::ShopItem*, engine::GameObject*> cards;
    for (const auto& o : scene().objects()) {
      for (const auto& component : o->components()) {
        if (auto* feedback = dynamic_cast<game::CardFeedback*>(component.get())) {
          cards[feedback->item] = o.get();
        } else if (auto* item = dynamic_cast<game::ShopItem*>(component.get())) {
          if (o->button() && !cards.count(item)) cards[item] = o.get();
        }
      }
    }
    auto done = [levels](const game::ShopItem& item) {
      return item.finished() || (item.owned() >= 0 ? item.owned() : item.purchases()) >= levels;
    };
    auto bought = [&cards] {
      int n = 0;
      for (const auto& [item, card] : cards) n += item->purchases();
      return n;
    };
    // Twice round: a card refused until another is bought (the hammer level
    // of the per-tap upgrade) is bought the second time.
    for (int round = 0; round < 2; ++round) {
      for (const char* tab :
           {"OpenShopButton", "OpenHamButton", "OpenKarmaButton", "OpenEmeraldButton"}) {
        OpenPanel(tab);
        for (int idle = 0; idle < 3;) {
          Wallets(1e300);
          const int before = bought();
          for (const auto& [item, card] : cards) {
            if (!done(*item) && engine::Scene::Clickable(*card)) scene().QueueClick(*card);
          }
          Step();
          idle = bought() == before ? idle + 1 : 0;
        }
      }
    }
    Press("MarketButton");  // closes the shop
    Run(1.f);
  }
  void EveryLevelOpen() { Rebuild(); }
  void NewGame() {
    firstStart = true;
    Rebuild();
    Run(0.3f);
    c().NastrokiaPers->NameField->text = "Anna";
    Tap("NastrokiaPers.Skin2", 0.1f);
    Tap("NastrokiaPers.ConfirmBut", 0.5f);
  }
  void CardsAt(int levels, double wallets) {
    Rebuild();
    Run(0.5f);
    BuyEveryCard(levels);
    Wallets(wallets);
  }

  // --- views

  // A tab of the shop, each of its pages in turn.
  void Pages(const std::string& tab, const std::string& nextPage) {
    OpenPanel(tab);
    Look("page 1");
    for (int page = 2; !nextPage.empty() && Interactable(nextPage); ++page) {
      Tap(nextPage);
      Look("page " + std::to_string(page));
    }
  }
  void Clicks(std::initializer_list<const char*> names) {
    for (const char* name : names) Tap(name);
    Look("");
  }
  // Opens a tab of the shop, then clicks through.
  void Panel(const std::string& tab, std::initializer_list<const char*> names) {
    OpenPanel(tab);
    Clicks(names);
  }

  // The emerald panel after the developer's code, which shows its new-game
  // button.
  void DeveloperMode() {
    OpenPanel("OpenEmeraldButton");
    scene().QueueSubmit(Obj("Passwords.PassField"), tuning().Codes[game::Passwords::Developer]);
    Run(4.f);  // past the banner of what the code gave
  }

  // --- the walk

  // Takes the screen as drawn now, at each size of the walk, and hands it to
  // the check.
  void Look(const std::string& part) {
    const auto items = platform::BuildDrawList(scene());
    for (const float scale : kScales) {
      std::string at = where + (part.empty() ? "" : " " + part);
      if (scale != 1.f) at += " @" + std::to_string(static_cast<int>(kScreenW * scale)) + "px";
      Look(items, scale, at);
    }
  }
  void Look(const std::vector<platform::DrawItem>& items, float scale, const std::string& at) {
    Frame f;
    f.where = at;
    f.screen = {0.f, 0.f, kScreenW * scale, kScreenH * scale};
    const platform::PointerLook pointer;
    for (const auto& item : items) {
      const engine::GameObject& o = *item.object;
      Drawn d;
      d.object = &o;
      if (item.alpha > 0.f) {
        float alpha = 0.f;
        bool plain = false;
        if (o.spriteRenderer() && o.spriteRenderer()->sprite)
          alpha = std::max(alpha, o.spriteRenderer()->color.a);
        if (o.image()) {
          alpha = std::max(alpha, o.image()->fillAmount > 0.f ? o.image()->color.a : 0.f);
          plain = !o.image()->sprite;
        }
        if (o.rawImage()) {
          alpha = std::max(alpha, o.rawImage()->color.a);
          plain = !o.rawImage()->texture;
        }
        alpha *= item.alpha;
        if (alpha >= kSeenAlpha) {
          const Box logical = BoxOf(platform::Extent(item, {0.f, 0.f, item.w, item.h}));
          d.picture =
              Box{logical.x0 * scale, logical.y0 * scale, logical.x1 * scale, logical.y1 * scale};
          d.pictureAlpha = alpha;
          d.plainPanel = plain && item.rotation == 0.f;
        }
        d.sparks = o.particleSystem() && o.particleSystem()->playing;
        if (const auto text = renderer->PlaceText(item, pointer, scale)) {
          d.lines = BoxOf(text->lines);
          d.box = BoxOf(text->box);
          labelsSeen.insert(o.name());
        }
      }
      f.drawn.push_back(d);
    }
    if (dialog) {
      f.dialog = scene().Find(dialog);
      if (!BackdropOf(f)) {
        unreached.insert(f.where);
        return;  // not open in this state (nothing to pay with, say)
      }
      dialogsSeen.insert(dialog);
    }
    visited.push_back(f.where);
    if (const char* dump = std::getenv("TAPFORGE_LAYOUT_DUMP");
        dump && f.where.find(dump) != std::string::npos) {
      for (std::size_t i : f.ShownTexts())
        std::cout << f.where << " | " << f.drawn[i].Name() << " " << Describe(*f.drawn[i].lines)
                  << " in " << Describe(*f.drawn[i].box) << "\n";
    }
    check(f);
  }

  struct GameState {
    const char* name;
    std::function<void(LayoutOverlapTest&)> make;
  };
  struct View {
    const char* name;
    const char* dialog;  // the root of the dialog it opens, or null
    std::function<void(LayoutOverlapTest&)> visit;
  };
  static const std::vector<GameState>& States();
  static const std::vector<View>& Views();
  // A fault set into the scene and the object a check blames for it.
  struct Planted {
    const char* fault;
    Findings (*rule)(const Frame&);
    std::function<void(LayoutOverlapTest&)> open;  // the screen it is planted on
    const char* dialog;
    std::function<void(LayoutOverlapTest&)> plant;
    const char* blamed;
  };
  static const std::vector<Planted>& PlantedFaults();

  // Every view of every state, each from the state's save.
  void Walk(std::function<void(const Frame&)> checkFrame) {
    check = std::move(checkFrame);
    for (const GameState& state : States()) {
      prefs_.DeleteAll();
      prefs_.Commit();
      firstStart = false;
      clock_ = engine::ManualClock();
      state.make(*this);
      Run(120.f, 0.25f);  // every banner and achievement of the state comes and goes
      c().OfflineScript->Save();
      prefs_.Commit();
      const engine::MemoryPrefsStore saved = prefs_;
      const engine::ManualClock then = clock_;
      const bool savedFirstStart = firstStart;
      for (const View& view : Views()) {
        prefs_ = saved;
        clock_ = then;
        firstStart = savedFirstStart;
        Rebuild();
        Run(1.f);
        where = std::string(state.name) + " / " + view.name;
        dialog = view.dialog;
        view.visit(*this);
      }
    }
    Drop();
    std::cout << "[ layout   ] " << visited.size() << " screens, " << labelsSeen.size()
              << " labels shown; not reached:";
    for (const auto& w : unreached) std::cout << " [" << w << "]";
    std::cout << "\n";
    if (std::getenv("TAPFORGE_LAYOUT_LIST")) {
      for (const auto& w : visited) std::cout << "  screen: " << w << "\n";
      for (const auto& l : labelsSeen) std::cout << "  label: " << l << "\n";
    }
  }
  void WalkFor(Findings (*rule)(const Frame&)) {
    Findings all;
    Walk([&](const Frame& f) {
      const Findings found = rule(f);
      all.insert(all.end(), found.begin(), found.end());
    });
    EXPECT_GT(visited.size(), 40u);
    EXPECT_GT(labelsSeen.size(), 250u);
    EXPECT_TRUE(all.empty()) << all.size() << " findings:\n" << Joined(all);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<platform::Renderer> renderer;
  std::unique_ptr<platform::ServiceOverlays> overlays;
  std::function<void(const Frame&)> check;
  std::string where;
  const char* dialog = nullptr;
  std::vector<std::string> visited;
  std::set<std::string> unreached;
  std::set<std::string> labelsSeen;
  std::set<std::string> dialogsSeen;
};

using T = LayoutOverlapTest;

const std::vector<T::GameState>& T::States() {
  static const std::vector<GameState> states = {
      {"first start",
       [](T& t) {
         t.firstStart = true;
         t.Rebuild();
       }},
      {"new game", [](T& t) { t.NewGame(); }},
      {"every level open", [](T& t) { t.EveryLevelOpen(); }},
      {"cards at Lv 9", [](T& t) { t.CardsAt(9, 12345.6); }},
      {"cards at Lv 13", [](T& t) { t.CardsAt(13, 98765.4); }},
      {"cards at Lv 100", [](T& t) { t.CardsAt(100, 5.5e12); }},
      {"every card at its end", [](T& t) { t.CardsAt(100000, 7.7e7); }},
      {"wallets at 1e300", [](T& t) { t.CardsAt(100, 1e300); }},
  };
  return states;
}

const std::vector<T::View>& T::Views() {
  // name, the root of the dialog it opens (null: none), how a player gets there
  static const std::vector<View> views = {
      {"workshop", nullptr, [](T& t) { t.Look(""); }},
      {"unlock and trophy banners", nullptr,
       [](T& t) {
         t.c().ButtonClicker->TotalClicks += 1000;
         t.c().KarmaScript->TotalKarma += 2e6;
         t.Run(1.4f);
         t.Look("");
       }},
      {"shop", nullptr, [](T& t) { t.Pages("OpenShopButton", "ShopPanelNextPage"); }},
      {"forge", nullptr, [](T& t) { t.Pages("OpenHamButton", "HamPanelNextPage"); }},
      {"karma", nullptr, [](T& t) { t.Pages("OpenKarmaButton", "KarmaPanelNextPage"); }},
      {"emeralds", nullptr, [](T& t) { t.Pages("OpenEmeraldButton", ""); }},
      {"emeralds in developer mode", nullptr,
       [](T& t) {
         t.DeveloperMode();
         t.Look("");
       }},
      {"orders", nullptr, [](T& t) { t.Clicks({"OrdersButton"}); }},
      {"an order", nullptr,
       [](T& t) {
         t.Clicks({"OrdersButton", "LevelsSwordGenerator.CurButton1"});
       }},
      {"trophies", "TrophyCanvas", [](T& t) { t.Clicks({"TrophyShelf"}); }},
      {"help: exchange", "HelpCanvas", [](T& t) { t.Clicks({"Helpers.Helper_APTimer"}); }},
      {"help: orders", "HelpCanvas", [](T& t) { t.Clicks({"Helpers.Helper_SwordPercent"}); }},
      {"help: x2 bonus", "HelpCanvas", [](T& t) { t.Clicks({"Helpers.Helper_AdToBonus"}); }},
      {"help: AP", "HelpCanvas",
       [](T& t) { t.Panel("OpenHamButton", {"Helpers.Helper_APTotal"}); }},
      {"help: karma", "HelpCanvas",
       [](T& t) { t.Panel("OpenKarmaButton", {"Helpers.Helper_KarmaTotal"}); }},
      {"help: bad karma", "HelpCanvas",
       [](T& t) {
         t.Panel("OpenKarmaButton", {"KarmaPanelNextPage", "Helpers.Helper_BadKarma"});
       }},
      {"help: emeralds", "HelpCanvas",
       [](T& t) { t.Panel("OpenEmeraldButton", {"Helpers.Helper_Emeralds"}); }},
      {"time warp result", "TimeWarpResult",
       [](T& t) { t.Panel("OpenEmeraldButton", {"DnUpgTimeWarps.button3"}); }},
      {"new-game question", "ResetDialog",
       [](T& t) {
         t.DeveloperMode();
         t.Clicks({"Passwords.ResetButton"});
       }},
      {"video", "AdVideo",
       [](T& t) {
         t.Tap("AdToBonus.TVButton", 6.f);
         t.Look("");
       }},
      {"store dialog", "StoreDialog",
       [](T& t) { t.Panel("OpenEmeraldButton", {"EmeraldPacks.Pack4.Buy"}); }},
      {"settings", "PlayerSettingsCanvas", [](T& t) { t.Clicks({"SettingsGear"}); }},
      {"statistics", "StatisticsCanvas",
       [](T& t) {
         t.Clicks({"SettingsGear", "PlayerSettings.StatisticsButton"});
       }},
      {"settings: new game", "PlayerSettings.NewGameDialog",
       [](T& t) {
         t.Clicks({"SettingsGear", "PlayerSettings.NewGameButton"});
       }},
      {"statistics: reset", "Statistics.ResetDialog",
       [](T& t) {
         t.Clicks({"SettingsGear", "PlayerSettings.StatisticsButton", "Statistics.ResetButton"});
       }},
      {"offline box", "OfflineScript.BoxObj",
       [](T& t) {
         t.clock_.Advance(3 * 86400 + 1234);
         t.Rebuild();
         t.Run(1.f);
         t.Look("");
       }},
  };
  return views;
}

const std::vector<T::Planted>& T::PlantedFaults() {
  static const std::vector<Planted> cases = {
      {"two texts in one place", OverlappingTexts, nullptr, nullptr,
       [](T& t) {
         t.Obj("KarmaScript.KarmaText").transform.position =
             t.Obj("AnvilPointsScript.TotalAPText").transform.position;
       },
       "KarmaScript.KarmaText"},
      {"a box lower than a line", TextsOutsideTheirBoxes, nullptr, nullptr,
       [](T& t) { t.Obj("RateCaption").transform.size.y = 4.f; }, "RateCaption"},
      {"a caption off its button", TextsOutsideTheirBoxes, nullptr, nullptr,
       [](T& t) { t.Obj("AdToBonus.TimerImage").transform.position.y -= 40.f; },
       "AdToBonus.TimerImage"},
      {"a panel over part of a text", PartlyHiddenTexts, nullptr, nullptr,
       [](T& t) {
         game::build::Panel(t.scene(), "Planted", &t.Obj("MainCanvas"), {44.f, 592.f, 60.f, 100.f},
                            game::build::palette::kPanel);
       },
       "ButtonClicker.MachineScore"},
      {"the market over the offline box", StrangersOverTheDialog,
       [](T& t) {
         t.clock_.Advance(86400);
         t.Rebuild();
         t.Run(1.f);
       },
       "OfflineScript.BoxObj",
       [](T& t) {
         engine::GameObject& market = t.Obj("MarketCanvas");
         market.SetActive(true);
         market.canvas()->sortOrder = 50;
       },
       "MarketButton"},
  };
  return cases;
}

// Each check finds a fault planted in the real scene, and does not before it.
TEST_F(LayoutOverlapTest, EachCheckFindsAFaultPlantedInTheScene) {
  for (const Planted& k : PlantedFaults()) {
    prefs_.DeleteAll();
    clock_ = engine::ManualClock();
    Rebuild();
    Run(1.f);
    c().OfflineScript->Save();
    if (k.open) k.open(*this);
    dialog = k.dialog;
    auto blames = [&] {
      Findings found;
      check = [&](const Frame& f) { found = k.rule(f); };
      Look(k.fault);
      return std::any_of(found.begin(), found.end(), [&](const std::string& line) {
        return line.find(std::string(k.blamed) + " ") != std::string::npos;
      });
    };
    EXPECT_FALSE(blames()) << k.fault << ": found before it was planted";
    k.plant(*this);
    EXPECT_TRUE(blames()) << k.fault;
  }
}

TEST_F(LayoutOverlapTest, NoTwoShownTextsOverlap) {
  WalkFor(OverlappingTexts);
}

TEST_F(LayoutOverlapTest, NoTextRunsOutsideItsBox) {
  WalkFor(TextsOutsideTheirBoxes);
}

TEST_F(LayoutOverlapTest, NoTextIsPartlyHiddenUnderWhatIsDrawnOverIt) {
  WalkFor(PartlyHiddenTexts);
}

TEST_F(LayoutOverlapTest, OnlyAnOpenDialogIsDrawnOverItsBackdrop) {
  WalkFor(StrangersOverTheDialog);
  // Every dialog of the walk was open in some state, so none passes unseen.
  for (const View& view : Views()) {
    if (!view.dialog) continue;
    EXPECT_TRUE(dialogsSeen.count(view.dialog)) << view.name << " never opened";
  }
}

}  // namespace
