#include <gtest/gtest.h>

#include <string>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct NastrokiaPersTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    firstStart = true;
    Build();
    Step(0.25f);  // past the setup step
  }
  game::NastrokiaPers& np() { return *c().NastrokiaPers; }
  void Type(const std::string& name) { np().NameField->text = name; }
  void PickLook(int n) {
    Click("NastrokiaPers.Skin" + std::to_string(n));
    Step();
  }
  const engine::Sprite* Shown(const std::string& object) {
    const engine::GameObject& o = Obj(object);
    return o.image() ? o.image()->sprite : o.spriteRenderer()->sprite;
  }
  const engine::Sprite* Look(int look, const char* part = "Head") {
    return resources().LoadAll(std::string("Sprites/VeskSprites/") + part)[look];
  }
  float CameraX() { return Obj("MainCamera").transform.position.x; }
};

TEST_F(NastrokiaPersTest, AFirstStartOpensTheSetupScreen) {
  EXPECT_TRUE(np().FirstStart);
  EXPECT_EQ(CameraX(), 700.f);
  EXPECT_TRUE(Obj("SettingsCanvas").canvas()->enabled);
  EXPECT_FALSE(Obj("MainCanvas").canvas()->enabled);
  EXPECT_FALSE(Interactable("NastrokiaPers.ConfirmBut"));
  for (const char* part : game::NastrokiaPers::kPartNames) {
    EXPECT_EQ(resources().LoadAll(std::string("Sprites/VeskSprites/") + part).size(), 4u) << part;
  }
}

// The name counts as it was when the last look was picked.
TEST_F(NastrokiaPersTest, ConfirmTakesTheNameOfTheLastLookChoice) {
  const struct {
    const char* what;
    const char* nameAtPick;  // typed before the look button
    const char* nameAfter;   // typed after it
    bool confirmable;
    const char* playerName;
  } cases[] = {
      {"empty name: the preview changes only", "", "Anna", false, "00"},
      {"typed then picked", "Anna", "Anna", true, "Anna"},
      {"typed after the pick: not taken", "Bo", "Bodil", true, "Bo"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    prefs_.DeleteAll();
    Build();
    Step(0.25f);
    Type(k.nameAtPick);
    PickLook(3);
    Type(k.nameAfter);
    EXPECT_EQ(Shown("NastrokiaPers.HeadObj"), Look(2));
    EXPECT_EQ(np().SkinInt, 2);
    EXPECT_EQ(Interactable("NastrokiaPers.ConfirmBut"), k.confirmable);
    EXPECT_EQ(np().PlayerName, k.playerName);
  }
}

// An empty name later does not take back a confirm button already usable.
TEST_F(NastrokiaPersTest, AnEmptyNameKeepsAnUsableConfirm) {
  Type("Anna");
  PickLook(1);
  Type("");
  PickLook(4);
  EXPECT_TRUE(Interactable("NastrokiaPers.ConfirmBut"));
  EXPECT_EQ(np().PlayerName, "Anna");
  EXPECT_EQ(np().SkinInt, 3);
}

TEST_F(NastrokiaPersTest, ConfirmStartsANewGameInTheWorkshop) {
  c().ButtonClicker->TotalClicks = 12345;  // tapped while the setup was open
  c().DonatScript->TotalEmeralds = 7;
  Type("Anna");
  PickLook(2);
  Click("NastrokiaPers.ConfirmBut");
  Step();
  EXPECT_FALSE(np().FirstStart);
  EXPECT_EQ(CameraX(), 70.f);
  EXPECT_TRUE(Obj("MainCanvas").canvas()->enabled);
  EXPECT_FALSE(Obj("SettingsCanvas").canvas()->enabled);
  EXPECT_FALSE(Obj("OrdersCanvas").canvas()->enabled);
  EXPECT_EQ(c().ButtonClicker->TotalClicks, 0);
  EXPECT_EQ(c().DonatScript->TotalEmeralds, 0);
  for (const char* part : game::NastrokiaPers::kPartNames) {
    EXPECT_EQ(Shown(std::string("NastrokiaPers.") + part + "Obj1"), Look(1, part)) << part;
  }
  // Saved at once: the next start skips the setup.
  EXPECT_EQ(prefs_.GetString("FirstStart", ""), "False");
  EXPECT_EQ(prefs_.GetString("SkinInt", ""), "1");
}

// The chosen name goes into the player record on confirm, so the save keeps
// it, and the workshop's plate shows it, after a restart too.
TEST_F(NastrokiaPersTest, ConfirmKeepsTheChosenNameAndThePlateShowsIt) {
  EXPECT_FALSE(Obj("NamePlate.Plate").activeSelf());  // no name typed yet
  Type("Anna");
  PickLook(2);
  Click("NastrokiaPers.ConfirmBut");
  Step();
  EXPECT_EQ(c().Tutorial->player.name, "Anna");
  EXPECT_EQ(prefs_.GetString("playername", ""), "Anna");  // the new game's save
  EXPECT_TRUE(Obj("NamePlate.Plate").activeSelf());
  EXPECT_EQ(Text("NamePlate.NameText"), "Anna");

  Build();
  Step(0.25f, 2);  // the name comes back 0.1 s after the load, the plate a frame later
  EXPECT_EQ(c().Tutorial->player.name, "Anna");
  EXPECT_EQ(Text("NamePlate.NameText"), "Anna");
  EXPECT_TRUE(Obj("NamePlate.Plate").activeSelf());

  // A record without a typed name (older saves keep "00") shows no plate.
  for (const char* name : {"00", ""}) {
    c().Tutorial->player.name = name;
    Step();
    EXPECT_FALSE(Obj("NamePlate.Plate").activeSelf()) << name;
  }
}

TEST_F(NastrokiaPersTest, LaterStartsDressTheSmithWithoutTheSetup) {
  const struct {
    const char* stored;
    int look;  // shown in the workshop
  } cases[] = {{"3", 3}, {"0", 0}, {"9", 0}, {"-1", 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.stored);
    prefs_.DeleteAll();
    prefs_.SetString("FirstStart", "False");
    prefs_.SetString("SkinInt", k.stored);
    Build();
    Step(0.1f);
    EXPECT_EQ(Shown("NastrokiaPers.HeadObj1"), Look(0));  // dressed 0.2 s in
    Step(0.15f);
    EXPECT_EQ(CameraX(), 70.f);
    EXPECT_FALSE(Obj("SettingsCanvas").canvas()->enabled);
    EXPECT_TRUE(Obj("MainCanvas").canvas()->enabled);
    for (const char* part : game::NastrokiaPers::kPartNames) {
      EXPECT_EQ(Shown(std::string("NastrokiaPers.") + part + "Obj1"), Look(k.look, part)) << part;
    }
  }
}

// The fingers close on the grip and turn with the hammer's stroke.
TEST_F(NastrokiaPersTest, TheSmithsHandHoldsTheHammerThroughTheStroke) {
  engine::GameObject& hammer = Obj("Smith");
  engine::GameObject& fingers = Obj("NastrokiaPers.RightFingObj1");
  EXPECT_EQ(fingers.parent(), &hammer);
  EXPECT_EQ(Obj("Ham1.HamSprite").parent(), &hammer);
  EXPECT_EQ(fingers.WorldPosition().x, hammer.WorldPosition().x);
  EXPECT_EQ(fingers.WorldPosition().y, hammer.WorldPosition().y);
  // The grip in the smith's frame is where the body's frame puts the hand.
  const engine::GameObject& body = Obj("NastrokiaPers.HeadObj1");
  const float left = body.WorldPosition().x - body.transform.size.x / 2.f;
  EXPECT_FLOAT_EQ(left + fingers.transform.pivot.x * fingers.transform.size.x,
                  hammer.WorldPosition().x);
  EXPECT_EQ(fingers.transform.size.x, body.transform.size.x);
}

}  // namespace
