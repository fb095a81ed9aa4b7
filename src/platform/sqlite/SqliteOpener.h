#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// What a file must hold to be one of our stores: exactly these schema
// objects, these tables with these columns, nothing else.
struct SqliteSchema {
  // The statement that makes a fresh store.
  const char* create = nullptr;
  // Every object of the schema as "type name" ("table prefs", its automatic
  // index, ...).
  std::vector<std::string> objects;
  // Per table, its columns as "name TYPE notnull pk".
  std::vector<std::pair<std::string, std::vector<std::string>>> columns;
};

struct SqliteOpenRequest {
  std::filesystem::path file;
  const SqliteSchema* schema = nullptr;
  // The log's name for the store ("prefs store").
  std::string label;
  // The VFS to open with; null for the default one.
  const char* vfs = nullptr;
  // Reads the checked file before anything is written to it; returns
  // SQLITE_OK or the failing code (with a reason). Only damage sets the file
  // aside: a failing disk is no reason to start a fresh store.
  std::function<int(sqlite3*, std::string& why)> read;
};

struct SqliteOpened {
  // Open, in WAL mode with FULL sync and a busy timeout, the schema in place;
  // null when the file cannot be used (why says so).
  sqlite3* db = nullptr;
  std::string why;
  // Where what stood at the path was set aside; empty if nothing was.
  std::filesystem::path setAside;
  // What stands at the path is no store of ours and could not be set aside:
  // not to be read either.
  bool foreign = false;
};

// The one way our SQLite files are opened (the prefs store and the store's
// ledger): what stands at the path and is not a store of ours (a directory,
// an empty file with a log beside it, a damaged or foreign database) is
// renamed aside with its companion files, never deleted, and a fresh store
// made in its place. Nothing is written to the file before it passed the
// checks. Logs what it sets aside.
SqliteOpened OpenSqliteStore(const SqliteOpenRequest& request);

// Whether anything stands at `p`, a dangling link included.
bool PathExists(const std::filesystem::path& p);

// Renames `file` and its -wal, -shm and -journal to `file`.<tag>-<UTC stamp>
// (-2, -3, ... when taken). Returns the new name of `file`, or empty with `why`.
std::filesystem::path SetAside(const std::filesystem::path& file, const std::string& tag,
                               std::string& why);

// `dir`/`stem`-<UTC stamp>`ext`, or with -2, -3, ... before `ext` when taken.
std::filesystem::path FreeStampedName(const std::filesystem::path& dir, const std::string& stem,
                                      const std::string& ext);

// A prepared statement, finalised on every path out; a failed prepare (or no
// database) makes one that binds nothing and steps to no row.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  explicit operator bool() const { return stmt_ != nullptr; }
  void Bind(int at, const std::string& text);
  // Steps once: true on a result row / at the end.
  bool Row();
  bool Done();
  std::string Text(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Runs one statement to the end, calling `row` for each result row. Returns
// SQLITE_OK or the failing code.
int RunSql(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row = {});
// A column as bytes (NULs kept).
std::string ColumnText(sqlite3_stmt* stmt, int col);
// The result code's text and the connection's last message.
std::string DescribeSql(sqlite3* db, int rc);
// A read-only URI for `file` that needs no -shm (for a file that cannot be written).
std::string ImmutableUri(const std::filesystem::path& file);

}  // namespace platform
