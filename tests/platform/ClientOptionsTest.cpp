/*
 * Checks how the client settles its start-up options from the command line and the environment,
 * and how it tests the assets and data folders. The environment comes in as a lookup function over
 * a fixed map, so the option cases do not depend on the variables of the machine running them. A
 * parse is judged by its result: either options is set, or it is absent and error holds a text.
 * The folder checks run against real files under directories obtained from TempDir.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/ClientOptions.h"
#include "support/TempDir.h"

namespace {

// The lambda owns its copy of the map, so the lookup stays usable after this call returns. An
// absent name gives nullopt, a name set to nothing gives an empty string; the data folder cases
// cover both.
platform::EnvLookup Env(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(ClientOptionsTest, DataDirFollowsTheBaseDirectoryRules) {
  const struct {
    std::map<std::string, std::string> env;
    const char* want;
  } cases[] = {
      {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/tapforge"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/tapforge"},
      // A relative value is not a base directory.
      {{{"XDG_DATA_HOME", "rel/dir"}, {"HOME", "/home/p"}}, "/home/p/.local/share/tapforge"},
      {{{"HOME", "/home/p"}}, "/home/p/.local/share/tapforge"},
  };
  // Each case runs through DefaultDataDir and through a parse without arguments, so the parser's
  // default cannot drift from the function's.
  for (const auto& k : cases) {
    EXPECT_EQ(platform::DefaultDataDir(Env(k.env)), k.want);
    const auto parsed = platform::ParseClientArgs({}, Env(k.env));
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->dataDir, k.want);
  }
}

TEST(ClientOptionsTest, ParsesTheCommandLine) {
  const auto env = Env({{"HOME", "/home/p"}});
  const auto ok = platform::ParseClientArgs(
      {"--data-dir", "/tmp/x", "--screenshot", "a.png", "--frames", "30", "--press-anvil", "20",
       "--seed", "7", "--click", "OrdersButton", "--click", "LevelsSwordGenerator.CurButton1"},
      env);
  ASSERT_TRUE(ok.options) << ok.error;
  EXPECT_EQ(ok.options->dataDir, "/tmp/x");
  EXPECT_EQ(ok.options->screenshot, "a.png");
  EXPECT_EQ(ok.options->frames, 30);
  EXPECT_EQ(ok.options->pressAnvil, 20);
  EXPECT_EQ(ok.options->seed, 7u);
  EXPECT_EQ(ok.options->clicks,
            (std::vector<std::string>{"OrdersButton", "LevelsSwordGenerator.CurButton1"}));

  // Some values here are fine in themselves: "--frames 30" passes above beside --screenshot and is
  // refused alone, as are --press-anvil and --click. Every list needs at least one entry, because
  // the failure text reads args.front().
  const std::vector<std::vector<std::string>> bad = {
      {"--data-dir"},
      {"--data-dir", ""},
      {"--frames", "0"},
      {"--frames", "ten"},
      {"--screenshot", "a.png", "--press-anvil", "-1"},
      {"--press-anvil", "3"},
      {"--frames", "30"},
      {"--click", "OrdersButton"},
      {"--screenshot", "a.png", "--click"},
      {"--bogus"},
      {"--screenshot"},
      {"--seed", "12x"},
  };
  for (const auto& args : bad) {
    const auto parsed = platform::ParseClientArgs(args, env);
    EXPECT_FALSE(parsed.options) << args.front();
    EXPECT_FALSE(parsed.error.empty()) << args.front();
  }
}

TEST(ClientOptionsTest, MissingAssetsNameThePathThatIsMissing) {
  const testing_support::TempDir tmp("assets_check", TAPFORGE_TEST_TMP);
  const auto& base = tmp.path();
  std::filesystem::create_directories(base / "no_settings");
  std::filesystem::create_directories(base / "whole");
  // An empty settings.toml is enough for the folder to count as whole: presence is checked here,
  // not content.
  std::ofstream(base / "whole" / "settings.toml") << "";
  const struct {
    std::filesystem::path assets;
    std::string named;  // empty: nothing missing
  } cases[] = {
      {base / "gone", (base / "gone").string()},
      {base / "no_settings", (base / "no_settings" / "settings.toml").string()},
      {base / "whole", ""},
  };
  for (const auto& k : cases) {
    const std::string why = platform::MissingAssets(k.assets);
    if (k.named.empty()) {
      EXPECT_EQ(why, "") << k.assets;
    } else {
      // Searches for the path instead of comparing the whole message, which leaves the wording
      // free to change.
      EXPECT_NE(why.find(k.named), std::string::npos) << why;
    }
  }
}

TEST(ClientOptionsTest, CreatesAMissingDataDirAndRefusesAFile) {
  const testing_support::TempDir tmp("datadir", TAPFORGE_TEST_TMP);
  const auto& base = tmp.path();
  EXPECT_TRUE(platform::EnsureDataDir(base / "nested" / "tapforge"));
  EXPECT_TRUE(std::filesystem::is_directory(base / "nested" / "tapforge"));
  EXPECT_TRUE(platform::EnsureDataDir(base / "nested" / "tapforge"));  // already there
  std::ofstream(base / "plain-file") << "x";
  EXPECT_FALSE(platform::EnsureDataDir(base / "plain-file"));
}

}  // namespace
