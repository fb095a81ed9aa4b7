#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/PrefsStore.h"

namespace platform {

// The preferences in the browser's localStorage, one entry a key: the key is
// "tapforge.int.<key>" or "tapforge.text.<key>" and the value the same text
// the desktop store keeps. Reads and writes go to a memory copy; Commit()
// sends the keys changed since the last commit in one call, and none at all
// when nothing changed.
class LocalStoragePrefsStore final : public engine::PrefsStore {
 public:
  LocalStoragePrefsStore();

  void SetString(const std::string& key, const std::string& value) override;
  std::string GetString(const std::string& key, const std::string& fallback) const override;
  void SetInt(const std::string& key, int value) override;
  int GetInt(const std::string& key, int fallback) const override;
  bool HasKey(const std::string& key) const override;
  void DeleteAll() override;
  void Commit() override;

  int commits() const { return commits_; }

 private:
  using Value = std::variant<int, std::string>;
  std::map<std::string, Value> current_;
  std::set<std::string> dirty_;
  int commits_ = 0;
};

}  // namespace platform
