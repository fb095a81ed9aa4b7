#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The preferences on disk: one SQLite file holding prefs(key, kind, value).
// Reads and writes go to a memory copy; Commit() writes the changes since the
// last commit in one transaction, so a crash leaves the old or the new state.
// A damaged or foreign file is renamed aside (never deleted) and a fresh one
// started; a file that cannot be written leaves the store running on its
// memory copy, with problem() saying why. Nothing here throws or aborts.
class SqlitePrefsStore final : public engine::MemoryPrefsStore {
 public:
  explicit SqlitePrefsStore(std::filesystem::path file);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  // No transaction at all when nothing differs from what is stored.
  void Commit() override;

  // False while changes cannot reach the file (the game goes on in memory).
  bool healthy() const { return problem_.empty(); }
  // One line for a banner; empty while healthy.
  const std::string& problem() const { return problem_; }
  // Where a damaged file met at opening was moved; empty if none.
  const std::filesystem::path& damagedCopy() const { return damagedCopy_; }

 private:
  enum class Opened { Ok, Damaged, Unwritable };

  Opened TryOpen(std::string& why);
  bool PrepareWrites(std::string& why);
  bool PassesChecks(std::string& why, Opened& verdict);
  bool LoadRows(sqlite3* db, std::string& why);
  void LoadReadOnlyCopy();
  bool MoveAside(std::string& why);
  bool FileIsStillOurs() const;
  bool WriteChanges(const std::vector<Change>& changes, std::string& why);
  void CloseDb();
  void ReportProblem(const std::string& problem);

  std::filesystem::path file_;
  std::filesystem::path damagedCopy_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  unsigned long long fileDev_ = 0, fileIno_ = 0;

  std::string problem_;
  std::chrono::steady_clock::time_point nextTry_{};
};

}  // namespace platform
