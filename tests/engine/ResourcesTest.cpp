/*
 * Runs the resource loader against a throwaway directory and checks that a failed load is
 * remembered and logged once, and that loading a folder returns the same sprite objects as loading
 * its files singly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/DebugLog.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

TEST(ResourcesTest, AMissingPictureIsReportedOnceAndSheetsKeepFileNameOrder) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const fs::path root =
      fs::temp_directory_path() / ("tapforge_resources_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Sprites" / "Sheet");
  for (const char* name : {"10_c.svg", "02_b.png", "01_a.svg", "notes.txt"}) {
    std::ofstream(root / "Sprites" / "Sheet" / name) << "x";
  }
  engine::DebugLog::SetSink(nullptr);
  engine::DebugLog::ClearHistory();
  engine::Resources resources(root);

  const engine::Sprite* gone = resources.Load("UI/gone.svg");
  ASSERT_NE(gone, nullptr);
  EXPECT_TRUE(gone->missing);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(resources.Load("UI/gone.svg"), gone);
  EXPECT_EQ(engine::DebugLog::History().size(), 1u);

  const auto& sheet = resources.LoadAll("Sprites/Sheet/");
  // Four files were written but notes.txt yields no sprite. They were created as 10, 02, 01, so
  // this order comes from sorting.
  ASSERT_EQ(sheet.size(), 3u);
  EXPECT_EQ(sheet[0]->name, "01_a");
  EXPECT_EQ(sheet[1]->name, "02_b");
  EXPECT_EQ(sheet[2]->name, "10_c");
  EXPECT_EQ(resources.Load("Sheet/02_b.png"), sheet[1]);  // one sprite per file
  fs::remove_all(root);
}

}  // namespace
