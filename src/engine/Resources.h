#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Widgets.h"

namespace engine {

// The resource store: every picture under a resource path, in file-name order.
// Sheets are loaded once and kept for the whole run, so Sprite pointers stay
// valid.
class Resources {
 public:
  explicit Resources(std::filesystem::path assetsRoot);

  // All sprites under "Sprites/<path>" (e.g. "Sword1/4x" or "Sprites/Sword1/4x").
  const std::vector<const Sprite*>& LoadAll(const std::string& path);
  // One sprite by its path below Sprites ("UI/anvil.svg"); a sprite marked
  // missing when there is no such file.
  const Sprite* Load(const std::string& path);

  std::filesystem::path SpriteFile(const Sprite& sprite) const;

 private:
  std::filesystem::path root_;
  std::map<std::string, std::vector<const Sprite*>> sheets_;
  std::map<std::string, std::unique_ptr<Sprite>> sprites_;
};

}  // namespace engine
