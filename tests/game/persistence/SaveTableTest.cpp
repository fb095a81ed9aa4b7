#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/persistence/OfflineScript.h"
#include "game/settings/PlayerSettings.h"
#include "game/settings/Statistics.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct SaveTableTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
  }
  game::SaveTable& table() { return c().OfflineScript->table(); }
};

// A supplier may not reach the save's own keys, which a new game resets and
// an import replaces.
TEST_F(SaveTableTest, APrefixThatReachesASaveKeyIsRefused) {
  for (const std::string prefix : {"", "Cur", "OfflineTime", "Purchases"}) {
    EXPECT_THROW(table().Supply({prefix, {}, {}}), std::logic_error) << prefix;
  }
  EXPECT_NO_THROW(
      table().Supply({"other.", {}, [] { return std::vector<std::string>{"other.x=1"}; }}));
  const auto entries = table().SuppliedEntries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front().rfind(game::PlayerSettings::kPrefix, 0), 0u);
  EXPECT_EQ(entries.back(), "other.x=1");
}

// The settings and the statistics each supply their own entries.
TEST_F(SaveTableTest, TheSettingsAndTheStatisticsSupplyTheirEntries) {
  std::size_t settings = 0, stats = 0;
  for (const std::string& line : table().SuppliedEntries()) {
    settings += line.rfind(game::PlayerSettings::kPrefix, 0) == 0;
    stats += line.rfind(game::Statistics::kPrefix, 0) == 0;
  }
  EXPECT_EQ(settings, game::PlayerSettings::Keys().size());
  EXPECT_EQ(stats, game::Statistics::Rows().size());
}

}  // namespace
