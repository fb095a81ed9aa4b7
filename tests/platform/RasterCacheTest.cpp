/*
 * Checks a disk cache of rendered pictures by storing one small surface and loading it back under
 * the same or other keys, then under the same key with its files damaged. A hit must match pixel
 * for pixel, and every other load must give null. Each test starts with a directory that the
 * fixture names but does not create.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/sdl/RasterCache.h"
#include "support/TempDir.h"

namespace {

struct RasterCacheTest : ::testing::Test {
  void SetUp() override {
    dir = tmp / "rasters";  // made by the cache
    picture = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(picture->pixels);
    // Gives every pixel its own value, so swapped or shifted pixels show up: the last, i = 14, is
    // 0x800E1C2A. Alpha stays 0x80 throughout.
    for (int i = 0; i < 5 * 3; ++i) p[i] = 0x80000000u + static_cast<Uint32>(i * 0x010203);
  }
  void TearDown() override { SDL_FreeSurface(picture); }
  static bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
      // Compares row by row because the two surfaces may have different pitches; padding is left
      // out.
      if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                      static_cast<const char*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
        return false;
    }
    return true;
  }
  testing_support::TempDir tmp{"tapforge-rasters"};
  std::filesystem::path dir;
  SDL_Surface* picture = nullptr;
};

TEST_F(RasterCacheTest, GivesBackThePixelsOfTheSameContentAndSizeOnly) {
  platform::RasterCache cache(dir);
  EXPECT_EQ(cache.Load("<svg/>", 8, 4), nullptr);
  cache.Store("<svg/>", 8, 4, *picture);  // asked 8x4, made 5x3
  SDL_Surface* back = cache.Load("<svg/>", 8, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(SamePixels(back, picture));
  SDL_FreeSurface(back);
  EXPECT_EQ(cache.Load("<svg />", 8, 4), nullptr);  // other content
  EXPECT_EQ(cache.Load("<svg/>", 16, 4), nullptr);  // other size
}

TEST_F(RasterCacheTest, ADamagedFileIsAMiss) {
  platform::RasterCache cache(dir);
  cache.Store("<svg/>", 8, 4, *picture);
  // One byte short is the smallest truncation. The file name is the cache's own affair, so
  // whatever lies in the directory is cut.
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    std::filesystem::resize_file(f.path(), std::filesystem::file_size(f.path()) - 1);
  }
  EXPECT_EQ(cache.Load("<svg/>", 8, 4), nullptr);
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    std::ofstream(f.path(), std::ios::binary | std::ios::trunc) << "not a raster";
  }
  EXPECT_EQ(cache.Load("<svg/>", 8, 4), nullptr);
}

}  // namespace
