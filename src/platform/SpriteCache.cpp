#include "platform/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/DebugLog.h"

namespace platform {
namespace {

constexpr int kMaxRaster = 4096;  // pixels a side, however large the picture says it is
// Larger sprite files are refused: the decoder takes minutes over a huge SVG.
constexpr std::uintmax_t kMaxFileBytes = 2u << 20;

// The size to rasterise at for a picture drawn w x h: a multiple of 16,
// within 16 and the largest raster on each side.
int RasterSide(float drawn) {
  const float side = std::isfinite(drawn) ? std::clamp(drawn, 0.f, float(kMaxRaster)) : 0.f;
  return std::clamp((static_cast<int>(std::ceil(side)) + 15) / 16 * 16, 16, kMaxRaster);
}

bool AllTransparent(const SDL_Surface& surface) {
  if (!surface.format->Amask || surface.format->BytesPerPixel != 4) return false;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if (row[x] & surface.format->Amask) return false;
    }
  }
  return true;
}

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
  if (sprite.missing) return nullptr;  // already reported by the resource store
  Source& src = sources_[sprite.path];
  if (src.failed) return nullptr;
  if (src.bytes.empty()) {
    const auto file = resources_.SpriteFile(sprite);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxFileBytes) {
      engine::DebugLog::Warning("sprite " + file.string() + " is too large (" +
                                std::to_string(size) + " bytes, at most " +
                                std::to_string(kMaxFileBytes) + ")");
      src.failed = true;
      return nullptr;
    }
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
  // Redone only when drawn noticeably larger than last rasterised; a
  // picture at the largest raster is never redone.
  const int wantW = RasterSide(drawWidth);
  const int wantH = RasterSide(drawHeight);
  const bool sharpEnough = wantW <= src.rasterW * 1.25f && wantH <= src.rasterH * 1.25f;
  if (src.entry.texture && (!src.svg || sharpEnough)) return &src.entry;
  SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()));
  SDL_Surface* surface = nullptr;
  if (src.svg) {
    // Fitted into the drawn box whatever size the file declares, so a
    // picture claiming to be 100000 px tall cannot ask for gigabytes.
    const int w = std::max(wantW, src.rasterW);
    const int h = std::max(wantH, src.rasterH);
    if (disk_) surface = disk_->Load(src.bytes, w, h);
    if (!surface) {
      surface = IMG_LoadSizedSVG_RW(rw, w, h);
      if (surface && disk_) disk_->Store(src.bytes, w, h, *surface);
    }
    SDL_RWclose(rw);
    if (surface) {
      src.rasterW = w;
      src.rasterH = h;
      if (!src.entry.texture && AllTransparent(*surface)) {
        engine::DebugLog::Warning("sprite " + sprite.path + " draws nothing");
      }
    }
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
