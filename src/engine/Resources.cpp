/*
 * Turns resource paths into Sprite records and keeps them by cleaned path, so a repeated request
 * is answered from memory. Sheets hold pointers to the same sprites that single loads return.
 * Failures are kept as well: an absent picture or folder is not looked for again, even if it
 * appears later in the run.
 */
#include "engine/Resources.h"

#include <algorithm>

#include "engine/DebugLog.h"

namespace engine {
namespace {

std::string StripSpritesPrefix(std::string path) {
  constexpr std::string_view kPrefix = "Sprites/";
  // "Sprites/Sword1/4x/" and "Sword1/4x" both come out as "Sword1/4x", so the two spellings share
  // one cache entry.
  if (path.rfind(kPrefix, 0) == 0) path.erase(0, kPrefix.size());
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

bool IsPicture(const std::filesystem::path& p) {
  const auto ext = p.extension().string();
  return ext == ".svg" || ext == ".png";
}

}  // namespace

Resources::Resources(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

const Sprite* Resources::Load(const std::string& path) {
  const auto key = StripSpritesPrefix(path);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second.get();
  const auto file = root_ / "Sprites" / key;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    // Remembered, so a picture used by many objects is reported once; the
    // stand-in keeps the object visible instead of a plain panel.
    DebugLog::Warning("missing sprite: Sprites/" + key);
    auto missing = std::make_unique<Sprite>(Sprite{key, file.stem().string(), true});
    return sprites_.emplace(key, std::move(missing)).first->second.get();
  }
  auto sprite = std::make_unique<Sprite>(Sprite{key, file.stem().string()});
  const Sprite* raw = sprite.get();
  sprites_.emplace(key, std::move(sprite));
  return raw;
}

const std::vector<const Sprite*>& Resources::LoadAll(const std::string& path) {
  const auto key = StripSpritesPrefix(path);
  if (auto it = sheets_.find(key); it != sheets_.end()) return it->second;
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_ / "Sprites" / key, ec)) {
    if (entry.is_regular_file() && IsPicture(entry.path())) {
      names.push_back(entry.path().filename().string());
    }
  }
  if (ec) DebugLog::Warning("missing sprite sheet: Sprites/" + key);
  // Directory order is unspecified, so sorting fixes it. The order is plain text: "10.png" comes
  // before "2.png".
  std::sort(names.begin(), names.end());
  std::vector<const Sprite*> sheet;
  for (const auto& n : names) {
    if (const Sprite* s = Load(key + "/" + n); s && !s->missing) sheet.push_back(s);
  }
  // Map entries stay put when others are added, so the returned reference holds across later
  // loads. A folder that could not be opened leaves an empty sheet.
  return sheets_.emplace(key, std::move(sheet)).first->second;
}

std::filesystem::path Resources::SpriteFile(const Sprite& sprite) const {
  return root_ / "Sprites" / sprite.path;
}

}  // namespace engine
