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
// Whatever stands at the path and is not such a store is renamed aside (never
// deleted) and a fresh one started; while the file cannot be written the
// store runs on its memory copy, Healthy() false, and tries again now and
// then, writing every entry once it can. Nothing here throws or aborts.
class SqlitePrefsStore final : public engine::MemoryPrefsStore {
 public:
  struct Options {
    // The SQLite VFS to open the file with; null for the default one.
    const char* vfs = nullptr;
    // How long a failed write or open waits before the next try.
    std::chrono::steady_clock::duration retry = std::chrono::seconds(1);
  };

  explicit SqlitePrefsStore(std::filesystem::path file) : SqlitePrefsStore(std::move(file), {}) {}
  SqlitePrefsStore(std::filesystem::path file, Options options);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  // No transaction at all when nothing differs from what is stored.
  void Commit() override;
  bool Healthy() const override { return problem_.empty(); }
  std::string Problem() const override { return problem_; }
  // Also written to prefs.unreadable-<UTC>.txt beside the file, as key=value
  // lines, at once.
  void KeepUnreadable(const std::vector<Entry>& entries) override;

  // Where what stood at the path when it was opened was moved; empty if nothing.
  const std::filesystem::path& damagedCopy() const { return damagedCopy_; }
  // The file the unreadable entries of this run went to; empty if none.
  const std::filesystem::path& unreadableFile() const { return unreadableFile_; }

 private:
  // Opens the file (setting aside what is not a store); false: memory only,
  // with what the file holds read if `readCopy`.
  bool Open(std::string& why, bool readCopy);
  bool PrepareWrites(std::string& why);
  // SQLITE_OK or the failing code.
  int LoadRows(sqlite3* db, std::string& why);
  // What the file holds, read without writing; `fresh`: made by this open.
  void LoadReadOnlyCopy(bool fresh);
  bool FileIsStillOurs() const;
  bool WriteChanges(const std::vector<Change>& changes, std::string& why);
  // Without a file: tries to open one again and mark every entry for writing.
  bool Reopen();
  void CloseDb();
  void ReportProblem(const std::string& problem);
  void WriteUnreadable(const std::vector<Entry>& entries);

  std::filesystem::path file_;
  Options options_;
  std::filesystem::path damagedCopy_;
  std::filesystem::path unreadableFile_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  unsigned long long fileDev_ = 0, fileIno_ = 0;
  // Rows of the file this store cannot read (unknown kind, number out of
  // range), kept aside at opening.
  std::vector<Entry> skipped_;

  std::string problem_;
  std::chrono::steady_clock::time_point nextTry_{};
  // The file holds what this run has not read (a copy put back by hand, or a
  // file it could not read at all): never written over in this run.
  bool leftAlone_ = false;
};

}  // namespace platform
