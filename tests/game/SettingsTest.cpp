/*
 * Feeds the settings loader small files with one key each and checks that bad or missing values
 * fall back to the built-in ones with a single log line. The list of keys and ranges comes from
 * the settings' own table, so a new row is tested without changes here. The log history is shared
 * by the whole process and has to be cleared before each load that is counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "engine/DebugLog.h"
#include "game/Settings.h"
#include "support/TempDir.h"

namespace {

double ValueOf(const game::NumberSetting& row) {
  return std::visit([](auto* field) { return static_cast<double>(*field); }, row.field);
}

// A settings file holding only `key = text` (nothing for an empty text).
std::filesystem::path WriteFile(const std::string& key, const std::string& text) {
  static const testing_support::TempDir dir("tapforge-settings");
  const auto file = dir / "settings.toml";
  // The part before the first dot names the table: a key a.b is written as b under [a].
  const auto dot = key.find('.');
  // Opening truncates what the previous call wrote, and the stream closes on return, so the caller
  // loads a complete file with one key at most.
  std::ofstream out(file);
  out << "[" << key.substr(0, dot) << "]\n";
  if (!text.empty()) out << key.substr(dot + 1) << " = " << text << "\n";
  return file;
}

struct SettingsTest : ::testing::Test {
  void SetUp() override {
    engine::DebugLog::SetSink(nullptr);
    engine::DebugLog::ClearHistory();
  }
};

// Every number of the file, given each kind of bad value, keeps its built-in
// value with one log line naming the key and the range; a value in range is taken.
TEST_F(SettingsTest, EveryNumberOutsideItsRangeKeepsTheBuiltInValueWithOneLine) {
  game::Settings builtIn;
  for (const game::NumberSetting& row : game::Settings::Numbers(builtIn)) {
    SCOPED_TRACE(row.key);
    const std::string bad[] = {"nan", "inf", "-inf", "0", "-1", "1e300", "\"fast\"", "true", ""};
    for (const std::string& text : bad) {
      SCOPED_TRACE(text.empty() ? "missing" : text);
      // Zero and minus one are only bad for rows whose lower limit lies above them.
      if ((text == "0" && row.lo <= 0) || (text == "-1" && row.lo <= -1)) continue;
      engine::DebugLog::ClearHistory();
      game::Settings s = game::Settings::Load(WriteFile(row.key, text));
      // The rows point into s, so they can be read only while s is alive.
      auto rows = game::Settings::Numbers(s);
      const auto it =
          std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.key == row.key; });
      ASSERT_NE(it, rows.end());
      EXPECT_EQ(ValueOf(*it), ValueOf(row));
      const auto& log = engine::DebugLog::History();
      const auto lines = std::count_if(log.begin(), log.end(), [&](const std::string& l) {
        // The space after the key stops a longer key that begins with the same text from being
        // counted.
        return l.find(row.key + " ") != std::string::npos;
      });
      EXPECT_EQ(lines, 1);
    }
    // The lower limit itself must be accepted, so the range includes it.
    game::Settings s = game::Settings::Load(WriteFile(row.key, std::to_string(row.lo)));
    for (const auto& r : game::Settings::Numbers(s)) {
      if (r.key == row.key) {
        EXPECT_FLOAT_EQ(static_cast<float>(ValueOf(r)), static_cast<float>(row.lo));
      }
    }
  }
}

TEST_F(SettingsTest, TheShippedFileIsInRangeAndComplete) {
  game::Settings::Load(game::Settings::DefaultAssetsDir() / "settings.toml");
  for (const std::string& line : engine::DebugLog::History()) {
    EXPECT_EQ(line.find("settings:"), std::string::npos) << line;
  }
}

}  // namespace
