#include "game/Settings.h"

#include <toml++/toml.h>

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

// A true/false or a text setting; anything else keeps the built-in value.
template <class T>
void Read(const toml::table& table, std::string_view path, T& target) {
  const auto node = table.at_path(path);
  if (!node) return;
  if (auto v = node.value<T>()) {
    target = *v;
  } else {
    engine::DebugLog::Warning("settings: " + std::string(path) + " has the wrong kind of value");
  }
}

void Read(const toml::table& table, std::string_view path, std::vector<std::string>& target) {
  const auto node = table.at_path(path);
  if (!node) return;
  const toml::array* list = node.as_array();
  std::vector<std::string> texts;
  for (std::size_t i = 0; list && i < list->size(); ++i) {
    if (auto v = list->get(i)->value<std::string>()) texts.push_back(*v);
  }
  if (!list || texts.size() != list->size()) {
    engine::DebugLog::Warning("settings: " + std::string(path) + " is not a list of texts");
    return;
  }
  target = std::move(texts);
}

void Read(const toml::table& table, std::string_view path,
          std::map<std::string, std::string>& target) {
  const auto node = table.at_path(path);
  if (!node) return;
  const toml::table* entries = node.as_table();
  if (!entries) {
    engine::DebugLog::Warning("settings: " + std::string(path) + " is not a table");
    return;
  }
  for (const auto& [key, value] : *entries) {
    if (auto v = value.value<std::string>()) target[std::string(key.str())] = *v;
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
    Read(table, "ads.GooglePlay_ID", s.GooglePlay_ID);
    Read(table, "ads.FillRate", s.AdFillRate);
    Read(table, "ads.VideoSeconds", s.AdVideoSeconds);
    Read(table, "ads.SkipAfterSeconds", s.AdSkipAfterSeconds);
    Read(table, "store.C_PRODUCTS", s.C_PRODUCTS);
    Read(table, "store.NC_PRODUCTS", s.NC_PRODUCTS);
    Read(table, "store.prices", s.Prices);
    Read(table, "store.titles", s.StoreTitles);
    Read(table, "store.FailButton", s.StoreFailButton);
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
