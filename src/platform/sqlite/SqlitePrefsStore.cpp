/*
 * Keeps preferences in memory and writes their changes to an SQLite table, carrying on in memory
 * while the file cannot be used. The constructor loads stored_, which becomes the game's current_.
 * Commit writes the changes behind the dirty keys in one transaction; on failure it sets nextTry_,
 * and a later Commit tries again, reopening the file if the connection is gone. leftAlone_ blocks
 * that reopening when the file may hold something the game has not read. Rows that do not fit go
 * to a text file beside the store.
 */
#include "platform/sqlite/SqlitePrefsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <fstream>

#include "engine/DebugLog.h"
#include "engine/LogQuote.h"
#include "platform/sqlite/SqliteOpener.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, hence the two spaces in its entry. SQLite then stores
// integers and text as they were bound, and LoadRows checks that storage class against kind.
const SqliteSchema kSchema{
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('text', 'int')), value NOT NULL)",
    {"table prefs", "index sqlite_autoindex_prefs_1"},
    {{"prefs", {"key TEXT 1 1", "kind TEXT 1 0", "value  1 0"}}},
};
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(fs::path file, Options options)
    : file_(std::move(file)), options_(options) {
  std::string why;
  if (!Open(why, true)) {
    ReportProblem("cannot write " + file_.string() + " (" + why + ")");
    nextTry_ = std::chrono::steady_clock::now() + options_.retry;
  }
  current_ = stored_;
  if (!skipped_.empty()) KeepUnreadable(skipped_);
}

SqlitePrefsStore::~SqlitePrefsStore() {
  CloseDb();
}

bool SqlitePrefsStore::Open(std::string& why, bool readCopy) {
  // A fresh file is read by nobody: it holds nothing.
  stored_.clear();
  skipped_.clear();
  SqliteOpenRequest request{file_, &kSchema, "prefs store", options_.vfs,
                            [this](sqlite3* db, std::string& why) { return LoadRows(db, why); }};
  SqliteOpened opened = OpenSqliteStore(request);
  if (!opened.setAside.empty()) {
    // What was read belonged to the file that was moved.
    damagedCopy_ = opened.setAside;
    stored_.clear();
    skipped_.clear();
  }
  db_ = opened.db;
  why = opened.why;
  if (db_ && PrepareWrites(why)) return true;
  CloseDb();
  stored_.clear();
  skipped_.clear();
  // The constructor asks for this copy; Reopen does not, as the game's entries already stand in
  // current_.
  if (readCopy && !opened.foreign) LoadReadOnlyCopy(!opened.setAside.empty());
  return false;
}

bool SqlitePrefsStore::PrepareWrites(std::string& why) {
  auto prepare = [&](const char* sql, sqlite3_stmt*& stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
  };
  // BEGIN IMMEDIATE takes the write lock at once, so a busy database shows up before the first
  // change is made.
  if (!prepare(kUpsert, upsert_) || !prepare("DELETE FROM prefs WHERE key = ?1", erase_) ||
      !prepare("BEGIN IMMEDIATE", begin_) || !prepare("COMMIT", commit_) ||
      !prepare("ROLLBACK", rollback_)) {
    why = DescribeSql(db_, sqlite3_errcode(db_));
    return false;
  }
  struct stat st {};
  if (::stat(file_.c_str(), &st) != 0) {
    why = "the file vanished while opening";
    return false;
  }
  // Device and inode identify this very file, whatever later takes its name; FileIsStillOurs
  // compares them before a write.
  fileDev_ = st.st_dev;
  fileIno_ = st.st_ino;
  return true;
}

int SqlitePrefsStore::LoadRows(sqlite3* db, std::string& why) {
  stored_.clear();
  skipped_.clear();
  int rc = RunSql(db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* s) {
    const std::string kind = ColumnText(s, 1);
    // Taken before ColumnText touches this column, since a conversion would leave the reported
    // type undefined.
    const int type = sqlite3_column_type(s, 2);
    if (kind == "text" && type == SQLITE_TEXT) {
      stored_[ColumnText(s, 0)] = ColumnText(s, 2);
      return;
    }
    const sqlite3_int64 n = sqlite3_column_int64(s, 2);
    // An 'int' of 3000000000 is above INT_MAX and lands in skipped_ instead of being cut to fit;
    // so does text stored under 'int'.
    if (kind == "int" && type == SQLITE_INTEGER && n >= INT_MIN && n <= INT_MAX) {
      stored_[ColumnText(s, 0)] = static_cast<int>(n);
      return;
    }
    skipped_.emplace_back(ColumnText(s, 0), ColumnText(s, 2));
  });
  if (!skipped_.empty()) {
    engine::DebugLog::Warning("prefs store: skipped " + std::to_string(skipped_.size()) +
                              " entries of an unknown kind in " + file_.string() + " (first " +
                              engine::Quoted(skipped_.front().first) + ")");
  }
  // After a failure the rows read so far are still in stored_; Open and LoadReadOnlyCopy clear
  // them.
  if (rc != SQLITE_OK) why = DescribeSql(db, rc);
  return rc;
}

// The file cannot be written, but what it holds is still the player's.
void SqlitePrefsStore::LoadReadOnlyCopy(bool fresh) {
  if (!PathExists(file_)) return;
  sqlite3* db = nullptr;
  std::string why;
  int rc = sqlite3_open_v2(ImmutableUri(file_).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                           options_.vfs);
  if (rc == SQLITE_OK) rc = LoadRows(db, why);
  if (rc != SQLITE_OK) {
    stored_.clear();
    skipped_.clear();
    // The game starts without what the file holds: a later try must not
    // write that start over it. A file just made, one without our table or a
    // damaged one (set aside at the next try) holds nothing to write over.
    const int primary = rc & 0xff;
    // An I/O error thus sets leftAlone_, and Commit no longer calls Reopen; SQLITE_ERROR, as for a
    // missing table, does not.
    leftAlone_ =
        !fresh && primary != SQLITE_ERROR && primary != SQLITE_NOTADB && primary != SQLITE_CORRUPT;
    engine::DebugLog::Warning("prefs store: cannot read " + file_.string() + " either (" +
                              (why.empty() ? DescribeSql(db, rc) : why) + ")");
  }
  sqlite3_close(db);
}

bool SqlitePrefsStore::FileIsStillOurs() const {
  struct stat st {};
  return ::stat(file_.c_str(), &st) == 0 && st.st_dev == fileDev_ && st.st_ino == fileIno_;
}

void SqlitePrefsStore::CloseDb() {
  // Statements go first: sqlite3_close refuses a connection that still has unfinalised ones.
  for (sqlite3_stmt** stmt : {&upsert_, &erase_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefsStore::ReportProblem(const std::string& problem) {
  // Logs the first of a row of failures; later ones only replace the text, until Commit clears it.
  if (problem_.empty()) {
    engine::DebugLog::Error("prefs store: " + problem + "; the game goes on in memory");
  }
  problem_ = problem;
}

bool SqlitePrefsStore::Reopen() {
  std::string why;
  // The memory copy is the game's; what the file holds is read only once it opens.
  if (!Open(why, false)) {
    ReportProblem("cannot write " + file_.string() + " (" + why + ")");
    return false;
  }
  // What the file holds now is whatever it held; the game's entries are the truth.
  for (const auto& entry : current_) dirty_.insert(entry.first);
  // If the game holds a and b and the file b and c, all three become dirty, so c, known only to
  // the file, is considered as well.
  for (const auto& entry : stored_) dirty_.insert(entry.first);
  if (!skipped_.empty()) KeepUnreadable(skipped_);
  return true;
}

void SqlitePrefsStore::Commit() {
  if (dirty_.empty()) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < nextTry_) return;
  // The connection is missing after a failed start or after the CloseDb below. leftAlone_ is
  // tested first, so Reopen does not run on a file that must be kept.
  if (!db_ && (leftAlone_ || !Reopen())) {
    nextTry_ = now + options_.retry;
    return;
  }

  const std::vector<Change> changes = Changes();
  if (changes.empty()) {
    dirty_.clear();
  } else if (!FileIsStillOurs()) {
    // Writes to an unlinked file would vanish with the process; the next try
    // makes a new one. A file put in its place (a copy brought back by hand)
    // is not written over.
    CloseDb();
    leftAlone_ = PathExists(file_);
    ReportProblem(file_.string() + (leftAlone_ ? " was replaced" : " was removed"));
    nextTry_ = now + options_.retry;
    return;
  } else if (std::string why; !WriteChanges(changes, why)) {
    // Neither clears dirty_ nor calls Stored, so the changes are still due after the wait; the
    // connection stays open.
    ReportProblem("cannot write " + file_.string() + " (" + why + ")");
    nextTry_ = now + options_.retry;
    return;
  } else {
    Stored(changes);
  }
  if (!problem_.empty()) {
    engine::DebugLog::Info("prefs store: " + file_.string() + " is written again");
    problem_.clear();
  }
}

bool SqlitePrefsStore::WriteChanges(const std::vector<Change>& changes, std::string& why) {
  // The result is saved before the reset makes the statement reusable. Clearing the bindings drops
  // the SQLITE_STATIC pointers, which refer to strings SQLite has not copied.
  auto step = [&](sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    why = DescribeSql(db_, rc);
    return false;
  };
  // Nothing to roll back yet if this fails. From here on either all changes reach the file or
  // none.
  if (!step(begin_)) return false;
  bool ok = true;
  for (const Change& c : changes) {
    if (!ok) break;
    const std::string& key = *c.key;
    if (!c.value) {
      sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      ok = step(erase_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* n = std::get_if<int>(c.value)) {
      sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 3, *n);
    } else {
      const auto& text = std::get<std::string>(*c.value);
      sqlite3_bind_text(upsert_, 2, "text", 4, SQLITE_STATIC);
      sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    ok = step(upsert_);
  }
  if (ok && step(commit_)) return true;
  // Some errors, such as a full disk, can make SQLite roll back by itself, so ROLLBACK runs only
  // while a transaction is still open. It bypasses step(), so why keeps the first cause.
  if (!sqlite3_get_autocommit(db_)) {
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
  }
  return false;
}

// WriteUnreadable needs at least one entry, as it names the first in the log; when KeepNew leaves
// none, no file is made.
void SqlitePrefsStore::KeepUnreadable(const std::vector<Entry>& entries) {
  const std::vector<Entry> fresh = KeepNew(entries);
  if (!fresh.empty()) WriteUnreadable(fresh);
}

// Beside the store, in the import's form: repaired, the file can be imported.
void SqlitePrefsStore::WriteUnreadable(const std::vector<Entry>& entries) {
  // The name is chosen once and the file then appended to. For prefs.sqlite3 it is
  // "prefs.unreadable-", a UTC stamp and ".txt", in the same directory.
  if (unreadableFile_.empty()) {
    unreadableFile_ =
        FreeStampedName(file_.parent_path(), file_.stem().string() + ".unreadable", ".txt");
  }
  std::ofstream out(unreadableFile_, std::ios::binary | std::ios::app);
  for (const auto& [key, value] : entries) out << key << '=' << value << '\n';
  // Closing flushes the buffer, so a write that fails only then still shows in the stream state
  // tested below.
  out.close();
  const std::string what = std::to_string(entries.size()) + " unreadable entries (first " +
                           engine::Quoted(entries.front().first) + ")";
  if (!out) {
    engine::DebugLog::Error("prefs store: cannot keep " + what + " in " + unreadableFile_.string() +
                            "; a save replaces them");
    return;
  }
  engine::DebugLog::Warning("prefs store: kept " + what + " whole in " + unreadableFile_.string());
}

}  // namespace platform
