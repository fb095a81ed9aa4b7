#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "engine/DebugLog.h"
#include "game/Tuning.h"
#include "game/forge/ForgeTables.h"
#include "support/TempDir.h"

namespace {

double ValueOf(const game::NumberSetting& row) {
  return std::visit([](auto* field) { return static_cast<double>(*field); }, row.field);
}

// A settings file holding only `key = text` (nothing for an empty text).
std::filesystem::path WriteFile(const std::string& key, const std::string& text) {
  static const testing_support::TempDir dir("tapforge-settings");
  const auto file = dir / "settings.toml";
  const auto dot = key.find('.');
  std::ofstream out(file);
  out << "[" << key.substr(0, dot) << "]\n";
  if (!text.empty()) out << key.substr(dot + 1) << " = " << text << "\n";
  return file;
}

struct TuningTest : ::testing::Test {
  void SetUp() override {
    engine::DebugLog::SetSink(nullptr);
    engine::DebugLog::ClearHistory();
  }
};

// Every number of the file, given each kind of bad value, keeps its built-in
// value with one log line naming the key and the range; a value in range is taken.
TEST_F(TuningTest, EveryNumberOutsideItsRangeKeepsTheBuiltInValueWithOneLine) {
  game::Tuning builtIn;
  for (const game::NumberSetting& row : game::Tuning::Numbers(builtIn)) {
    SCOPED_TRACE(row.key);
    const std::string bad[] = {"nan", "inf", "-inf", "0", "-1", "1e300", "\"fast\"", "true", ""};
    for (const std::string& text : bad) {
      SCOPED_TRACE(text.empty() ? "missing" : text);
      if ((text == "0" && row.lo <= 0) || (text == "-1" && row.lo <= -1)) continue;
      engine::DebugLog::ClearHistory();
      game::Tuning s = game::Tuning::Load(WriteFile(row.key, text));
      auto rows = game::Tuning::Numbers(s);
      const auto it =
          std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.key == row.key; });
      ASSERT_NE(it, rows.end());
      EXPECT_EQ(ValueOf(*it), ValueOf(row));
      const auto& log = engine::DebugLog::History();
      const auto lines = std::count_if(log.begin(), log.end(), [&](const std::string& l) {
        return l.find(row.key + " ") != std::string::npos;
      });
      EXPECT_EQ(lines, 1);
    }
    game::Tuning s = game::Tuning::Load(WriteFile(row.key, std::to_string(row.lo)));
    for (const auto& r : game::Tuning::Numbers(s)) {
      if (r.key == row.key) {
        EXPECT_FLOAT_EQ(static_cast<float>(ValueOf(r)), static_cast<float>(row.lo));
      }
    }
  }
}

// A part's price grows at every level bought, the last too, and is saved: at
// the top of its range it must still be a finite float after the last level.
TEST_F(TuningTest, AnAnvilPartAtTheTopOfItsRangeKeepsAFinitePrice) {
  game::Tuning s;
  const auto rows = game::Tuning::Numbers(s);
  for (const game::forge::AnvilPartRow* part :
       {&game::forge::kWaist, &game::forge::kBase, &game::forge::kHorn, &game::forge::kHeel}) {
    SCOPED_TRACE(part->name);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
      return r.key == "forge." + std::string(part->name);
    });
    ASSERT_NE(row, rows.end());
    auto price = static_cast<float>(row->hi);
    for (int level = 0; level < part->levels; ++level) price *= part->growth;
    EXPECT_TRUE(std::isfinite(price)) << row->hi;
  }
}

TEST_F(TuningTest, TheShippedFileIsInRangeAndComplete) {
  game::Tuning::Load(game::Tuning::DefaultAssetsDir() / "settings.toml");
  for (const std::string& line : engine::DebugLog::History()) {
    EXPECT_EQ(line.find("settings:"), std::string::npos) << line;
  }
}

}  // namespace
