#include "engine/PrefsStore.h"

namespace engine {

void MemoryPrefsStore::SetString(const std::string& key, const std::string& value) {
  ints_.erase(key);
  strings_[key] = value;
}

std::string MemoryPrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? fallback : it->second;
}

void MemoryPrefsStore::SetInt(const std::string& key, int value) {
  strings_.erase(key);
  ints_[key] = value;
}

int MemoryPrefsStore::GetInt(const std::string& key, int fallback) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? fallback : it->second;
}

bool MemoryPrefsStore::HasKey(const std::string& key) const {
  return strings_.count(key) != 0 || ints_.count(key) != 0;
}

void MemoryPrefsStore::DeleteAll() {
  strings_.clear();
  ints_.clear();
}

}  // namespace engine
