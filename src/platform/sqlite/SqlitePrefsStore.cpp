#include "platform/sqlite/SqlitePrefsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <ctime>
#include <functional>
#include <system_error>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('text', 'int')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
// Retrying a failing disk every frame would only repeat the failure.
constexpr auto kRetryInterval = std::chrono::seconds(1);
// Files SQLite keeps beside the database; they belong to it when it moves.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool IsDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  const char* detail = db ? sqlite3_errmsg(db) : nullptr;
  if (detail && text != detail) text += std::string(": ") + detail;
  return text;
}

// Runs one statement to the end, calling `row` for each result row. Returns
// SQLITE_OK or the failing code.
int Run(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row = {}) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  while (rc == SQLITE_OK) {
    int step = sqlite3_step(stmt);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) {
      rc = step;
      break;
    }
    if (row) row(stmt);
  }
  sqlite3_finalize(stmt);
  return rc;
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
              : std::string();
}

// A read-only URI for the file; immutable, so no -shm has to be created.
std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(fs::path file) : file_(std::move(file)) {
  std::string why;
  Opened opened = TryOpen(why);
  if (opened == Opened::Damaged) {
    const std::string damage = why;
    if (!MoveAside(why)) {
      ReportProblem(file_.string() + " is damaged (" + damage + ") and cannot be moved aside (" +
                    why + ")");
      return;
    }
    engine::DebugLog::Warning("prefs store: " + file_.string() + " is damaged (" + damage +
                              "); moved to " + damagedCopy_.string() + ", starting a fresh store");
    opened = TryOpen(why);
  }
  if (opened != Opened::Ok) ReportProblem("cannot write " + file_.string() + " (" + why + ")");
  if (opened == Opened::Unwritable) LoadReadOnlyCopy();
  current_ = stored_;
}

SqlitePrefsStore::~SqlitePrefsStore() {
  CloseDb();
}

SqlitePrefsStore::Opened SqlitePrefsStore::TryOpen(std::string& why) {
  const int rc =
      sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Opened verdict = Opened::Ok;
  if (rc != SQLITE_OK) {
    why = Describe(db_, rc);
    verdict = IsDamage(rc) ? Opened::Damaged : Opened::Unwritable;
  } else if (PassesChecks(why, verdict)) {
    stored_.clear();
    if (!LoadRows(db_, why)) verdict = Opened::Damaged;
  }
  if (verdict == Opened::Ok && PrepareWrites(why)) {
    // A clean close may fold the log back into the file from now on.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return verdict;
  }
  CloseDb();
  stored_.clear();
  return verdict == Opened::Ok ? Opened::Unwritable : verdict;
}

bool SqlitePrefsStore::PrepareWrites(std::string& why) {
  auto prepare = [&](const char* sql, sqlite3_stmt*& stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
  };
  if (!prepare(kUpsert, upsert_) || !prepare("DELETE FROM prefs WHERE key = ?1", erase_) ||
      !prepare("BEGIN IMMEDIATE", begin_) || !prepare("COMMIT", commit_) ||
      !prepare("ROLLBACK", rollback_)) {
    why = Describe(db_, sqlite3_errcode(db_));
    return false;
  }
  struct stat st {};
  if (::stat(file_.c_str(), &st) != 0) {
    why = "the file vanished while opening";
    return false;
  }
  fileDev_ = st.st_dev;
  fileIno_ = st.st_ino;
  return true;
}

bool SqlitePrefsStore::PassesChecks(std::string& why, Opened& verdict) {
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 500);  // another instance of the game
  // Until the file is known good, closing must not write into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  auto fail = [&](int rc) {
    why = Describe(db_, rc);
    verdict = IsDamage(rc) ? Opened::Damaged : Opened::Unwritable;
    return false;
  };

  std::string check;
  int rc = Run(db_, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    if (check.empty()) check = ColumnText(s, 0);
  });
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    why = "quick_check: " + check;
    verdict = Opened::Damaged;
    return false;
  }

  std::set<std::string> tables;
  rc = Run(db_, "SELECT name FROM sqlite_schema WHERE type = 'table'",
           [&](sqlite3_stmt* s) { tables.insert(ColumnText(s, 0)); });
  if (rc != SQLITE_OK) return fail(rc);
  if (tables.count("prefs")) {
    std::vector<std::string> shape;
    rc = Run(db_, "SELECT name, upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid",
             [&](sqlite3_stmt* s) {
               shape.push_back(ColumnText(s, 0) + " " + ColumnText(s, 1) + " " + ColumnText(s, 2));
             });
    if (rc != SQLITE_OK) return fail(rc);
    const std::vector<std::string> ours = {"key TEXT 1", "kind TEXT 0", "value  0"};
    if (shape != ours) {
      why = "the prefs table has a foreign shape";
      verdict = Opened::Damaged;
      return false;
    }
  } else if (!tables.empty()) {
    why = "a database of something else (no prefs table)";
    verdict = Opened::Damaged;
    return false;
  }

  std::string mode;
  rc = Run(db_, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); });
  if (rc != SQLITE_OK) return fail(rc);
  if (mode != "wal") {
    why = "no write-ahead log (journal mode " + mode + ")";
    verdict = Opened::Unwritable;
    return false;
  }
  rc = Run(db_, "PRAGMA synchronous = FULL");
  if (rc == SQLITE_OK && tables.empty()) rc = Run(db_, kCreateTable);
  if (rc != SQLITE_OK) return fail(rc);
  return true;
}

bool SqlitePrefsStore::LoadRows(sqlite3* db, std::string& why) {
  int skipped = 0;
  int rc = Run(db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* s) {
    const std::string kind = ColumnText(s, 1);
    const int type = sqlite3_column_type(s, 2);
    if (kind == "text" && type == SQLITE_TEXT) {
      stored_[ColumnText(s, 0)] = ColumnText(s, 2);
      return;
    }
    const sqlite3_int64 n = sqlite3_column_int64(s, 2);
    if (kind == "int" && type == SQLITE_INTEGER && n >= INT_MIN && n <= INT_MAX) {
      stored_[ColumnText(s, 0)] = static_cast<int>(n);
      return;
    }
    ++skipped;
  });
  if (skipped > 0) {
    engine::DebugLog::Warning("prefs store: skipped " + std::to_string(skipped) +
                              " entries of an unknown kind in " + file_.string());
  }
  if (rc != SQLITE_OK) {
    why = Describe(db, rc);
    return false;
  }
  return true;
}

// The file cannot be written, but what it holds is still the player's.
void SqlitePrefsStore::LoadReadOnlyCopy() {
  if (!Exists(file_)) return;
  sqlite3* db = nullptr;
  std::string why;
  int rc = sqlite3_open_v2(ImmutableUri(file_).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                           nullptr);
  if (rc != SQLITE_OK || !LoadRows(db, why)) {
    stored_.clear();
    engine::DebugLog::Warning("prefs store: cannot read " + file_.string() + " either (" +
                              (why.empty() ? Describe(db, rc) : why) + ")");
  }
  sqlite3_close(db);
}

bool SqlitePrefsStore::MoveAside(std::string& why) {
  const std::string base =
      file_.string() + ".damaged-" + engine::UtcStampText(static_cast<double>(std::time(nullptr)));
  std::string target = base;
  for (int n = 2;; ++n) {
    bool taken = Exists(target);
    for (const char* c : kCompanions) taken = taken || Exists(target + c);
    if (!taken) break;
    target = base + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file_, target, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  for (const char* c : kCompanions) {
    const fs::path from = file_.string() + c;
    if (Exists(from)) fs::rename(from, target + c, ec);
  }
  damagedCopy_ = target;
  return true;
}

bool SqlitePrefsStore::FileIsStillOurs() const {
  struct stat st {};
  return ::stat(file_.c_str(), &st) == 0 && st.st_dev == fileDev_ && st.st_ino == fileIno_;
}

void SqlitePrefsStore::CloseDb() {
  for (sqlite3_stmt** stmt : {&upsert_, &erase_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefsStore::ReportProblem(const std::string& problem) {
  if (problem_.empty()) {
    engine::DebugLog::Error("prefs store: " + problem + "; the game goes on in memory");
  }
  problem_ = problem;
}

void SqlitePrefsStore::Commit() {
  if (dirty_.empty()) return;
  if (!db_) {
    dirty_.clear();  // nowhere to write; the memory copy is all there is
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (now < nextTry_) return;

  const std::vector<Change> changes = Changes();
  if (changes.empty()) {
    dirty_.clear();
    return;
  }
  // Writes to an unlinked file would vanish with the process.
  if (!FileIsStillOurs()) {
    CloseDb();
    ReportProblem(file_.string() + " was removed or replaced");
    dirty_.clear();
    return;
  }
  std::string why;
  if (!WriteChanges(changes, why)) {
    ReportProblem("cannot write " + file_.string() + " (" + why + ")");
    nextTry_ = now + kRetryInterval;
    return;
  }
  Stored(changes);
  if (!problem_.empty()) {
    engine::DebugLog::Info("prefs store: " + file_.string() + " is written again");
    problem_.clear();
  }
}

bool SqlitePrefsStore::WriteChanges(const std::vector<Change>& changes, std::string& why) {
  auto step = [&](sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    why = Describe(db_, rc);
    return false;
  };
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
  if (!sqlite3_get_autocommit(db_)) {
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
  }
  return false;
}

}  // namespace platform
