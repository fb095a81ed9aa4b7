#pragma once

#include <map>
#include <optional>
#include <string>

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
};

// In-memory stand-in used by tests and the headless runner.
class MemoryPrefsStore : public PrefsStore {
 public:
  void SetString(const std::string& key, const std::string& value) override;
  std::string GetString(const std::string& key, const std::string& fallback) const override;
  void SetInt(const std::string& key, int value) override;
  int GetInt(const std::string& key, int fallback) const override;
  bool HasKey(const std::string& key) const override;
  void DeleteAll() override;

 private:
  std::map<std::string, std::string> strings_;
  std::map<std::string, int> ints_;
};

}  // namespace engine
