#include "platform/sdl/RasterCache.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

namespace platform {
namespace {

// FNV-1a, 64 bits: the content's name; the size and the length travel in the
// header too, so a collision would also need the same length.
std::uint64_t Hash(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// The size asked for is in the file's name; the header holds the size made.
struct Header {
  char magic[8] = {'T', 'F', 'R', 'A', 'S', 'T', '1', '\0'};
  std::uint64_t contentLength = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

constexpr int kMaxSide = 1 << 14;

}  // namespace

std::filesystem::path RasterCache::File(std::string_view content, int width, int height) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.argb",
                static_cast<unsigned long long>(Hash(content)), width, height);
  return dir_ / name;
}

bool RasterCache::Has(std::string_view content, int width, int height) const {
  std::error_code ec;
  return std::filesystem::exists(File(content, width, height), ec);
}

SDL_Surface* RasterCache::Load(std::string_view content, int width, int height) const {
  std::ifstream in(File(content, width, height), std::ios::binary);
  Header h;
  const Header want;
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h) ||
      std::string_view(h.magic, sizeof h.magic) != std::string_view(want.magic, sizeof h.magic) ||
      h.contentLength != content.size() || h.width < 1 || h.height < 1 || h.width > kMaxSide ||
      h.height > kMaxSide) {
    return nullptr;
  }
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* pixels = static_cast<char*>(s->pixels);
  const auto row = static_cast<std::streamsize>(h.width) * 4;
  for (int y = 0; y < h.height; ++y) {
    if (!in.read(pixels + static_cast<std::ptrdiff_t>(y) * s->pitch, row)) {
      SDL_FreeSurface(s);
      return nullptr;
    }
  }
  return s;
}

void RasterCache::Store(std::string_view content, int width, int height,
                        const SDL_Surface& surface) const {
  SDL_Surface* s =
      SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  const auto file = File(content, width, height);
  // Written beside and renamed, so a reader never sees half a file; the
  // name is the writer thread's own, as two pictures may share their bytes.
  auto part = file;
  part += "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    const Header h{.contentLength = content.size(), .width = s->w, .height = s->h};
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    const auto* pixels = static_cast<const char*>(s->pixels);
    for (int y = 0; y < s->h && out; ++y) {
      out.write(pixels + static_cast<std::ptrdiff_t>(y) * s->pitch,
                static_cast<std::streamsize>(s->w) * 4);
    }
    if (!out) ec = std::make_error_code(std::errc::io_error);
  }
  SDL_FreeSurface(s);
  if (!ec) std::filesystem::rename(part, file, ec);
  if (ec) std::filesystem::remove(part, ec);
}

}  // namespace platform
