#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "platform/PaintMetrics.h"
#include "platform/sdl/RasterCache.h"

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
    Shown shown;         // of the texture's pixels
  };

  SpriteCache(SDL_Renderer* renderer, const engine::Resources& resources);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // Null when the file cannot be read (logged once).
  const Entry* Get(const engine::Sprite& sprite, float drawWidth, float drawHeight);
  // The texture made last, if any, without making one.
  const Entry* Find(const engine::Sprite& sprite) const;
  struct Request {
    const engine::Sprite* sprite;
    float width;
    float height;
  };
  // Rasterises, several at a time, the SVGs a frame is about to draw at
  // these sizes and has no sharp enough texture for: the first frame and a
  // panel opened for the first time draw many new pictures at once.
  void Prefetch(const std::vector<Request>& requests);
  // Fills the disk cache in `dir` with the rasters these requests will ask
  // for, before there is a renderer: the first frame then reads them back
  // instead of rasterising while the player waits.
  static void Warm(const engine::Resources& resources, std::filesystem::path dir,
                   const std::vector<Request>& requests);
  // SVG rasters are kept in `dir` from now on and read back from it.
  void KeepRastersIn(std::filesystem::path dir) { disk_.emplace(std::move(dir)); }

 private:
  struct Made {
    bool texture = false;
    int w = 0;  // the box an SVG was last rasterised into
    int h = 0;
  };
  struct Source {
    std::string bytes;
    bool svg = false;
    bool failed = false;
    Made made;
    Entry entry;
  };
  struct Raster {
    SDL_Surface* surface = nullptr;
    std::string error;
  };

  struct Job {
    const std::string* path;
    Source* src;
    Made made;  // the box to rasterise into
    Raster raster;
  };
  std::vector<Job> Gather(const std::vector<Request>& requests);
  void RasteriseAll(std::vector<Job>& jobs) const;

  // The file's bytes, read once; false when the sprite cannot be used (logged once).
  bool Read(const engine::Sprite& sprite, Source& src);
  // The box to rasterise into for a picture drawn this large, false when the
  // texture made will do.
  static bool Wanted(const Made& made, bool svg, float drawWidth, float drawHeight, int& w, int& h);
  // Safe on any thread: reads the source and the disk cache only.
  Raster Rasterise(const Source& src, int w, int h) const;
  const Entry* Install(const std::string& path, Source& src, Raster raster, int w, int h);

  SDL_Renderer* renderer_;
  const engine::Resources& resources_;
  std::map<std::string, Source> sources_;
  std::optional<RasterCache> disk_;
  bool quiet_ = false;
};

}  // namespace platform
