/*
 * Starts from the built-in values and lays the entries of a TOML file over them one at a time.
 * Load parses the whole file first, then calls Read for each key it knows, and the type of the
 * target field picks the overload. An absent key leaves its target alone without a log line, while
 * a value of the wrong kind leaves it alone with a warning. Each entry stands by itself, so one
 * bad value does not stop the ones after it.
 */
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

// Read as a double, the width of a TOML float, and narrowed only on assignment.
void Read(const toml::table& table, std::string_view path, float& target) {
  if (auto v = Value<double>(table, path, "a number")) target = static_cast<float>(*v);
}

void Read(const toml::table& table, std::string_view path, double& target) {
  if (auto v = Value<double>(table, path, "a number")) target = *v;
}

void Read(const toml::table& table, std::string_view path, std::string& target) {
  if (auto v = Value<std::string>(table, path, "a text")) target = *v;
}

// Matched to Settings::Codes by position, so reordering these keys moves each code to another
// slot.
constexpr std::string_view kCodeKeys[] = {"codes.Developer", "codes.Gift", "codes.Order",
                                          "codes.AP"};

// A true/false or a text setting; anything else keeps the built-in value.
template <class T>
void Read(const toml::table& table, std::string_view path, T& target) {
  const auto node = table.at_path(path);
  if (!node) return;
  // A float, double or std::string target takes its exact non-template overload instead; a bool
  // such as StoreFailButton lands here.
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
  // All or nothing: texts skips elements that are not strings, so ["a", 2, "b"] gives 2 texts for
  // 3 elements and the target stays whole. An empty list passes and empties the target.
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
  // Merged key by key: entries already in the target stay unless the file names them, and a value
  // that is not a string is skipped.
  for (const auto& [key, value] : *entries) {
    if (auto v = value.value<std::string>()) target[std::string(key.str())] = *v;
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  Settings s;
  try {
    // Throws before the first Read when the file cannot be opened or parsed, so the catch below
    // returns purely built-in values.
    const toml::table table = toml::parse_file(file.string());
    Read(table, "anvil.SecondsToCPS", s.SecondsToCPS);
    Read(table, "anvil.RateWindowSeconds", s.RateWindowSeconds);
    Read(table, "particles.DestroyTime", s.ParticleDestroyTime);
    for (std::size_t i = 0; i < s.DnUpgEmeralds.size(); ++i) {
      // Keys count from 1 and the array from 0: i = 0 reads emeralds.DnUpg1.
      Read(table, "emeralds.DnUpg" + std::to_string(i + 1), s.DnUpgEmeralds[i]);
    }
    // Compares the counts only; the order of the keys is not checked.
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
