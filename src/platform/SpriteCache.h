#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/Resources.h"
#include "platform/RasterCache.h"

namespace platform {

// Textures of the scene's sprites. SVGs are rasterised at the size they are
// drawn (at most 4096 px a side) and again only when drawn noticeably
// larger, so they stay sharp. Files above 2 MB are refused.
class SpriteCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    float aspect = 1.f;  // width / height of the picture
  };

  SpriteCache(SDL_Renderer* renderer, const engine::Resources& resources);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // Null when the file cannot be read (logged once).
  const Entry* Get(const engine::Sprite& sprite, float drawWidth, float drawHeight);
  // SVG rasters are kept in `dir` from now on and read back from it.
  void KeepRastersIn(std::filesystem::path dir) { disk_.emplace(std::move(dir)); }

 private:
  struct Source {
    std::string bytes;
    bool svg = false;
    bool failed = false;
    int rasterW = 0;  // the box an SVG was last rasterised into
    int rasterH = 0;
    Entry entry;
  };

  SDL_Renderer* renderer_;
  const engine::Resources& resources_;
  std::map<std::string, Source> sources_;
  std::optional<RasterCache> disk_;
};

}  // namespace platform
