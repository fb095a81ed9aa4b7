// The shell both clients run the game through: pointers, hover, held cards,
// the focused field and the keys, driven as the desktop and the browser
// drive it and checked by what the real scene then sees.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "engine/SaveTransfer.h"
#include "game/AllComponents.h"
#include "game/persistence/SaveFile.h"
#include "platform/ButtonLook.h"
#include "platform/ClientGame.h"
#include "platform/services/StoreLedger.h"

namespace {

using platform::Key;

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kMute = "MuteButton";
constexpr const char* kPlus = "ButtonClicker.PlusButton";

// Lets an import through: the replaced save is kept nowhere in particular.
struct Transfer final : engine::SaveTransfer {
  std::string Offer(const std::string&) override { return ""; }
  std::string RequestFile() override { return ""; }
  bool CanPaste() const override { return false; }
  std::string RequestPaste() override { return ""; }
  std::string KeepReplaced(const std::string&, double, std::string&) override { return "memory"; }
};

struct ClientGameTest : ::testing::Test {
  engine::MemoryPrefsStore prefs;
  engine::ManualClock clock;
  Transfer transfer;
  std::unique_ptr<platform::ClientGame> game;
  std::map<std::string, int> clicks;
  // What the front end was told: the field that took the keyboard, or null.
  std::vector<const engine::InputField*> told;

  void SetUp() override {
    engine::DebugLog::SetSink(nullptr);
    // A returning player with every level open and money to spend.
    prefs.SetString("FirstStart", "False");
    for (const char* flag : {"lvl1anim", "lvl2anim", "lvl3anim", "lvl4anim"}) {
      prefs.SetString(flag, "True");
    }
    prefs.SetString("playerlevel", std::to_string(game::Tutorial::kTopLevel));
    prefs.SetString("CurrentMoney", "1000000");
    game = std::make_unique<platform::ClientGame>(
        prefs, clock, std::make_unique<platform::StoreLedger>(), 1, nullptr, &transfer);
    game->OnFieldFocus([this](const engine::InputField* field) { told.push_back(field); });
    game->Begin();
    Step(60);
  }

  // True when a frame started the game again on an imported save.
  bool Step(int frames = 1) {
    bool fresh = false;
    for (int i = 0; i < frames; ++i) fresh = game->Frame(kFrame) || fresh;
    return fresh;
  }
  engine::GameObject& Obj(const std::string& name) {
    engine::GameObject* o = game->scene().Find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  const engine::DrawItem& Item(const std::string& name) {
    const engine::DrawItem* item = engine::FindItem(game->items(), &Obj(name));
    if (!item) throw std::runtime_error(name + " is not drawn");
    return *item;
  }
  void Down(const std::string& name, std::int64_t id = 0) {
    game->PointerDown(id, Item(name).centerX(), Item(name).centerY());
  }
  void Up(const std::string& name, std::int64_t id = 0) {
    game->PointerUp(id, Item(name).centerX(), Item(name).centerY());
  }
  void Tap(const std::string& name) {
    Down(name);
    Up(name);
    Step(30);
  }
  void Hover(const std::string& name) { game->Hover(Item(name).centerX(), Item(name).centerY()); }
  // Clicks on `name` are counted in place of what they do, so the screen stays as it is.
  void Count(const std::string& name) {
    clicks[name] = 0;
    Obj(name).button()->onClick = [this, name] { ++clicks[name]; };
  }
  float Brightness(const std::string& name) {
    return platform::LookOf(Item(name), game->Look()).brightness;
  }
  double strikes() { return game->workshop().components().ButtonClicker->TotalHumanClicks; }
  engine::InputField& PassField() { return *Obj("Passwords.PassField").inputField(); }
};

// Without a ledger the store would fail at the first purchase: refused at once.
TEST(ClientGameStartTest, ANullLedgerIsRefused) {
  engine::MemoryPrefsStore prefs;
  engine::ManualClock clock;
  EXPECT_THROW(platform::ClientGame(prefs, clock, nullptr, 1), std::invalid_argument);
}

// A click lands when the pointer that went down on a button is let go over
// it; each finger is followed on its own.
TEST_F(ClientGameTest, AClickIsAPressAndAReleaseOnTheSameButton) {
  const struct {
    const char* what;
    std::function<void(ClientGameTest&)> act;
    int mute;
    int plus;
  } cases[] = {
      {"down and up on one",
       [](auto& t) {
         t.Down(kMute);
         t.Up(kMute);
       },
       1, 0},
      {"let go over another",
       [](auto& t) {
         t.Down(kMute);
         t.Up(kPlus);
       },
       0, 0},
      {"let go off the canvas",
       [](auto& t) {
         t.Down(kMute);
         t.game->PointerUp(0, -1.f, -1.f);
       },
       0, 0},
      {"taken back by the system",
       [](auto& t) {
         t.Down(kMute);
         t.game->PointerCancel(0);
       },
       0, 0},
      {"down on the anvil, up on a button",
       [](auto& t) {
         t.Down("Anvil");
         t.Up(kMute);
       },
       0, 0},
      {"two fingers, each on its own button",
       [](auto& t) {
         t.Down(kMute, 1);
         t.Down(kPlus, 2);
         t.Up(kPlus, 2);
         t.Up(kMute, 1);
       },
       1, 1},
      {"two fingers let go over each other's button",
       [](auto& t) {
         t.Down(kMute, 1);
         t.Down(kPlus, 2);
         t.Up(kMute, 2);
         t.Up(kPlus, 1);
       },
       0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Count(kMute);
    Count(kPlus);
    c.act(*this);
    Step();
    EXPECT_EQ(clicks[kMute], c.mute);
    EXPECT_EQ(clicks[kPlus], c.plus);
    EXPECT_EQ(game->Look().pressed, nullptr) << "still held";
  }
}

// The mouse over a clickable button lights it; a button held down shows
// that instead; nothing else lights.
TEST_F(ClientGameTest, HoverLightsAClickableButtonAndAPressShowsOverIt) {
  constexpr float kRest = 1.f, kLit = 1.12f, kHeld = 0.86f;
  const struct {
    const char* what;
    std::function<void(ClientGameTest&)> act;
    float mute;
    float plus;
  } cases[] = {
      {"nothing", [](auto&) {}, kRest, kRest},
      {"over one", [](auto& t) { t.Hover(kMute); }, kLit, kRest},
      {"moved on to another",
       [](auto& t) {
         t.Hover(kMute);
         t.Hover(kPlus);
       },
       kRest, kLit},
      {"over the anvil",
       [](auto& t) {
         t.Hover(kMute);
         t.Hover("Anvil");
       },
       kRest, kRest},
      {"left the game",
       [](auto& t) {
         t.Hover(kMute);
         t.game->Unhover();
       },
       kRest, kRest},
      {"over one, then held down",
       [](auto& t) {
         t.Hover(kMute);
         t.Down(kMute);
       },
       kHeld, kRest},
      {"a finger on one, the mouse over the other",
       [](auto& t) {
         t.Down(kPlus, 7);
         t.Hover(kMute);
       },
       kLit, kHeld},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game->Unhover();
    c.act(*this);
    Step();  // the look lasts over frames
    EXPECT_FLOAT_EQ(Brightness(kMute), c.mute);
    EXPECT_FLOAT_EQ(Brightness(kPlus), c.plus);
    game->PointerCancel(0);
    game->PointerCancel(7);
  }
  // Nor is what a click cannot land on ever the hovered object.
  Hover("Anvil");
  EXPECT_EQ(game->Look().hovered, nullptr);
}

// A shop card held down buys again and again after a pause; a plain button
// held clicks once, when let go.
TEST_F(ClientGameTest, AHeldCardRepeatsAndAPlainButtonWaitsForTheRelease) {
  Tap("MarketButton");
  const std::string card = "UpgradeClick.CurrObj1";
  Count(card);
  Count("BulkBuy.One");

  Down(card);
  Step(20);  // a third of a second: still the pause
  EXPECT_EQ(clicks[card], 0);
  Step(40);
  const int firstSecond = clicks[card];
  EXPECT_GE(firstSecond, 4);
  Step(60);
  EXPECT_GT(clicks[card] - firstSecond, firstSecond) << "not faster the longer it is held";
  const int held = clicks[card];
  Up(card);
  Step();
  EXPECT_EQ(clicks[card], held) << "the release added a click after repeats";

  Tap(card);
  EXPECT_EQ(clicks[card], held + 1) << "a short tap is one click";

  Down("BulkBuy.One");
  Step(120);
  EXPECT_EQ(clicks["BulkBuy.One"], 0);
  Up("BulkBuy.One");
  Step();
  EXPECT_EQ(clicks["BulkBuy.One"], 1);
}

// A pointer that goes down again without its release (lost to the system)
// starts a new hold: the old one's repeats do not carry over.
TEST_F(ClientGameTest, APointerDownAgainWithoutItsReleaseStartsAfresh) {
  Tap("MarketButton");
  const std::string card = "UpgradeClick.CurrObj1";
  Count(card);
  Down(card);
  Step(120);
  const int held = clicks[card];
  ASSERT_GT(held, 0);
  Down(card);
  Step(10);
  EXPECT_EQ(clicks[card], held) << "the lost hold's repeats went on";
  Up(card);
  Step();
  EXPECT_EQ(clicks[card], held + 1) << "the new press was no tap";
}

// Space strikes the anvil as a tap does, once per key press.
TEST_F(ClientGameTest, SpaceStrikesTheAnvilOncePerPress) {
  const struct {
    const char* what;
    std::function<void(ClientGameTest&)> act;
    double strikes;
  } cases[] = {
      {"a tap",
       [](auto& t) {
         t.Down("Anvil");
         t.Up("Anvil");
       },
       1},
      {"a finger held on it", [](auto& t) { t.Down("Anvil"); }, 1},
      {"Space", [](auto& t) { t.game->KeyDown(Key::Space, false); }, 1},
      {"Space held", [](auto& t) { t.game->KeyDown(Key::Space, true); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double before = strikes();
    c.act(*this);
    Step(30);
    EXPECT_EQ(strikes() - before, c.strikes);
    game->PointerCancel(0);
  }
}

// A button's hotkey clicks it while it is drawn, on either client's spelling
// of the key, but not under the video that covers the game.
TEST_F(ClientGameTest, AHotkeyClicksItsDrawnButton) {
  EXPECT_FALSE(game->KeyDown(Key::Character, false, 'h')) << "the karma card is not drawn";
  Tap("MarketButton");
  Tap("OpenKarmaButton");
  Count("BadKarma.HalfButton");
  Count("BadKarma.UpButton");
  const struct {
    char typed;
    bool repeat;
    int half;
    int up;
  } cases[] = {{'h', false, 1, 0}, {'H', false, 1, 0}, {'h', true, 0, 0},
               {'+', false, 0, 1}, {'=', false, 0, 1}, {'q', false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.typed) + (c.repeat ? " repeated" : ""));
    clicks.clear();
    game->KeyDown(Key::Character, c.repeat, c.typed);
    Step();
    EXPECT_EQ(clicks["BadKarma.HalfButton"], c.half);
    EXPECT_EQ(clicks["BadKarma.UpButton"], c.up);
  }
  ASSERT_TRUE(game->scene().Call("OfflineScript.ShowRewardedVideo1"));
  Step(30);
  ASSERT_TRUE(game->ads().showing());
  clicks.clear();
  game->KeyDown(Key::Character, false, 'h');
  Step();
  EXPECT_EQ(clicks["BadKarma.HalfButton"], 0) << "clicked under the video";
}

// A tapped field takes every key until Enter submits it or Escape or a tap
// elsewhere lets it go; the front end hears of each change.
TEST_F(ClientGameTest, AFocusedFieldTakesTheKeysFromTheGame) {
  Tap("EmeraldWallet");
  ASSERT_TRUE(game->workshop().components().DonatButtonScript->IsOpen());
  std::vector<std::string> submitted;
  PassField().onSubmit = [&](const std::string& text) { submitted.push_back(text); };
  Tap("Passwords.PassField");
  ASSERT_EQ(told, std::vector<const engine::InputField*>{&PassField()});
  EXPECT_TRUE(PassField().focused);

  const double before = strikes();
  EXPECT_TRUE(game->KeyDown(Key::Space, false));
  Step();
  EXPECT_EQ(strikes(), before) << "Space struck the anvil while typing";
  game->TypeText("ab\u00e7");
  game->KeyDown(Key::Backspace, false);  // the two bytes of one character
  EXPECT_EQ(PassField().text, "ab");
  game->KeyDown(Key::Backspace, true);  // a held Backspace goes on erasing
  EXPECT_EQ(PassField().text, "a");
  game->SetFieldText(std::string(40, 'x'));  // the page's box, over the limit
  EXPECT_EQ(PassField().text,
            std::string(static_cast<std::size_t>(PassField().characterLimit), 'x'));
  game->TypeText("y");
  EXPECT_EQ(PassField().text.size(), static_cast<std::size_t>(PassField().characterLimit));

  game->KeyDown(Key::Escape, false);
  Step();
  EXPECT_EQ(told.back(), nullptr);
  EXPECT_FALSE(PassField().focused);
  EXPECT_TRUE(game->workshop().components().DonatButtonScript->IsOpen()) << "Escape went back";

  Tap("Passwords.PassField");
  game->SetFieldText("CODE");
  game->KeyDown(Key::Enter, true);  // a held Enter of an earlier field
  Step();
  EXPECT_TRUE(submitted.empty());
  game->KeyDown(Key::Enter, false);
  Step();
  EXPECT_EQ(submitted, std::vector<std::string>{"CODE"});
  EXPECT_EQ(game->FocusedField(), nullptr);
  EXPECT_EQ(told.back(), nullptr);

  Tap("Passwords.PassField");
  Tap("Passwords.Submit");
  EXPECT_EQ(told.back(), nullptr) << "a tap elsewhere kept the focus";
  EXPECT_EQ(told.size(), 6u);
}

// A field the game takes off the screen, or a game started again on an
// imported save, lets the keyboard go.
TEST_F(ClientGameTest, AFieldGoneFromTheScreenLetsTheKeyboardGo) {
  Tap("EmeraldWallet");
  Tap("Passwords.PassField");
  ASSERT_NE(game->FocusedField(), nullptr);
  ASSERT_TRUE(game->scene().Call("UI.CloseTopPanel"));
  Step(30);
  ASSERT_EQ(engine::FindItem(game->items(), &Obj("Passwords.PassField")), nullptr);
  EXPECT_EQ(game->FocusedField(), nullptr);
  EXPECT_EQ(told.back(), nullptr);

  Tap("EmeraldWallet");
  Tap("Passwords.PassField");
  ASSERT_NE(game->FocusedField(), nullptr);
  game->Save();  // every key in the store, for a whole save to export
  game->host().ImportSave(
      game::SaveFile::Export(prefs, game->workshop().components().OfflineScript->keys()));
  ASSERT_TRUE(Step()) << Obj("SaveBox.Note").label()->text;
  EXPECT_EQ(game->FocusedField(), nullptr);
  EXPECT_EQ(told.back(), nullptr) << "the keyboard stayed up over the new scene";
}

// A hidden page runs no frames: what the workshop made meanwhile is paid on
// the way back, as a start pays time away, and an earlier box's amounts are
// not shown again.
TEST_F(ClientGameTest, ComingBackPaysTheHiddenTimeAsTimeAway) {
  struct Case {
    double away;
    bool box;
    const char* shown;
  };
  for (const Case& k : {Case{600, true, "00:00:10:00"}, Case{20, false, nullptr},
                        Case{3725, true, "00:01:02:05"}}) {
    SCOPED_TRACE(k.away);
    auto& c = game->workshop().components();
    c.ButtonClicker->UpgradedCPS = 10;
    c.OfflineScript->TempAnvilPoints = 7;  // as if an earlier box had shown an exchange
    game->Save();
    const double before = c.ButtonClicker->TotalClicks;
    clock.Advance(k.away);
    game->ComeBack();
    EXPECT_DOUBLE_EQ(c.ButtonClicker->TotalClicks - before, 10 * k.away);
    EXPECT_EQ(c.OfflineScript->TempAnvilPoints, 0);
    Step(12);
    EXPECT_EQ(Obj("OfflineScript.BoxObj").activeSelf(), k.box);
    if (k.shown) {
      EXPECT_EQ(Obj("OfflineScript.OfflineTimeText").label()->text, k.shown);
    }
    c.OfflineScript->StopOfflineBox();
  }
}

}  // namespace
