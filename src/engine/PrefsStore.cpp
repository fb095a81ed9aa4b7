/*
 * Holds entries in memory and tracks which keys a commit has to write. Setters and DeleteAll
 * change current_ and mark keys in dirty_; Changes compares those keys with stored_, and Stored
 * brings stored_ level afterwards.
 */
#include "engine/PrefsStore.h"

#include <algorithm>

namespace engine {

void MemoryPrefsStore::SetString(const std::string& key, const std::string& value) {
  current_[key] = value;
  dirty_.insert(key);
}

std::string MemoryPrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = current_.find(key);
  // A key holding an integer counts as absent here and gives the fallback.
  const auto* text = it == current_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return text ? *text : fallback;
}

void MemoryPrefsStore::SetInt(const std::string& key, int value) {
  current_[key] = value;
  dirty_.insert(key);
}

int MemoryPrefsStore::GetInt(const std::string& key, int fallback) const {
  auto it = current_.find(key);
  const int* n = it == current_.end() ? nullptr : std::get_if<int>(&it->second);
  return n ? *n : fallback;
}

bool MemoryPrefsStore::HasKey(const std::string& key) const {
  return current_.count(key) != 0;
}

void MemoryPrefsStore::DeleteAll() {
  // Keys are marked before the map is cleared, or Changes would miss the deletions.
  for (const auto& entry : current_) dirty_.insert(entry.first);
  current_.clear();
}

std::vector<MemoryPrefsStore::Change> MemoryPrefsStore::Changes() const {
  std::vector<Change> changes;
  for (const std::string& key : dirty_) {
    auto cur = current_.find(key);
    auto old = stored_.find(key);
    const bool hasCur = cur != current_.end(), hasOld = old != stored_.end();
    // A value changed from 1 to 2 and back to 1 yields no change, nor does a new key deleted
    // again.
    if (hasCur != hasOld || (hasCur && cur->second != old->second)) {
      changes.push_back({&key, hasCur ? &cur->second : nullptr});
    }
  }
  return changes;
}

void MemoryPrefsStore::Stored(const std::vector<Change>& changes) {
  for (const Change& c : changes) {
    if (c.value) {
      stored_[*c.key] = *c.value;
    } else {
      stored_.erase(*c.key);
    }
  }
  // Cleared last, because the keys in the changes point into dirty_.
  dirty_.clear();
}

std::vector<PrefsStore::Entry> MemoryPrefsStore::KeepNew(const std::vector<Entry>& entries) {
  std::vector<Entry> fresh;
  for (const Entry& e : entries) {
    if (std::find(unreadable_.begin(), unreadable_.end(), e) != unreadable_.end()) continue;
    unreadable_.push_back(e);
    fresh.push_back(e);
  }
  return fresh;
}

}  // namespace engine
