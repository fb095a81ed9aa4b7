#include "platform/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/DebugLog.h"

namespace platform {
namespace {

constexpr int kMaxRaster = 2048;

// The index-th number of attribute `name` in a start tag (viewBox holds
// four), 0 when absent or not a number.
double Attribute(std::string_view tag, std::string_view name, int index = 0) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t v = tag.find_first_not_of(" \t\r\n", at + name.size());
    if (v == std::string_view::npos || tag[v] != '=') continue;
    v = tag.find_first_not_of(" \t\r\n", v + 1);
    if (v == std::string_view::npos || (tag[v] != '"' && tag[v] != '\'')) continue;
    const std::string value(tag.substr(v + 1, tag.find(tag[v], v + 1) - v - 1));
    std::istringstream numbers(value);
    double number = 0;
    for (int i = 0; i <= index; ++i) {
      if (!(numbers >> number)) return 0;
      if (numbers.peek() == ',') numbers.get();
    }
    return number;
  }
  return 0;
}

// Refuses what the SVG decoder would choke on: a file cut short (no closing
// tag) or a picture without a size (the decoder also leaks on those).
bool SvgLooksWhole(const std::string& bytes, std::string& why) {
  const auto end = bytes.find_last_not_of(" \t\r\n");
  if (end == std::string::npos || end < 5 || bytes.compare(end - 5, 6, "</svg>") != 0) {
    why = "cut short";
    return false;
  }
  const auto open = bytes.find("<svg");
  const auto close = open == std::string::npos ? open : bytes.find('>', open);
  if (close == std::string::npos) {
    why = "no <svg> element";
    return false;
  }
  const std::string_view tag(bytes.data() + open, close - open);
  const bool sized = Attribute(tag, "width") > 0 && Attribute(tag, "height") > 0;
  const bool viewBox = Attribute(tag, "viewBox", 2) > 0 && Attribute(tag, "viewBox", 3) > 0;
  if (!sized && !viewBox) {
    why = "no size";
    return false;
  }
  return true;
}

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
    std::string why;
    if (src.svg && !SvgLooksWhole(src.bytes, why)) {
      engine::DebugLog::Warning("damaged sprite " + file.string() + ": " + why);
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
