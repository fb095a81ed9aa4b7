#include "platform/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/DebugLog.h"

namespace platform {
namespace {

constexpr int kMaxRaster = 2048;

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const engine::Resources& resources)
    : renderer_(renderer), resources_(resources) {}

SpriteCache::~SpriteCache() {
  for (auto& [path, source] : sources_) {
    if (source.entry.texture) SDL_DestroyTexture(source.entry.texture);
  }
}

const SpriteCache::Entry* SpriteCache::Get(const engine::Sprite& sprite, float drawWidth,
                                           float drawHeight) {
  Source& src = sources_[sprite.path];
  if (src.failed) return nullptr;
  if (src.bytes.empty()) {
    const auto file = resources_.SpriteFile(sprite);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    src.bytes = buffer.str();
    src.svg = file.extension() == ".svg";
    if (src.bytes.empty()) {
      engine::DebugLog::Warning("cannot read sprite " + file.string());
      src.failed = true;
      return nullptr;
    }
  }
  // A picture already at the largest raster is not redone however big it is drawn.
  const bool sharpEnough =
      drawWidth <= src.entry.width * 1.25f && drawHeight <= src.entry.height * 1.25f;
  if (src.entry.texture && (!src.svg || sharpEnough || src.entry.width >= kMaxRaster ||
                            src.entry.height >= kMaxRaster)) {
    return &src.entry;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()));
  SDL_Surface* surface = nullptr;
  if (src.svg) {
    // Rasterise by width; the height follows the picture's own proportions.
    int want = static_cast<int>(std::ceil(std::max(drawWidth, drawHeight * src.entry.aspect)));
    want = std::clamp((want + 15) / 16 * 16, 16, kMaxRaster);
    surface = IMG_LoadSizedSVG_RW(rw, want, 0);
    SDL_RWclose(rw);
  } else {
    surface = IMG_Load_RW(rw, 1);
  }
  if (!surface) {
    engine::DebugLog::Warning("cannot decode sprite " + sprite.path + ": " + IMG_GetError());
    src.failed = true;
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (src.entry.texture) SDL_DestroyTexture(src.entry.texture);
    src.entry = {texture, surface->w, surface->h,
                 static_cast<float>(surface->w) / static_cast<float>(std::max(1, surface->h))};
  }
  SDL_FreeSurface(surface);
  return src.entry.texture ? &src.entry : nullptr;
}

}  // namespace platform
