/*
 * Moves preferences between the memory copy of the base class and the page, packed as one string
 * of separated records in either direction. The constructor unpacks what the page has stored into
 * current_ and takes the same as stored_, the state that later changes are measured against.
 * Commit() packs only the differences, sends them in one call and marks them as stored. Unreadable
 * entries take a path of their own, as plain lines.
 */
#include "platform/web/LocalStoragePrefsStore.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>

#include "engine/DebugLog.h"

namespace platform {
namespace {

// Records are "kind\x1fkey\x1fvalue", joined by \x1e; kind is i, s or d (delete).
constexpr char kField = '\x1f';
constexpr char kRecord = '\x1e';

// clang-format off
EM_JS(char*, tf_storage_load, (), {
  var s = Tapforge.storageLoad(); var n = lengthBytesUTF8(s) + 1; var p = _malloc(n); stringToUTF8(s, p, n); return p;
});
EM_JS(void, tf_storage_write, (const char* batch, int length), {
  Tapforge.storageWrite(UTF8ToString(batch, length));
});
EM_JS(void, tf_storage_keep, (const char* lines, int length), {
  Tapforge.storageKeep(UTF8ToString(lines, length));
});
// clang-format on

}  // namespace

LocalStoragePrefsStore::LocalStoragePrefsStore() {
  char* raw = tf_storage_load();
  const std::string all = raw ? raw : "";
  std::free(raw);
  std::size_t at = 0;
  while (at < all.size()) {
    std::size_t end = all.find(kRecord, at);
    if (end == std::string::npos) end = all.size();
    const std::string record = all.substr(at, end - at);
    // Steps over the separator; after the last record this lies past the end and stops the loop.
    at = end + 1;
    const std::size_t a = record.find(kField);
    const std::size_t b = a == std::string::npos ? a : record.find(kField, a + 1);
    // A record with fewer than two separators is skipped, the rest still load.
    if (b == std::string::npos) continue;
    const std::string key = record.substr(a + 1, b - a - 1);
    // Everything after the second separator, so a text value may itself contain \x1f.
    const std::string value = record.substr(b + 1);
    if (record.compare(0, a, "i") == 0) {
      int n = 0;
      // The whole value must parse: "12" loads as 12, while "12x", an empty value or one too large
      // for an int is dropped.
      const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // A damaged number is left out rather than read as something else.
      if (ec == std::errc() && p == value.data() + value.size()) current_[key] = n;
    } else if (record.compare(0, a, "s") == 0) {
      current_[key] = value;
    }
  }
  stored_ = current_;
}

void LocalStoragePrefsStore::Commit() {
  const std::vector<Change> changes = Changes();
  if (changes.empty()) {
    dirty_.clear();
    return;
  }
  std::string batch;
  for (const Change& c : changes) {
    if (!batch.empty()) batch += kRecord;
    const std::string& key = *c.key;
    // A value written over one of the other kind clears that first; the
    // page then sets the key alone, one storage call a value.
    const auto was = stored_.find(key);
    if (c.value && was != stored_.end() && was->second.index() != c.value->index()) {
      // With the number 5 stored under lang and "en" now set, the batch gets a d record for lang,
      // then \x1e, then the s record with en.
      batch += std::string("d") + kField + key + kField + kRecord;
    }
    if (!c.value) {
      batch += std::string("d") + kField + key + kField;
    } else if (const int* n = std::get_if<int>(c.value)) {
      batch += std::string("i") + kField + key + kField + std::to_string(*n);
    } else {
      batch += std::string("s") + kField + key + kField + std::get<std::string>(*c.value);
    }
  }
  // Comes after the loop because the kind test there needs stored_ as the previous commit left it.
  Stored(changes);
  tf_storage_write(batch.data(), static_cast<int>(batch.size()));
}

void LocalStoragePrefsStore::KeepUnreadable(const std::vector<Entry>& entries) {
  std::string lines;
  // KeepNew() picks which entries go out; if it returns none, the page is not called.
  for (const auto& [key, value] : KeepNew(entries)) lines += key + "=" + value + "\n";
  if (lines.empty()) return;
  tf_storage_keep(lines.data(), static_cast<int>(lines.size()));
  engine::DebugLog::Warning(
      "prefs store: unreadable entries kept in localStorage tapforge.unreadable");
}

}  // namespace platform
