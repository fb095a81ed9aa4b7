#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Key-value store of text and integer entries. Writes made during a frame are
// committed together at the end of the frame (one transaction on disk).
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual int GetInt(const std::string& key, int fallback) const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteAll() = 0;
  // Makes every write so far durable at once. Memory stores do nothing.
  virtual void Commit() {}
  // False while writes cannot reach lasting storage: the game goes on in
  // memory and says so on screen.
  virtual bool Healthy() const { return true; }
  // Why not, in one line; empty while healthy.
  virtual std::string Problem() const { return {}; }

  // A stored entry the game cannot read, as key and stored text.
  using Entry = std::pair<std::string, std::string>;
  // Keeps entries the load could not read, whole, where no later save
  // replaces them (they can be repaired and imported again). Called by the
  // load before any save; an entry already kept is not kept twice.
  virtual void KeepUnreadable(const std::vector<Entry>& entries) = 0;
};

// Entries held in memory, one kind each: the store of the tests and the
// headless runner, and the base of the stores that keep them elsewhere, whose
// Commit writes Changes() and then marks them Stored().
class MemoryPrefsStore : public PrefsStore {
 public:
  void SetString(const std::string& key, const std::string& value) override;
  std::string GetString(const std::string& key, const std::string& fallback) const override;
  void SetInt(const std::string& key, int value) override;
  int GetInt(const std::string& key, int fallback) const override;
  bool HasKey(const std::string& key) const override;
  void DeleteAll() override;
  void Commit() override { dirty_.clear(); }
  // Held in memory (the tests read them back).
  void KeepUnreadable(const std::vector<Entry>& entries) override { KeepNew(entries); }
  const std::vector<Entry>& unreadable() const { return unreadable_; }

 protected:
  using Value = std::variant<int, std::string>;
  struct Change {
    const std::string* key;
    const Value* value;  // null: deleted
  };
  // The keys touched since the last commit whose value differs from stored_.
  std::vector<Change> Changes() const;
  // The changes reached the backing store: stored_ follows, nothing is dirty.
  void Stored(const std::vector<Change>& changes);
  // Adds the entries not kept before to unreadable(); returns those.
  std::vector<Entry> KeepNew(const std::vector<Entry>& entries);

  std::map<std::string, Value> stored_;   // what the backing store holds
  std::map<std::string, Value> current_;  // what the game sees
  std::set<std::string> dirty_;           // keys touched since the last commit
  std::vector<Entry> unreadable_;         // kept aside by KeepUnreadable
};

}  // namespace engine
