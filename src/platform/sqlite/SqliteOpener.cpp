/*
 * Opens SQLite files so that their contents are checked before the journal mode or schema is
 * changed, and supplies the statement and naming helpers around that. OpenSqliteStore looks at the
 * path without SQLite first; TryOpen then opens it and Prepare checks it. Damage leads to SetAside
 * and a second TryOpen on the freed path, while an unwritable file stays where it is and is
 * reported. The caller owns the connection it gets back.
 */
#include "platform/sqlite/SqliteOpener.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <set>
#include <system_error>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "engine/LogQuote.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Files SQLite keeps beside the database; they belong to it when it moves.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Damaged lets OpenSqliteStore rename the file and start afresh. Unwritable, which also covers
// locks and disk errors, must not, because the data may be good.
enum class Verdict { Ok, Damaged, Unwritable };

bool HasCompanion(const fs::path& file) {
  return std::any_of(std::begin(kCompanions), std::end(kCompanions),
                     [&](const char* c) { return PathExists(file.string() + c); });
}

bool IsDamage(int rc) {
  // Extended codes carry the primary one in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
  // SQLITE_CORRUPT.
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// What stands at the path before SQLite sees it: why it must be set aside,
// or empty when SQLite may open it (nothing there, or a regular file;
// `empty` when that file has no bytes at all).
std::string NotAStore(const fs::path& file, bool& empty) {
  std::error_code ec;
  // Sees a dangling link as something present; status() below follows the link, finds no regular
  // file and so has it set aside.
  const fs::file_status link = fs::symlink_status(file, ec);
  if (link.type() == fs::file_type::not_found) {
    // Opening would make an empty file and read the old log into it.
    return HasCompanion(file) ? "missing, with its -wal or -shm still beside it" : "";
  }
  const fs::file_status target = fs::status(file, ec);
  if (target.type() == fs::file_type::directory) return "a directory, not a store";
  if (target.type() != fs::file_type::regular) return "not a regular file";
  if (fs::file_size(file, ec) == 0 && !ec) {
    // SQLite takes an empty file for a new database and deletes its log,
    // which may hold the newest save.
    if (HasCompanion(file)) return "empty, with its -wal or -shm beside it";
    empty = true;
  }
  return "";
}

// Ok when `table` has exactly our columns, Damaged when not.
Verdict CheckColumns(sqlite3* db, const std::string& table, const std::vector<std::string>& ours,
                     std::string& why) {
  sqlite3_stmt* stmt = nullptr;
  std::vector<std::string> shape;
  // Each column becomes one string in declaration order, such as "id TEXT 1 0" for a NOT NULL
  // column outside the primary key. A column without a declared type leaves two spaces in a row. A
  // table that does not exist yields no rows, so its empty shape differs from ours.
  int rc = sqlite3_prepare_v2(
      db, "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info(?1) ORDER BY cid", -1,
      &stmt, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      shape.push_back(ColumnText(stmt, 0) + " " + ColumnText(stmt, 1) + " " + ColumnText(stmt, 2) +
                      " " + ColumnText(stmt, 3));
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK) {
    why = DescribeSql(db, rc);
    return IsDamage(rc) ? Verdict::Damaged : Verdict::Unwritable;
  }
  if (shape != ours) {
    why = "the " + table + " table has a foreign shape";
    return Verdict::Damaged;
  }
  return Verdict::Ok;
}

// Checks the open file and makes it ready for writing. Nothing is written
// before the file is known to be ours.
Verdict Prepare(sqlite3* db, const SqliteOpenRequest& r, std::string& why) {
  auto fail = [&](int rc) {
    why = DescribeSql(db, rc);
    return IsDamage(rc) ? Verdict::Damaged : Verdict::Unwritable;
  };
  std::string check;
  int rc = RunSql(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    if (check.empty()) check = ColumnText(s, 0);
  });
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    why = "quick_check: " + engine::Quoted(check);
    return Verdict::Damaged;
  }

  std::set<std::string> objects;
  rc = RunSql(db, "SELECT type, name FROM sqlite_schema",
              [&](sqlite3_stmt* s) { objects.insert(ColumnText(s, 0) + " " + ColumnText(s, 1)); });
  if (rc != SQLITE_OK) return fail(rc);
  // No schema objects means a file just created, or one without tables: there is nothing to
  // compare or read, and the table is made at the end.
  const bool fresh = objects.empty();
  if (!fresh) {
    const std::set<std::string> ours(r.schema->objects.begin(), r.schema->objects.end());
    if (objects != ours) {
      // Name what is foreign: a view or trigger under our name, or another database.
      std::string odd;
      for (const std::string& o : objects) {
        if (!ours.count(o)) odd = o;
      }
      for (const std::string& o : ours) {
        if (odd.empty() && !objects.count(o)) odd = "no " + o;
      }
      // Names in a foreign file are anybody's text.
      why = "not our schema (" + engine::Quoted(odd) + ")";
      return Verdict::Damaged;
    }
    for (const auto& [table, columns] : r.schema->columns) {
      if (Verdict v = CheckColumns(db, table, columns, why); v != Verdict::Ok) return v;
    }
    // Runs before the journal mode is changed, so a failed read ends the attempt ahead of that
    // step. The callback fills in why itself, hence no fail() here.
    if (r.read) {
      rc = r.read(db, why);
      if (rc != SQLITE_OK) return IsDamage(rc) ? Verdict::Damaged : Verdict::Unwritable;
    }
  }

  std::string mode;
  rc = RunSql(db, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); });
  if (rc != SQLITE_OK) return fail(rc);
  if (mode != "wal") {
    why = "no write-ahead log (journal mode " + mode + ")";
    return Verdict::Unwritable;
  }
  rc = RunSql(db, "PRAGMA synchronous = FULL");
  if (rc == SQLITE_OK && fresh) rc = RunSql(db, r.schema->create);
  if (rc != SQLITE_OK) return fail(rc);
  return Verdict::Ok;
}

Verdict TryOpen(const SqliteOpenRequest& r, sqlite3*& db, std::string& why) {
  db = nullptr;
  int rc = sqlite3_open_v2(r.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, r.vfs);
  Verdict verdict = Verdict::Ok;
  if (rc != SQLITE_OK) {
    // Has to happen before the close below: even a failed open can return a handle, which holds
    // the message and must still be closed.
    why = DescribeSql(db, rc);
    verdict = IsDamage(rc) ? Verdict::Damaged : Verdict::Unwritable;
  } else {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 500);  // another instance of the game
    // Until the file is known good, closing must not write into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    verdict = Prepare(db, r, why);
  }
  if (verdict == Verdict::Ok) {
    // A clean close may fold the log back into the file from now on.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return verdict;
  }
  sqlite3_close(db);
  db = nullptr;
  return verdict;
}

}  // namespace

SqliteOpened OpenSqliteStore(const SqliteOpenRequest& r) {
  SqliteOpened opened;
  bool empty = false;
  std::string problem = NotAStore(r.file, empty);
  Verdict verdict = problem.empty() ? TryOpen(r, opened.db, opened.why) : Verdict::Damaged;
  if (empty && opened.db) {
    engine::DebugLog::Warning(r.label + ": " + r.file.string() +
                              " is empty; starting a fresh store");
  }
  // Ok returns the open connection, Unwritable a null one with the reason in why; neither moves
  // anything.
  if (verdict != Verdict::Damaged) return opened;
  if (problem.empty()) problem = "damaged (" + opened.why + ")";

  std::string why;
  opened.setAside = SetAside(r.file, "damaged", why);
  if (opened.setAside.empty()) {
    // With the path still occupied a second try would meet the same file, so db stays null and
    // foreign tells the caller not to read it.
    opened.why = r.file.string() + " is " + problem + " and cannot be moved aside (" + why + ")";
    opened.foreign = true;
    return opened;
  }
  engine::DebugLog::Warning(r.label + ": " + r.file.string() + " is " + problem + "; moved to " +
                            opened.setAside.string() + ", starting a fresh store");
  opened.why.clear();
  if (TryOpen(r, opened.db, opened.why) == Verdict::Damaged) {
    opened.why = "a fresh store is damaged too (" + opened.why + ")";
  }
  return opened;
}

bool PathExists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

fs::path SetAside(const fs::path& file, const std::string& tag, std::string& why) {
  // The stamp comes from whole seconds, so two moves could share a name; the loop then tries -2,
  // -3 and so on. Companion names are tested too, because a rename can replace an existing file on
  // POSIX.
  const std::string base = file.string() + "." + tag + "-" +
                           engine::UtcStampText(static_cast<double>(std::time(nullptr)));
  std::string target = base;
  for (int n = 2;; ++n) {
    bool taken = PathExists(target);
    for (const char* c : kCompanions) taken = taken || PathExists(target + c);
    if (!taken) break;
    target = base + "-" + std::to_string(n);
  }
  std::error_code ec;
  // The file itself may be missing while its log is still there; then only the companions move and
  // nothing stands at the returned name. The main file goes first, so if it cannot be renamed
  // nothing has moved.
  if (PathExists(file)) {
    fs::rename(file, target, ec);
    if (ec) {
      why = ec.message();
      return {};
    }
  }
  for (const char* c : kCompanions) {
    const fs::path from = file.string() + c;
    if (!PathExists(from)) continue;
    fs::rename(from, target + c, ec);
    if (ec) {
      why = from.string() + ": " + ec.message();
      return {};
    }
  }
  return target;
}

// Only picks a name that is free at this moment; creating the file is left to the caller.
fs::path FreeStampedName(const fs::path& dir, const std::string& stem, const std::string& ext) {
  const std::string base =
      stem + "-" + engine::UtcStampText(static_cast<double>(std::time(nullptr)));
  fs::path name = dir / (base + ext);
  for (int n = 2; PathExists(name); ++n) name = dir / (base + "-" + std::to_string(n) + ext);
  return name;
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  if (db) sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

void SqliteStatement::Bind(int at, const std::string& text) {
  if (stmt_) {
    // Parameters count from 1, while Text counts columns from 0. SQLITE_TRANSIENT has SQLite copy
    // the bytes, so the caller's string may go away before the step.
    sqlite3_bind_text(stmt_, at, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
}

bool SqliteStatement::Row() {
  return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW;
}

// False for a waiting row as well as for an error, so it suits statements that return nothing,
// which run whole in this one step.
bool SqliteStatement::Done() {
  return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE;
}

std::string SqliteStatement::Text(int column) const {
  return stmt_ ? ColumnText(stmt_, column) : std::string();
}

// Compiles only the first statement in sql; text after its semicolon is ignored.
int RunSql(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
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
  // The text call must come first: it may convert the value, and sqlite3_column_bytes then
  // measures the converted form. A NULL column gives a null pointer and so an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
              : std::string();
}

std::string DescribeSql(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  const char* detail = db ? sqlite3_errmsg(db) : nullptr;
  if (detail && text != detail) text += std::string(": ") + detail;
  return text;
}

std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  // Other bytes become %XX from their high and low four bits, so "/a b?" gives
  // "file:/a%20b%3F?immutable=1" and a '?' in a name cannot start the query. The unsigned type
  // keeps bytes above 127 valid for isalnum and the shift within the hex table.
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

}  // namespace platform
