/*
 * Records purchase transactions as rows of one SQLite table, added as pending and later marked
 * completed. The constructor settles which database serves the object, the file or else one in
 * memory, and the methods then run prepared statements on that single connection. Pending lists
 * rows by seq, so purchases come back in the order they were recorded.
 */
#include "platform/services/StoreLedger.h"

#include <sqlite3.h>

#include <cstdio>

#include "engine/DebugLog.h"
#include "platform/sqlite/SqliteOpener.h"

namespace platform {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE ledger(seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "id TEXT UNIQUE NOT NULL, product TEXT NOT NULL, "
    "state TEXT NOT NULL CHECK(state IN ('pending','completed')))";
// Must describe exactly what kCreate makes, since OpenSqliteStore renames aside a file whose
// schema differs. UNIQUE brings the automatic index and AUTOINCREMENT the sqlite_sequence table.
const SqliteSchema kSchema{
    kCreate,
    {"table ledger", "index sqlite_autoindex_ledger_1", "table sqlite_sequence"},
    {{"ledger", {"seq INTEGER 0 1", "id TEXT 1 0", "product TEXT 1 0", "state TEXT 1 0"}}},
};

// Expects id, product and state in that order, as Find and Pending select them.
StoreLedger::Transaction Read(const SqliteStatement& s) {
  return {s.Text(0), s.Text(1),
          s.Text(2) == "completed" ? StoreLedger::State::Completed : StoreLedger::State::Pending};
}

}  // namespace

StoreLedger::StoreLedger(const std::filesystem::path& file) {
  bool onDisk = false;
  if (!file.empty()) {
    onDisk = Open(file.string());
    if (!onDisk) {
      engine::DebugLog::Error("store ledger: cannot use " + file.string() +
                              "; transactions are kept in memory for this run");
    }
  }
  // Reached with an empty path as well as after a failed file. If memory fails too, db_ stays null
  // and statements built on it yield no rows.
  if (!onDisk && !Open({})) engine::DebugLog::Error("store ledger: no memory database");
}

StoreLedger::~StoreLedger() {
  sqlite3_close(db_);
}

// A file through the shared opener (checked, set aside when damaged); empty:
// a database in memory.
bool StoreLedger::Open(const std::string& name) {
  sqlite3_close(db_);
  db_ = nullptr;
  if (name.empty()) {
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        RunSql(db_, kCreate) == SQLITE_OK) {
      return true;
    }
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  SqliteOpened opened = OpenSqliteStore({name, &kSchema, "store ledger", nullptr, {}});
  if (!opened.db) engine::DebugLog::Warning("store ledger: " + opened.why);
  db_ = opened.db;
  return db_ != nullptr;
}

std::string StoreLedger::Add(const std::string& product) {
  // Ids count on from the last one ever issued, so none comes back.
  SqliteStatement next(db_, "SELECT COALESCE(MAX(seq), 0) + 1 FROM ledger");
  const std::string n = next.Row() ? next.Text(0) : "1";
  char id[32];
  // With 41 as the highest seq, n is "42" and the id "tx-000042"; an empty table gives
  // "tx-000001". Six digits are a minimum width, so longer numbers are not cut.
  std::snprintf(id, sizeof id, "tx-%06lld", std::stoll(n));
  SqliteStatement insert(db_, "INSERT INTO ledger(id, product, state) VALUES(?, ?, 'pending')");
  insert.Bind(1, id);
  insert.Bind(2, product);
  if (!insert.Done()) engine::DebugLog::Error(std::string("store ledger: cannot record ") + id);
  return id;
}

void StoreLedger::Complete(const std::string& id) {
  SqliteStatement update(db_, "UPDATE ledger SET state = 'completed' WHERE id = ?");
  update.Bind(1, id);
  // An id that matches no row still ends in SQLITE_DONE, so nothing is logged for it.
  if (!update.Done()) engine::DebugLog::Error("store ledger: cannot complete " + id);
}

std::optional<StoreLedger::Transaction> StoreLedger::Find(const std::string& id) const {
  SqliteStatement find(db_, "SELECT id, product, state FROM ledger WHERE id = ?");
  find.Bind(1, id);
  if (!find.Row()) return std::nullopt;
  return Read(find);
}

std::vector<StoreLedger::Transaction> StoreLedger::Pending() const {
  SqliteStatement list(
      db_, "SELECT id, product, state FROM ledger WHERE state = 'pending' ORDER BY seq");
  std::vector<Transaction> rows;
  while (list.Row()) rows.push_back(Read(list));
  return rows;
}

}  // namespace platform
