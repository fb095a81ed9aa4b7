/*
 * Checks how scene objects become a flat list of placed items, and which object a pointer position
 * on that list reaches. The fixture builds the workshop scene and steps it once; each probe then
 * lays the scene out afresh, so changes made to objects in a test show in the next one. Placement,
 * hit kinds, stacking, rotation and inherited alpha are all checked on the 720x1280 logical
 * canvas.
 */
#include <gtest/gtest.h>

#include "game/scene/SceneBuilder.h"
#include "platform/SceneLayout.h"
#include "support/WorkshopFixture.h"

namespace {

using platform::Hit;
using testing_support::WorkshopFixture;

struct SceneLayoutTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    Step();
  }
  // Rebuilds the shared list and returns a reference into it, so the reference is good only until
  // the list is next rebuilt, by this method, At or a test.
  const platform::DrawItem& Item(const std::string& name) {
    items = platform::BuildDrawList(scene());
    const platform::DrawItem* item = platform::FindItem(items, &Obj(name));
    EXPECT_NE(item, nullptr) << name;
    // A missing item only records a failure, so the caller still needs something to refer to that
    // outlives the call.
    static platform::DrawItem none;
    return item ? *item : none;
  }
  // Probes the item's placement point, not its top left corner. Item has just refreshed the list,
  // so the hit test sees the same layout.
  Hit At(const std::string& name) {
    const platform::DrawItem& item = Item(name);
    return platform::HitTest(items, item.x, item.y);
  }
  // A panel of a higher canvas over the whole screen, as the shop and orders open.
  engine::GameObject& Overlay(int sortOrder) {
    engine::GameObject& canvas = scene().CreateObject("Overlay");
    canvas.AddCanvas().sortOrder = sortOrder;
    // At ten logical pixels per world unit, 0.1 makes one canvas pixel one logical pixel, so the
    // 720x1280 panel covers the screen exactly.
    canvas.canvas()->worldScale = 0.1f;
    canvas.transform.position.x = game::build::kWorkshopX;
    engine::GameObject& panel = scene().CreateObject("Overlay.Panel", &canvas);
    panel.transform.size = {720.f, 1280.f};
    panel.AddImage();
    return canvas;
  }
  std::vector<platform::DrawItem> items;
};

TEST_F(SceneLayoutTest, WorldAndCanvasPlacementMeetOnTheLogicalCanvas) {
  // World units through the camera (ten pixels each, y up from the middle),
  // canvas pixels through the canvas's world scale: both land in the same space.
  const engine::GameObject& anvil = Obj("Anvil");
  const platform::DrawItem& a = Item("Anvil");
  const float cameraX = Obj("MainCamera").transform.position.x;
  // An anvil 3 units right of the camera and 2 up would land at x 390, y 620.
  EXPECT_FLOAT_EQ(a.x, 360.f + (anvil.transform.position.x - cameraX) * 10.f);
  EXPECT_FLOAT_EQ(a.y, 640.f - anvil.transform.position.y * 10.f);
  EXPECT_FLOAT_EQ(a.w, anvil.transform.size.x * 10.f);

  const engine::GameObject& score = Obj("ButtonClicker.MachineScore");
  const platform::DrawItem& s = Item("ButtonClicker.MachineScore");
  // The label is placed by its middle, so half its size comes off to reach the edge: with y 500
  // and height 60, the top is 640 - 500 - 30 = 110.
  EXPECT_FLOAT_EQ(s.left(), 360.f + score.transform.position.x - score.transform.size.x / 2.f);
  EXPECT_FLOAT_EQ(s.top(), 640.f - score.transform.position.y - score.transform.size.y / 2.f);
  EXPECT_FLOAT_EQ(s.h, score.transform.size.y);
  EXPECT_FLOAT_EQ(s.unitScale, 1.f);
}

TEST_F(SceneLayoutTest, PointerReachesTheTopmostTaker) {
  // A blocked hit still names the object that stopped it, so both the kind and the object are
  // compared for every case.
  const struct {
    const char* object;
    Hit::Kind kind;
  } cases[] = {
      {"Anvil", Hit::Kind::Press},
      {"MuteButton", Hit::Kind::Click},
      {"HeaderBar", Hit::Kind::Blocked},
      // No emerald yet: the button is dimmed and swallows the click.
      {"ButtonClicker.PlusButton", Hit::Kind::Blocked},
  };
  for (const auto& k : cases) {
    const Hit hit = At(k.object);
    EXPECT_EQ(hit.kind, k.kind) << k.object;
    EXPECT_EQ(hit.object, &Obj(k.object)) << k.object;
  }
  // A caption does not take its button's click.
  const platform::DrawItem& caption = Item("MuteButton.Caption");
  EXPECT_EQ(platform::HitTest(items, caption.x, caption.y).object, &Obj("MuteButton"));
  // The bare wall takes nothing.
  items = platform::BuildDrawList(scene());
  EXPECT_EQ(platform::HitTest(items, 360.f, 420.f).kind, Hit::Kind::None);
}

TEST_F(SceneLayoutTest, DisabledColliderAndCoveringPanelKeepTheAnvilUntouched) {
  Obj("Anvil").collider()->enabled = false;
  EXPECT_EQ(At("Anvil").kind, Hit::Kind::None);
  Obj("Anvil").collider()->enabled = true;

  // The panel has an image but no button, so it stops the pointer without taking a click.
  engine::GameObject& overlay = Overlay(15);
  EXPECT_EQ(At("Anvil").kind, Hit::Kind::Blocked);
  // It covers the main screen's buttons too, until it sorts below them.
  EXPECT_EQ(At("MuteButton").kind, Hit::Kind::Blocked);
  overlay.canvas()->sortOrder = 5;
  EXPECT_EQ(At("MuteButton").kind, Hit::Kind::Click);
  overlay.canvas()->enabled = false;
  EXPECT_EQ(At("Anvil").kind, Hit::Kind::Press);
  // Enabled again so that the inactive object alone has to take the panel out of the way.
  overlay.canvas()->enabled = true;
  overlay.SetActive(false);
  EXPECT_EQ(At("Anvil").kind, Hit::Kind::Press);
}

TEST_F(SceneLayoutTest, LaterChildrenDrawOverEarlierOnesAndRotationTurnsTheHitArea) {
  engine::GameObject& canvas = Overlay(40);
  // Without this the full-screen panel would also be in the list, and the test is about the two
  // siblings only.
  canvas.children().front()->SetActive(false);
  engine::GameObject& first = scene().CreateObject("First", &canvas);
  first.transform.size = {200.f, 40.f};
  first.AddButton();
  engine::GameObject& second = scene().CreateObject("Second", &canvas);
  second.transform.size = {200.f, 40.f};
  second.AddImage();
  items = platform::BuildDrawList(scene());
  // Both boxes share the centre. The later one wins although it has no button and the one beneath
  // does.
  EXPECT_EQ(platform::HitTest(items, 360.f, 640.f).object, &second);

  second.SetActive(false);
  first.transform.rotation = 90.f;  // now standing upright
  items = platform::BuildDrawList(scene());
  // Turned, the 200x40 box reaches 100 up and down but only 20 sideways, so 90 below the middle is
  // inside and 90 to the right is outside. Unturned, the two results would swap.
  EXPECT_EQ(platform::HitTest(items, 360.f, 640.f + 90.f).object, &first);
  EXPECT_EQ(platform::HitTest(items, 360.f + 90.f, 640.f).object, nullptr);
}

TEST_F(SceneLayoutTest, GroupAlphaMultipliesDownTheHierarchy) {
  Obj("MainCanvas").alpha = 0.5f;
  Obj("MuteButton").alpha = 0.5f;
  // The caption gets 0.5 from the canvas times 0.5 from its button; the header has only the canvas
  // above it to dim it.
  EXPECT_FLOAT_EQ(Item("MuteButton.Caption").alpha, 0.25f);
  EXPECT_FLOAT_EQ(Item("HeaderBar").alpha, 0.5f);
}

}  // namespace

namespace {

TEST_F(SceneLayoutTest, CodeBoxTakesTheFocusThroughItsPlaceholder) {
  ASSERT_TRUE(scene().Call("EmeraldPanel.Open"));
  Step();
  // The probe aims at the placeholder, but the hit must name the field, since that is what
  // receives the focus.
  const Hit hit = At("Passwords.Placeholder");
  EXPECT_EQ(hit.kind, Hit::Kind::Focus);
  EXPECT_EQ(hit.object, &Obj("Passwords.PassField"));
}

}  // namespace
