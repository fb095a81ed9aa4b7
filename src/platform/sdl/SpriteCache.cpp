#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>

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

// Where the surface's pixels show; all of it when it has no alpha to tell.
Shown ShownOfSurface(const SDL_Surface& surface) {
  if (!surface.format->Amask || surface.format->BytesPerPixel != 4 || surface.pitch % 4) return {};
  if (SDL_MUSTLOCK(&surface)) return {};
  return ShownOf(static_cast<const std::uint32_t*>(surface.pixels), surface.pitch / 4, surface.w,
                 surface.h, surface.format->Amask);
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

bool SpriteCache::Read(const engine::Sprite& sprite, Source& src) {
  if (src.failed) return false;
  if (!src.bytes.empty()) return true;
  const auto file = resources_.SpriteFile(sprite);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxFileBytes) {
    if (!quiet_)
      engine::DebugLog::Warning("sprite " + file.string() + " is too large (" +
                                std::to_string(size) + " bytes, at most " +
                                std::to_string(kMaxFileBytes) + ")");
    src.failed = true;
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  src.bytes = buffer.str();
  src.svg = file.extension() == ".svg";
  if (src.bytes.empty()) {
    if (!quiet_) engine::DebugLog::Warning("cannot read sprite " + file.string());
    src.failed = true;
    return false;
  }
  std::string why;
  if (src.svg && !SvgLooksWhole(src.bytes, why)) {
    if (!quiet_) engine::DebugLog::Warning("damaged sprite " + file.string() + ": " + why);
    src.failed = true;
    return false;
  }
  return true;
}

// Redone only when drawn noticeably larger than last rasterised; a picture
// at the largest raster is never redone. An SVG is fitted into the drawn box
// whatever size the file declares, so a picture claiming to be 100000 px
// tall cannot ask for gigabytes.
bool SpriteCache::Wanted(const Made& made, bool svg, float drawWidth, float drawHeight, int& w,
                         int& h) {
  const int wantW = RasterSide(drawWidth);
  const int wantH = RasterSide(drawHeight);
  const bool sharpEnough = wantW <= made.w * 1.25f && wantH <= made.h * 1.25f;
  if (made.texture && (!svg || sharpEnough)) return false;
  w = std::max(wantW, made.w);
  h = std::max(wantH, made.h);
  return true;
}

SpriteCache::Raster SpriteCache::Rasterise(const Source& src, int w, int h) const {
  Raster out;
  if (src.svg && disk_) out.surface = disk_->Load(src.bytes, w, h);
  if (out.surface) return out;
  SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()));
  if (src.svg) {
    out.surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    // In the disk cache's format, so a picture read back draws the very same
    // pixels as one just rasterised.
    if (out.surface && out.surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(out.surface, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(out.surface);
      out.surface = argb;
    }
    if (out.surface && disk_) disk_->Store(src.bytes, w, h, *out.surface);
  } else {
    out.surface = IMG_Load_RW(rw, 1);
  }
  if (!out.surface) out.error = IMG_GetError();
  return out;
}

const SpriteCache::Entry* SpriteCache::Install(const std::string& path, Source& src, Raster raster,
                                               int w, int h) {
  SDL_Surface* surface = raster.surface;
  if (!surface) {
    engine::DebugLog::Warning("cannot decode sprite " + path + ": " + raster.error);
    src.failed = true;
    return nullptr;
  }
  const Shown shown = ShownOfSurface(*surface);
  if (src.svg) {
    src.made.w = w;
    src.made.h = h;
    if (!src.entry.texture && shown.empty()) {
      engine::DebugLog::Warning("sprite " + path + " draws nothing");
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (src.entry.texture) SDL_DestroyTexture(src.entry.texture);
    src.entry = {texture, surface->w, surface->h,
                 static_cast<float>(surface->w) / static_cast<float>(std::max(1, surface->h)),
                 shown};
    src.made.texture = true;
  }
  SDL_FreeSurface(surface);
  return src.entry.texture ? &src.entry : nullptr;
}

const SpriteCache::Entry* SpriteCache::Get(const engine::Sprite& sprite, float drawWidth,
                                           float drawHeight) {
  if (sprite.missing) return nullptr;  // already reported by the resource store
  Source& src = sources_[sprite.path];
  if (!Read(sprite, src)) return nullptr;
  int w = 0;
  int h = 0;
  if (!Wanted(src.made, src.svg, drawWidth, drawHeight, w, h)) return &src.entry;
  return Install(sprite.path, src, Rasterise(src, w, h), w, h);
}

const SpriteCache::Entry* SpriteCache::Find(const engine::Sprite& sprite) const {
  const auto it = sources_.find(sprite.path);
  return it != sources_.end() && it->second.entry.texture ? &it->second.entry : nullptr;
}

std::vector<SpriteCache::Job> SpriteCache::Gather(const std::vector<Request>& requests) {
  std::vector<Job> jobs;
  std::map<const Source*, std::size_t> jobOf;
  for (const Request& r : requests) {
    if (r.sprite->missing) continue;
    Source& src = sources_[r.sprite->path];
    if (!Read(*r.sprite, src) || !src.svg) continue;
    auto it = jobOf.find(&src);
    const Made made = it == jobOf.end() ? src.made : jobs[it->second].made;
    int w = 0;
    int h = 0;
    if (!Wanted(made, true, r.width, r.height, w, h)) continue;
    if (it == jobOf.end()) {
      jobOf[&src] = jobs.size();
      jobs.push_back({&r.sprite->path, &src, {true, w, h}, {}});
    } else {
      jobs[it->second].made = {true, w, h};  // the size the frame's Gets would end at
    }
  }
  return jobs;
}

// The decoder and the disk cache touch only their own job's data.
void SpriteCache::RasteriseAll(std::vector<Job>& jobs) const {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
      jobs[i].raster = Rasterise(*jobs[i].src, jobs[i].made.w, jobs[i].made.h);
    }
  };
  const std::size_t helpers =
      std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1u,
                            jobs.empty() ? 0 : jobs.size() - 1);
  std::vector<std::thread> threads;
  try {
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: this one does what is left.
  }
  work();
  for (std::thread& t : threads) t.join();
}

void SpriteCache::Prefetch(const std::vector<Request>& requests) {
  std::vector<Job> jobs = Gather(requests);
  if (jobs.size() < 2) return;  // Get does a single one as well
  RasteriseAll(jobs);
  for (Job& job : jobs) Install(*job.path, *job.src, job.raster, job.made.w, job.made.h);
}

void SpriteCache::Warm(const engine::Resources& resources, std::filesystem::path dir,
                       const std::vector<Request>& requests) {
  SpriteCache cache(nullptr, resources);
  cache.quiet_ = true;  // the cache that draws reports what is wrong, once
  cache.KeepRastersIn(std::move(dir));
  std::vector<Job> jobs = cache.Gather(requests);
  // What the disk already holds is left for the drawing cache to read.
  std::erase_if(jobs, [&](const Job& job) {
    return cache.disk_->Has(job.src->bytes, job.made.w, job.made.h);
  });
  cache.RasteriseAll(jobs);
  for (Job& job : jobs) SDL_FreeSurface(job.raster.surface);
}

}  // namespace platform
