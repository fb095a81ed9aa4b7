#pragma once

#include <SDL.h>

#include <filesystem>
#include <string_view>

namespace platform {

// Rasterised SVGs kept on disk, so a start does not draw every picture again:
// one file per picture, named by a hash of the file's content and the raster
// size, holding the pixels as ARGB8888. Anything unreadable, short or of
// another size is a miss; a write that fails is only a lost shortcut.
class RasterCache {
 public:
  explicit RasterCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // The raster of `content` asked for at width x height: a new surface (the
  // caller frees it), or null on a miss. The surface has the size the
  // rasteriser gave, which may differ from the size asked for.
  SDL_Surface* Load(std::string_view content, int width, int height) const;
  // Whether a raster of `content` at that size was kept (not whether it reads back whole).
  bool Has(std::string_view content, int width, int height) const;
  void Store(std::string_view content, int width, int height, const SDL_Surface& surface) const;

 private:
  std::filesystem::path File(std::string_view content, int width, int height) const;
  std::filesystem::path dir_;
};

}  // namespace platform
