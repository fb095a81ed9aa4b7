#include "game/Settings.h"

#include <toml++/toml.h>

#include <optional>
#include <string>

#include "engine/DebugLog.h"

namespace game {
namespace {

// The value at `path` as a T, or nothing when it is absent or of another kind
// (which is logged; the built-in value stays).
template <class T>
std::optional<T> Value(const toml::table& table, std::string_view path, const char* kind) {
  const auto node = table.at_path(path);
  if (!node) return std::nullopt;
  if (auto v = node.value<T>()) return v;
  engine::DebugLog::Warning("settings: " + std::string(path) + " is not " + kind +
                            "; using the built-in value");
  return std::nullopt;
}

void Read(const toml::table& table, std::string_view path, float& target) {
  if (auto v = Value<double>(table, path, "a number")) target = static_cast<float>(*v);
}

void Read(const toml::table& table, std::string_view path, double& target) {
  if (auto v = Value<double>(table, path, "a number")) target = *v;
}

void Read(const toml::table& table, std::string_view path, std::string& target) {
  if (auto v = Value<std::string>(table, path, "a text")) target = *v;
}

constexpr std::string_view kCodeKeys[] = {"codes.Developer", "codes.Gift", "codes.Order",
                                          "codes.AP"};

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  Settings s;
  try {
    const toml::table table = toml::parse_file(file.string());
    Read(table, "anvil.SecondsToCPS", s.SecondsToCPS);
    Read(table, "anvil.RateWindowSeconds", s.RateWindowSeconds);
    Read(table, "particles.DestroyTime", s.ParticleDestroyTime);
    for (std::size_t i = 0; i < s.DnUpgEmeralds.size(); ++i) {
      Read(table, "emeralds.DnUpg" + std::to_string(i + 1), s.DnUpgEmeralds[i]);
    }
    static_assert(std::size(kCodeKeys) == std::tuple_size_v<decltype(s.Codes)>);
    for (std::size_t i = 0; i < s.Codes.size(); ++i) Read(table, kCodeKeys[i], s.Codes[i]);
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
