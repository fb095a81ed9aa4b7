/*
 * Drives a scene by hand, one frame at a time, and checks the order and timing of what it runs.
 * Input, delayed calls and removals are queued or scheduled first and take effect in a later Frame
 * call, so the tests alternate between requests and frames. Component callbacks are observed
 * through a shared string log, and the other tests read object state or particle ages directly. A
 * last test checks the ranges of the random number generator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"

namespace {

class Recorder : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Recorder"; }
  // Null until the fixture's Add fills it in. The callbacks dereference it unchecked, so it must
  // be set before the scene runs any of them.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void Awake() override { log->push_back("awake " + tag); }
  void Start() override { log->push_back("start " + tag); }
  void Update(float) override { log->push_back("update " + tag); }
  void OnPress() override { log->push_back("press " + tag); }
};

struct SceneTest : ::testing::Test {
  engine::Scene scene{engine::Services{}};
  std::vector<std::string> log;

  // Reuses an object that already has this name, so adding twice under one name puts two recorders
  // on the same object.
  Recorder& Add(const std::string& object, const std::string& tag) {
    engine::GameObject* o = scene.Find(object);
    if (!o) o = &scene.CreateObject(object);
    auto& r = o->AddComponent<Recorder>();
    r.log = &log;
    r.tag = tag;
    return r;
  }
};

TEST_F(SceneTest, StartOrderThenPressesBeforeUpdates) {
  Add("a", "1");
  Add("b", "2");
  scene.Find("a")->AddCollider();
  scene.Begin();
  scene.QueuePress(*scene.Find("a"));
  scene.Frame(0.1f);
  // The press was queued before the frame, yet it lands after both starts and ahead of both
  // updates.
  const std::vector<std::string> expected = {"awake 1", "awake 2",  "start 1", "start 2",
                                             "press 1", "update 1", "update 2"};
  EXPECT_EQ(log, expected);
}

TEST_F(SceneTest, InputIsRefusedWhenDisabled) {
  Add("anvil", "anvil");
  engine::GameObject& anvil = *scene.Find("anvil");
  anvil.AddCollider().enabled = false;
  engine::GameObject& canvas = scene.CreateObject("canvas");
  canvas.AddCanvas();
  engine::GameObject& button = scene.CreateObject("button", &canvas);
  int clicks = 0;
  button.AddButton().onClick = [&] { ++clicks; };
  scene.Begin();

  scene.QueuePress(anvil);
  button.button()->interactable = false;
  scene.QueueClick(button);
  scene.Frame(0.1f);
  // The first click met a disabled button. This one must be stopped by the disabled canvas alone,
  // so the button is switched back on.
  button.button()->interactable = true;
  canvas.canvas()->enabled = false;
  scene.QueueClick(button);
  scene.Frame(0.1f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "press anvil"), 0);

  // Refused input is dropped, not held back: once everything is enabled, one new click and one new
  // press count as 1 each, where kept ones would have made 3 and 2.
  canvas.canvas()->enabled = true;
  anvil.collider()->enabled = true;
  scene.QueueClick(button);
  scene.QueuePress(anvil);
  scene.Frame(0.1f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "press anvil"), 1);
}

TEST_F(SceneTest, DelayedCallsRunInDueOrderThenScheduleOrder) {
  scene.Begin();
  std::vector<int> order;
  scene.After(0.3f, [&] { order.push_back(3); });
  scene.After(0.1f, [&] { order.push_back(1); });
  scene.After(0.1f, [&] { order.push_back(2); });
  scene.RegisterOperation("Thing.Op", [&] { order.push_back(4); });
  scene.InvokeOperation("Thing.Op", 0.35f);
  // 0.05 s is short of the earliest due time, 0.1 s. The next frame moves the clock to 0.55 s,
  // past all four calls, so a single frame must sort them itself. The named operation, due at 0.35
  // s, shares the same queue.
  scene.Frame(0.05f);
  EXPECT_TRUE(order.empty());
  scene.Frame(0.5f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(SceneTest, DestroyAfterDelayRemovesObjectAndChildren) {
  scene.Begin();
  engine::GameObject& parent = scene.CreateObject("parent");
  scene.CreateObject("child", &parent);
  // A weak handle can be asked whether the object still exists; the plain reference must not be
  // used once the object is removed.
  std::weak_ptr<engine::GameObject> handle = scene.Handle(parent);
  scene.Destroy(parent, 1.f);
  scene.Frame(0.6f);
  EXPECT_FALSE(handle.expired());
  scene.Destroy(parent, 1.f);  // asked again: the first time stands
  scene.Frame(0.6f);
  // The clock is at 1.2 s, past the first deadline of 1 s but short of the 1.6 s a restarted delay
  // would give.
  EXPECT_TRUE(handle.expired());
  EXPECT_EQ(scene.Find("child"), nullptr);
  EXPECT_EQ(scene.Find("parent"), nullptr);
}

TEST_F(SceneTest, FindGivesTheFirstLivingObjectOfAName) {
  engine::GameObject& first = scene.CreateObject("twin");
  engine::GameObject& second = scene.CreateObject("twin");
  EXPECT_EQ(scene.Find("twin"), &first);
  scene.Destroy(first);
  scene.Frame(0.1f);
  EXPECT_EQ(scene.Find("twin"), &second);
  scene.Destroy(second);
  scene.Destroy(second);  // twice: still one removal
  scene.Frame(0.1f);
  EXPECT_EQ(scene.Find("twin"), nullptr);
  engine::GameObject& third = scene.CreateObject("twin");
  EXPECT_EQ(scene.Find("twin"), &third);
}

TEST_F(SceneTest, AnimatedObjectsAdvanceInSceneOrderWhenAddedMidFrame) {
  engine::GameObject& early = scene.CreateObject("early");
  engine::GameObject& trigger = scene.CreateObject("trigger");
  engine::GameObject& late = scene.CreateObject("late");
  engine::GameObject* born = nullptr;
  scene.RegisterOperation("Grow", [&] {
    early.AddParticleSystem().playing = true;  // behind the trigger: from the next frame
    late.AddParticleSystem().playing = true;   // ahead of it: this frame
    born = &scene.CreateObject("born");
    born->AddParticleSystem().playing = true;
  });
  // The event at time 0 calls Grow while the first frame is advancing its animated objects, so the
  // new particle systems join in the middle of that pass.
  trigger.AddAnimation().AddClip({"go", 1.f, false, {}, {{0.f, "Grow"}}});
  trigger.animation()->Play("go");
  scene.Begin();
  scene.Frame(0.25f);
  ASSERT_NE(born, nullptr);
  EXPECT_FLOAT_EQ(trigger.animation()->time(), 0.25f);  // advanced once
  EXPECT_FLOAT_EQ(early.particleSystem()->age, 0.f);
  EXPECT_FLOAT_EQ(late.particleSystem()->age, 0.25f);
  EXPECT_FLOAT_EQ(born->particleSystem()->age, 0.25f);

  scene.Destroy(late);
  engine::GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  born->SetParent(&hidden);  // under a hidden parent: not advanced
  scene.Frame(0.25f);
  scene.Frame(0.25f);
  EXPECT_EQ(scene.Find("late"), nullptr);
  // early missed the first frame and gained 0.25 in each of the next two. born stays at 0.25 while
  // its parent is hidden, then resumes from there without catching up.
  EXPECT_FLOAT_EQ(early.particleSystem()->age, 0.5f);
  EXPECT_FLOAT_EQ(born->particleSystem()->age, 0.25f);
  hidden.SetActive(true);
  scene.Frame(0.25f);
  EXPECT_FLOAT_EQ(born->particleSystem()->age, 0.5f);
}

TEST_F(SceneTest, ActivityFollowsEveryShowHideAndReparent) {
  engine::GameObject& root = scene.CreateObject("root");
  engine::GameObject& mid = scene.CreateObject("mid", &root);
  engine::GameObject& leaf = scene.CreateObject("leaf", &mid);
  engine::GameObject& other = scene.CreateObject("other");
  EXPECT_TRUE(leaf.ActiveInHierarchy());
  root.SetActive(false);
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  EXPECT_FALSE(mid.ActiveInHierarchy());
  leaf.SetParent(&other);
  EXPECT_TRUE(leaf.ActiveInHierarchy());
  other.SetActive(false);
  other.SetActive(false);  // no change: the answer stays right
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  // Both former ancestors, root and other, are still hidden here, so leaf is active only because
  // it has no parent any more.
  leaf.SetParent(nullptr);
  EXPECT_TRUE(leaf.ActiveInHierarchy());
  root.SetActive(true);
  EXPECT_TRUE(mid.ActiveInHierarchy());
}

TEST_F(SceneTest, WorldPositionFollowsCanvasScale) {
  engine::GameObject& canvas = scene.CreateObject("canvas");
  canvas.AddCanvas().worldScale = 0.1f;
  engine::GameObject& text = scene.CreateObject("text", &canvas);
  text.transform.position = {50.f, -350.f, 0.f};
  // The canvas scale of 0.1 turns -350 into -35. Moving by 0.2 in the world is divided by the same
  // scale, so the local position gains 2 and becomes -348.
  EXPECT_FLOAT_EQ(text.WorldPosition().y, -35.f);
  text.MoveWorld({0.f, 0.2f, 0.f});
  EXPECT_FLOAT_EQ(text.transform.position.y, -348.f);
}

TEST(RandomTest, RangesStayInBounds) {
  engine::Random random(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 20000; ++i) {
    const float f = random.Range(0.1f, 100.f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 100.f);
    // Whole-number ranges leave out the upper bound: 2 to 5 gives 2, 3 or 4. An empty range such
    // as 3 to 3 returns its lower bound.
    const int n = random.Range(2, 5);
    ASSERT_GE(n, 2);
    ASSERT_LT(n, 5);
    sawLow |= n == 2;
    sawHigh |= n == 4;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(random.Range(3, 3), 3);
}

}  // namespace
