#include "game/Settings.h"

#include <toml++/toml.h>

#include <string>

#include "engine/DebugLog.h"

namespace game {
namespace {

void Read(const toml::table& table, std::string_view path, float& target) {
  const auto node = table.at_path(path);
  if (!node) return;
  if (auto v = node.value<double>()) {
    target = static_cast<float>(*v);
  } else {
    engine::DebugLog::Warning("settings: " + std::string(path) + " is not a number; using " +
                              std::to_string(target));
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  Settings s;
  try {
    const toml::table table = toml::parse_file(file.string());
    Read(table, "anvil.SecondsToCPS", s.SecondsToCPS);
    Read(table, "anvil.RateWindowSeconds", s.RateWindowSeconds);
    Read(table, "particles.DestroyTime", s.ParticleDestroyTime);
    for (std::size_t i = 0; i < s.HammerAPToBuy.size(); ++i) {
      Read(table, "forge.Ham" + std::to_string(i + 1), s.HammerAPToBuy[i]);
    }
    Read(table, "forge.WAIST", s.WaistAPToBuy);
    Read(table, "forge.BASE", s.BaseAPToBuy);
    Read(table, "forge.HORN", s.HornAPToBuy);
    Read(table, "forge.HEEL", s.HeelAPToBuy);
    Read(table, "forge.DnUpgGHam", s.EmeraldHammerPrice);
  } catch (const toml::parse_error& e) {
    engine::DebugLog::Error("settings: cannot read " + file.string() + ": " +
                            std::string(e.description()) + "; using built-in values");
  }
  return s;
}

std::filesystem::path Settings::DefaultAssetsDir() {
  return TAPFORGE_ASSETS_DIR;
}

}  // namespace game
