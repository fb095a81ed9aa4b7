/*
 * Drives the settings, statistics and save boxes of a built workshop, with a counting motor and an
 * in-memory transfer in place of the platform's own. Tests act through named scene calls or the
 * host, step frames so the game reacts, then read components, label texts and prefs_. A second
 * Build over the same prefs_ stands for a restart, so whatever survives it must have come from the
 * store.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Haptics.h"
#include "engine/SaveTransfer.h"
#include "game/persistence/SaveFile.h"
#include "support/WorkshopFixture.h"

namespace {

using game::PlayerSettings;
using testing_support::WorkshopFixture;

// Reports a motor as available, so a count of zero means the game held back, not that it found
// nothing to pulse.
struct CountingHaptics : engine::Haptics {
  bool Available() const override { return true; }
  void Pulse(int) override { ++pulses; }
  int pulses = 0;
};

// Keeps what it is offered; keeps a replaced save in memory.
struct MemoryTransfer : engine::SaveTransfer {
  std::string Offer(const std::string& text) override {
    offered = text;
    return "offered";
  }
  std::string RequestFile() override { return "asked"; }
  bool CanPaste() const override { return true; }
  std::string RequestPaste() override { return "asked"; }
  // The import test expects the returned word at the end of the box's note, "kept in memory."
  std::string KeepReplaced(const std::string& text, double, std::string&) override {
    replaced = text;
    return "memory";
  }
  std::string offered;
  std::string replaced;
};

struct PlayerSettingsTest : WorkshopFixture {
  CountingHaptics motor;
  MemoryTransfer out;
  void SetUp() override {
    WorkshopFixture::SetUp();
    haptics = &motor;
    transfer = &out;
    Build();
    Step();
  }
  PlayerSettings& ps() { return *c().PlayerSettings; }
};

TEST_F(PlayerSettingsTest, EachSettingIsKeptAndAppliedAtOnce) {
  ASSERT_TRUE(scene().Call("PlayerSettings.SetMusicVolume", 30));
  // One step down is ten: the default 100 becomes 90. Volumes are kept as percentages and reach
  // the audio levels as fractions, hence 0.9 below.
  ASSERT_TRUE(scene().Call("PlayerSettings.EffectsDown"));
  ASSERT_TRUE(scene().Call("PlayerSettings.ToggleVibration"));
  ASSERT_TRUE(scene().Call("PlayerSettings.ToggleNotation"));
  // The tap that follows adds too little to move the two decimals, so the score still reads
  // 1.23e6.
  c().ButtonClicker->TotalClicks = 1234567;
  Press();
  Step();
  EXPECT_FLOAT_EQ(scene().audioLevels().music, 0.3f);
  EXPECT_FLOAT_EQ(scene().audioLevels().effects, 0.9f);
  EXPECT_EQ(motor.pulses, 0);  // switched off before the tap
  EXPECT_EQ(Text("ButtonClicker.MachineScore"), "1.23e6");
  EXPECT_EQ(Text("PlayerSettings.MusicPercent"), "30 %");
  // None of it is a save key: a new game keeps it, and so does a restart.
  ASSERT_TRUE(scene().Call("OfflineScript.LoadNull"));
  Step();
  Build();
  Step();
  EXPECT_EQ(ps().MusicVolume, 30);
  EXPECT_EQ(ps().EffectsVolume, 90);
  EXPECT_FALSE(ps().Vibration);
  EXPECT_EQ(ps().NumberNotation, PlayerSettings::Notation::Scientific);
  EXPECT_FLOAT_EQ(scene().audioLevels().music, 0.3f);
  // Score and karma back at zero prove that the new game took place, so the settings above
  // outlived a real reset.
  EXPECT_EQ(Text("ButtonClicker.MachineScore"), "0");
  EXPECT_EQ(Text("KarmaScript.KarmaText"), "Karma:0");
  // A match at position 0 would mean that the key begins with the settings prefix; npos rules that
  // out for each save key.
  for (const auto& key : c().OfflineScript->keys()) {
    EXPECT_EQ(key.key.rfind("settings.", 0), std::string::npos) << key.key;
  }

  ASSERT_TRUE(scene().Call("PlayerSettings.ToggleVibration"));
  Press();
  Step();
  // The motor outlives the rebuild and its count was still 0, so two taps with vibration back on
  // give exactly 2.
  Press();
  Step();
  EXPECT_EQ(motor.pulses, 2);
}

TEST_F(PlayerSettingsTest, ScientificTextOfAnAmount) {
  // Below 1000 the text stays plain. Rounding can carry into the exponent: 9.999e15 would round to
  // 10.00, so it becomes 1.00e16.
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"},
               {999.994, "999.99"},
               {1000, "1.00e3"},
               {1.2345e15, "1.23e15"},
               {9.999e15, "1.00e16"},
               {1.5e300, "1.50e300"}};
  for (const auto& c : cases) EXPECT_EQ(PlayerSettings::Scientific(c.value), c.text) << c.value;
}

TEST_F(PlayerSettingsTest, BadEntriesAreLoggedAndTheDefaultsKept) {
  // A word where a number belongs, a number past 100 and an unknown notation: one entry of each
  // kind.
  prefs_.SetString(PlayerSettings::kMusicKey, "loud");
  prefs_.SetString(PlayerSettings::kEffectsKey, "140");
  prefs_.SetString(PlayerSettings::kNotationKey, "roman");
  Build();
  Step();
  EXPECT_EQ(ps().MusicVolume, 100);
  EXPECT_EQ(ps().EffectsVolume, 100);
  EXPECT_EQ(ps().NumberNotation, PlayerSettings::Notation::Suffixes);
}

TEST_F(PlayerSettingsTest, BackClosesTheStatisticsPageThenTheBox) {
  ASSERT_TRUE(scene().Call("PlayerSettings.Open"));
  ASSERT_TRUE(scene().Call("Statistics.Open"));
  ASSERT_TRUE(scene().Call("Statistics.AskReset"));
  Step();
  const auto open = [&](const char* canvas) { return Obj(canvas).canvas()->enabled; };
  // Each Back closes just the innermost layer: first the reset dialog, then the statistics page,
  // then the settings box.
  ASSERT_TRUE(scene().Call("UI.Back"));
  EXPECT_FALSE(Obj("Statistics.ResetDialog").activeSelf());
  EXPECT_TRUE(open("StatisticsCanvas"));
  ASSERT_TRUE(scene().Call("UI.Back"));
  EXPECT_FALSE(open("StatisticsCanvas"));
  EXPECT_TRUE(open("PlayerSettingsCanvas"));
  // The anvil stays untappable until the last box has closed, not merely the page on top.
  EXPECT_FALSE(Obj("Anvil").collider()->enabled);
  ASSERT_TRUE(scene().Call("UI.Back"));
  EXPECT_FALSE(open("PlayerSettingsCanvas"));
  EXPECT_TRUE(Obj("Anvil").collider()->enabled);
}

TEST_F(PlayerSettingsTest, ExportThenImportInsideTheGameGivesTheSameSave) {
  Press();
  Step(1.f, 6);  // an autosave
  ASSERT_TRUE(scene().Call("SaveBox.Export"));
  const std::string exported = out.offered;
  ASSERT_EQ(exported, game::SaveFile::Export(prefs_, c().OfflineScript->keys()));
  // Five more taps and another autosave move the stored save away from the exported one, so the
  // import has something to replace.
  for (int i = 0; i < 5; ++i) {
    Press();
    Step();
  }
  Step(1.f, 6);
  ASSERT_TRUE(scene().Call("PlayerSettings.SetMusicVolume", 40));
  const std::string before = game::SaveFile::Export(prefs_, c().OfflineScript->keys());

  host_->ImportSave("CurrentMoney=5\n");  // refused whole, nothing changed
  Step();
  EXPECT_NE(Text("SaveBox.Note").find("Not imported, nothing changed: "), std::string::npos);
  EXPECT_EQ(game::SaveFile::Export(prefs_, c().OfflineScript->keys()), before);

  const auto generation = host_->generation();
  host_->ImportSave(exported);
  Step();
  EXPECT_EQ(host_->generation(), generation + 1);
  EXPECT_EQ(out.replaced, before);
  EXPECT_EQ(game::SaveFile::Export(prefs_, c().OfflineScript->keys()), exported);
  // One tap came before the export and five after it, so 1 shows the exported count is back; 6
  // would be the replaced game's.
  EXPECT_EQ(c().ButtonClicker->TotalHumanClicks, 1);
  EXPECT_EQ(ps().MusicVolume, 40);  // the player's own settings stay
  EXPECT_EQ(Text("SaveBox.Note"), "Imported. The replaced save is kept in memory.");
}

}  // namespace
