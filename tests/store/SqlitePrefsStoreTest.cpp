// The on-disk preferences store: what survives a reopen, what reaches the file
// and when, and what happens to damaged files, unwritable places and crashes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/DebugLog.h"
#include "platform/sqlite/SqlitePrefsStore.h"
#include "tests/support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePrefsStore;

// Counts the lines that contain the text, not its occurrences, and only since the last
// ClearHistory, so a test clears the history before the steps it counts.
int Logged(const std::string& part) {
  int n = 0;
  for (const auto& line : engine::DebugLog::History()) n += line.find(part) != std::string::npos;
  return n;
}

using testing_support::ReadBytes;

// The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so a
// store opened on the next line finds all the bytes. An existing file is cut to nothing first.
void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A second connection to the file, as another process would see it.
struct Peek {
  // Without the create flag, looking at a missing file does not make one. Queries then fail to
  // prepare and come back as nullopt.
  explicit Peek(const fs::path& file) {
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  }
  ~Peek() { sqlite3_close(db); }
  // Gives the first column of the first row as text, whatever its type: a count of nine compares
  // as "9". A statement that does not prepare, a result without rows and an SQL NULL all give
  // nullopt. The text ends at the first NUL byte.
  std::optional<std::string> One(const std::string& sql, const std::string& param = {}) {
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::string> result;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
      if (!param.empty()) sqlite3_bind_text(stmt, 1, param.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0)) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      }
    }
    // Finalizing also ends the read, so a Peek kept open sees newer commits at its next query.
    // sqlite3_close would refuse to close with a statement still open.
    sqlite3_finalize(stmt);
    return result;
  }
  std::optional<std::string> Value(const std::string& key) {
    return One("SELECT value FROM prefs WHERE key = ?1", key);
  }
  // Changes whenever another connection commits.
  std::string DataVersion() { return One("PRAGMA data_version").value_or("?"); }
  sqlite3* db = nullptr;
};

class SqlitePrefsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart, and the test's name keeps
    // the tests of one process apart.
    dir =
        fs::temp_directory_path() / ("tapforge-store-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.sqlite3";
    engine::DebugLog::SetSink(nullptr);
    // The history is shared by the whole process, so an earlier test's lines would be counted by
    // Logged.
    engine::DebugLog::ClearHistory();
  }
  // The mode comes first: WithoutWriteAccess leaves the directory at 0555, and its entries cannot
  // be removed by an ordinary user until it is writable again.
  void TearDown() override {
    ::chmod(dir.c_str(), 0755);
    fs::remove_all(dir);
  }
  fs::path dir, file;
};

TEST_F(SqlitePrefsStoreTest, EntriesSurviveAReopenWithTheirKind) {
  // Serves as a value and as a key. Its quotes, semicolon and comment dashes would break any
  // statement built by pasting text together, and the newline and the non-ASCII letter must come
  // back byte for byte.
  const std::string hostile = "a'b\"c; DROP TABLE prefs; --\n\xC3\xA9";
  // The length is given because a string made from the bare literal would stop at the NUL and hold
  // only "x".
  const std::string withNul("x\0y", 3);
  {
    SqlitePrefsStore store(file);
    ASSERT_TRUE(store.Healthy()) << store.Problem();
    store.SetString("Empty", "");
    store.SetString("Hostile", hostile);
    store.SetString(hostile, "key from outside");
    store.SetString("Nul", withNul);
    store.SetInt("Min", INT_MIN);
    store.SetInt("Max", INT_MAX);
    store.SetString("TextThenInt", "1.5");
    store.SetInt("TextThenInt", 7);  // same frame: the later kind wins
    store.SetInt("IntThenText", 3);
    store.SetString("Gone", "soon");
    store.Commit();
    store.SetString("IntThenText", "3");  // a later frame replaces the kind on disk
    store.SetString("Gone", "still");
    // Drops the committed entries and also the two sets just before it in this frame. Every entry
    // expected after the reopen is therefore set again below.
    store.DeleteAll();
    store.SetString("Gone", "back");  // a set after DeleteAll in the same frame survives it
    store.SetString("Empty", "");
    store.SetString("Hostile", hostile);
    store.SetString(hostile, "key from outside");
    store.SetString("Nul", withNul);
    store.SetInt("Min", INT_MIN);
    store.SetInt("Max", INT_MAX);
    store.SetInt("TextThenInt", 7);
    store.SetString("IntThenText", "3");
    store.Commit();
  }
  SqlitePrefsStore store(file);
  ASSERT_TRUE(store.Healthy()) << store.Problem();
  EXPECT_EQ(store.GetString("Empty", "fallback"), "");
  // An empty string is a stored value, not a missing one: the fallback is not used and the key
  // exists.
  EXPECT_TRUE(store.HasKey("Empty"));
  EXPECT_EQ(store.GetString("Hostile", ""), hostile);
  EXPECT_EQ(store.GetString(hostile, ""), "key from outside");
  EXPECT_EQ(store.GetString("Nul", ""), withNul);
  EXPECT_EQ(store.GetInt("Min", 0), INT_MIN);
  EXPECT_EQ(store.GetInt("Max", 0), INT_MAX);
  EXPECT_EQ(store.GetInt("TextThenInt", -1), 7);
  // Asking for the other kind gives the fallback, not a conversion: the 7 is not read as "7", nor,
  // two lines on, the text "3" as 3.
  EXPECT_EQ(store.GetString("TextThenInt", "none"), "none");
  EXPECT_EQ(store.GetString("IntThenText", "none"), "3");
  EXPECT_EQ(store.GetInt("IntThenText", -1), -1);
  EXPECT_EQ(store.GetString("Gone", ""), "back");
  EXPECT_FALSE(store.HasKey("Missing"));
  // One row for each key set after DeleteAll: Empty, Hostile, the hostile key itself, Nul, Min,
  // Max, TextThenInt, IntThenText and Gone. A key that changed its kind still has a single row.
  EXPECT_EQ(Peek(file).One("SELECT count(*) FROM prefs"), "9");
  EXPECT_EQ(Peek(file).One("PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePrefsStoreTest, WritesReachTheFileOnlyAtCommit) {
  SqlitePrefsStore store(file);
  store.SetString("Money", "1");
  store.SetInt("Level", 1);
  store.Commit();
  // Opened after the first commit, so the table is there to query, and kept open to watch the same
  // file before and after each later commit.
  Peek peek(file);

  store.SetString("Money", "2");
  store.SetInt("Fresh", 5);
  EXPECT_EQ(store.GetString("Money", ""), "2");  // the game reads its own writes at once
  EXPECT_EQ(peek.Value("Money"), "1");
  EXPECT_EQ(peek.Value("Fresh"), std::nullopt);
  store.Commit();
  EXPECT_EQ(peek.Value("Money"), "2");
  EXPECT_EQ(peek.Value("Fresh"), "5");

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Money"));
  // DeleteAll waits for the commit like any set: the store already answers that Money is gone
  // while the file still holds "2".
  EXPECT_EQ(peek.Value("Money"), "2");
  store.Commit();
  EXPECT_EQ(peek.One("SELECT count(*) FROM prefs"), "0");
}

// Another connection holds the write lock: a commit that so much as began a
// transaction would wait for it, give up and report a problem.
TEST_F(SqlitePrefsStoreTest, AFrameThatChangesNothingStartsNoTransaction) {
  SqlitePrefsStore store(file);
  store.SetString("Money", "10");
  store.SetInt("Level", 2);
  store.Commit();
  sqlite3* locker = nullptr;
  sqlite3_open(file.c_str(), &locker);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first write,
  // and the cases below would prove nothing.
  ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  struct Case {
    const char* name;
    // The cases share one store, so each must end with Money "10" and Level 2, the committed state
    // the next one starts from.
    void (*frame)(SqlitePrefsStore&);
  };
  const Case cases[] = {
      {"no writes", [](SqlitePrefsStore&) {}},
      {"same values",
       [](SqlitePrefsStore& s) { s.SetString("Money", "10"), s.SetInt("Level", 2); }},
      {"changed and changed back",
       [](SqlitePrefsStore& s) { s.SetString("Money", "11"), s.SetString("Money", "10"); }},
      {"deleted all, set again",
       [](SqlitePrefsStore& s) {
         s.DeleteAll(), s.SetString("Money", "10"), s.SetInt("Level", 2);
       }},
      {"new key added and removed",
       [](SqlitePrefsStore& s) {
         s.SetInt("Tmp", 1), s.DeleteAll(), s.SetString("Money", "10"), s.SetInt("Level", 2);
       }},
  };
  for (const Case& c : cases) {
    c.frame(store);
    store.Commit();
    EXPECT_TRUE(store.Healthy()) << c.name << ": " << store.Problem();
  }
  store.SetInt("Level", 3);  // the control: a real change does try, and cannot
  store.Commit();
  EXPECT_FALSE(store.Healthy());
  // The history has not been cleared since SetUp, so this one line belongs to the control and the
  // quiet frames before it logged nothing.
  EXPECT_EQ(Logged("prefs store"), 1);
  EXPECT_EQ(store.GetInt("Level", 0), 3);
  sqlite3_close(locker);
}

// A database with enough pages that cutting it leaves pages pointing nowhere.
std::string TruncatedDatabase(const fs::path& scratch) {
  {
    SqlitePrefsStore store(scratch);
    // The values alone come to 400 * 200 = 80,000 bytes, far more than one database page.
    for (int i = 0; i < 400; ++i) store.SetString("Key" + std::to_string(i), std::string(200, 'v'));
    store.Commit();
  }
  // Read only after the store has closed: until then the commit may stand in the -wal, and closing
  // the last connection moves it into the main file.
  std::string bytes = ReadBytes(scratch);
  // The first half keeps the SQLite header, so the file still looks like a database but lacks
  // pages it refers to.
  return bytes.substr(0, bytes.size() / 2);
}

// Makes the file with plain SQLite, not through the store, and returns its bytes after the close.
// Callers remove the scratch file between calls, or the next statement would run on the previous
// database.
std::string DatabaseWith(const fs::path& scratch, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ReadBytes(scratch);
}

TEST_F(SqlitePrefsStoreTest, ADamagedOrForeignFileIsMovedAsideAndAFreshStoreStarts) {
  const fs::path scratch = dir / "scratch.sqlite3";
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"garbage", std::string(5000, '\x5a') + "not a database"});
  // These 15 characters begin a real SQLite header, which has a NUL as its 16th byte and much more
  // after it.
  cases.push_back({"short garbage", "SQLite format 3"});
  cases.push_back({"truncated", TruncatedDatabase(scratch)});
  fs::remove(scratch);
  cases.push_back({"foreign tables",
                   DatabaseWith(scratch, "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);")});
  fs::remove(scratch);
  // The table has the right name but no kind column, so a check of the name alone would accept it.
  cases.push_back({"foreign prefs shape",
                   DatabaseWith(scratch, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);")});
  fs::remove(scratch);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::DebugLog::ClearHistory();
    WriteBytes(file, c.bytes);
    std::vector<fs::path> copies;
    for (int round = 0; round < 2; ++round) {  // the second damage must not overwrite the first
      if (round == 1) WriteBytes(file, c.bytes);
      {
        SqlitePrefsStore store(file);
        ASSERT_FALSE(store.damagedCopy().empty());
        copies.push_back(store.damagedCopy());
        EXPECT_TRUE(store.Healthy()) << store.Problem();
        // Key1 is in the truncated database, so finding it here would mean that entries of the
        // damaged file had leaked into the fresh store.
        EXPECT_FALSE(store.HasKey("Key1"));
        store.SetString("Money", "5");
        store.Commit();
        EXPECT_EQ(Peek(file).Value("Money"), "5");
      }
      fs::remove(file);
    }
    // With equal names the loop below would check one file twice, and the first damaged file would
    // be lost.
    ASSERT_NE(copies[0], copies[1]);
    for (const fs::path& copy : copies) {
      EXPECT_EQ(copy.parent_path(), dir);
      EXPECT_EQ(copy.filename().string().rfind("prefs.sqlite3.damaged-", 0), 0u) << copy;
      EXPECT_EQ(ReadBytes(copy), c.bytes) << copy;
      fs::remove(copy);
    }
    EXPECT_EQ(Logged("is damaged"), 2);
    // Both rounds log a move, but to different names, so the first copy's path appears once while
    // "is damaged" above appears twice.
    EXPECT_EQ(Logged("moved to " + copies[0].string() + ", starting a fresh store"), 1);
  }
}

// What stands at the store's path and is not a store: set aside whole (with
// the files SQLite keeps beside it), never deleted and never written to, and a
// fresh store made that saves; an empty file alone is only logged.
TEST_F(SqlitePrefsStoreTest, WhatIsNotAStoreIsSetAsideAndTheGameSavesAgain) {
  const fs::path scratch = dir / "scratch.sqlite3";
  // A returning player's save whose newest commit is still only in the -wal.
  auto saveInTheLog = [&] {
    SqlitePrefsStore store(scratch);
    store.SetString("Money", "newest");
    store.Commit();
    // Read while the store is still open: the return value is built before `store` is destroyed,
    // and its close would move the commit into the main file and delete the -wal.
    return std::make_pair(ReadBytes(scratch.string() + "-wal"),
                          ReadBytes(scratch.string() + "-shm"));
  };
  const auto [wal, shm] = saveInTheLog();
  fs::remove(scratch);
  // The view answers a query for key, kind and value just as a table would, with a Money entry.
  // Only the type of the schema object gives it away.
  const std::string view = DatabaseWith(
      scratch, "CREATE VIEW prefs AS SELECT 'Money' AS key, 'text' AS kind, '1' AS value;");
  fs::remove(scratch);
  const std::string trigger = DatabaseWith(
      scratch,
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK(kind IN "
      "('text', 'int')), value NOT NULL); CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT "
      "RAISE(ABORT, 'no'); END;");
  fs::remove(scratch);

  struct Case {
    const char* name;
    // Puts the thing at `file`; returns the name of what is set aside beside it
    // (file and suffixes) with the bytes each must keep.
    std::function<std::map<std::string, std::string>()> make;
    const char* logged;
  };
  // Writes each file at the store's path plus its suffix, "" being the main file, and hands the
  // same map back as the bytes expected at the copy's path plus that suffix.
  auto write = [&](const std::map<std::string, std::string>& files) {
    for (const auto& [suffix, bytes] : files) WriteBytes(file.string() + suffix, bytes);
    return files;
  };
  const Case cases[] = {
      {"an empty file with the newest save in its -wal",
       [&] {
         return write({{"", ""}, {"-wal", wal}, {"-shm", shm}});
       },
       "is empty, with its -wal"},
      {"an empty file with a -shm",
       [&] {
         return write({{"", ""}, {"-shm", shm}});
       },
       "is empty, with its -wal"},
      {"no file, its -wal left",
       [&] {
         return write({{"-wal", wal}});
       },
       "is missing, with its"},
      {"a view named prefs",
       [&] {
         return write({{"", view}});
       },
       "not our schema (\"view prefs\")"},
      {"a trigger on prefs",
       [&] {
         return write({{"", trigger}});
       },
       "not our schema (\"trigger no\")"},
      {"a directory",
       [&] {
         fs::create_directories(file / "inside");
         WriteBytes(file / "inside" / "note.txt", "kept");
         // The suffix starts with a slash, so added to the copy's path it leads to the note inside
         // the moved directory.
         return std::map<std::string, std::string>{{"/inside/note.txt", "kept"}};
       },
       "is a directory, not a store"},
      {"a pipe",
       [&] {
         ::mkfifo(file.c_str(), 0600);
         // There are no bytes to compare, and opening a pipe for reading would wait for a writer.
         return std::map<std::string, std::string>{};
       },
       "is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::DebugLog::ClearHistory();
    const std::map<std::string, std::string> kept = c.make();
    {
      SqlitePrefsStore store(file);
      EXPECT_TRUE(store.Healthy()) << store.Problem();
      ASSERT_FALSE(store.damagedCopy().empty());
      // The -wal holds Money as "newest" and the view shows it as "1"; neither may turn up in the
      // fresh store.
      EXPECT_FALSE(store.HasKey("Money"));
      for (const auto& [suffix, bytes] : kept) {
        EXPECT_EQ(ReadBytes(store.damagedCopy().string() + suffix), bytes) << suffix;
      }
      EXPECT_EQ(Logged(c.logged), 1);
      EXPECT_EQ(Logged("moved to " + store.damagedCopy().string() + ", starting a fresh store"), 1);
      store.SetString("Money", "5");
      store.Commit();
      EXPECT_TRUE(store.Healthy()) << store.Problem();
      EXPECT_EQ(Peek(file).Value("Money"), "5");
    }
    // Runs after the store's scope has ended, so no connection is open on the files, and the next
    // case starts in an empty directory.
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  }

  engine::DebugLog::ClearHistory();
  WriteBytes(file, "");  // an empty file alone holds nothing to keep
  SqlitePrefsStore store(file);
  EXPECT_TRUE(store.damagedCopy().empty());
  EXPECT_TRUE(store.Healthy()) << store.Problem();
  EXPECT_EQ(Logged(file.string() + " is empty; starting a fresh store"), 1);
}

// Entries nobody can read are written whole beside the store, as key=value
// lines, before any save replaces them; the log quotes them short.
TEST_F(SqlitePrefsStoreTest, UnreadableEntriesAreKeptWholeBesideTheStore) {
  const std::string huge(1000000, '9');
  {
    SqlitePrefsStore store(file);
    store.SetString("Money", "1");
    store.Commit();
  }
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?1, 'int', ?2)", -1, &stmt, nullptr);
  struct Row {
    std::string key, value;
  };
  // An int entry holding text, one out of range, and a key with control bytes.
  const Row rows[] = {{"CurrentMoney", huge}, {"Level", "4294967296"}, {"Odd\x1b[2J", "x"}};
  for (const Row& r : rows) {
    // SQLITE_STATIC makes no copy, which holds because `rows` outlives the statement. The reset
    // below is needed before the next bind, which SQLite refuses on a statement still in use.
    sqlite3_bind_text(stmt, 1, r.key.data(), static_cast<int>(r.key.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, r.value.data(), static_cast<int>(r.value.size()), SQLITE_STATIC);
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  // Turns the text into a real integer, 2^32. It does not fit an int, and keeping only its low 32
  // bits would give a believable 0.
  sqlite3_exec(db, "UPDATE prefs SET value = CAST(value AS INTEGER) WHERE key = 'Level'", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);

  engine::DebugLog::ClearHistory();
  SqlitePrefsStore store(file);
  ASSERT_TRUE(store.Healthy()) << store.Problem();
  EXPECT_EQ(store.GetString("Money", ""), "1");
  const fs::path kept = store.unreadableFile();
  ASSERT_EQ(kept.parent_path(), dir);
  EXPECT_EQ(kept.filename().string().rfind("prefs.unreadable-", 0), 0u) << kept;
  EXPECT_EQ(kept.extension(), ".txt");
  std::string expected;
  // The rows are in the order of insertion, which is also the order of their keys, so the expected
  // text fits a reader that goes by either.
  for (const Row& r : rows) expected += r.key + "=" + r.value + "\n";
  EXPECT_EQ(ReadBytes(kept), expected);  // before any save
  // The million digits must not be quoted whole, nor the escape byte reach a terminal that shows
  // the log.
  for (const std::string& line : engine::DebugLog::History()) {
    EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
  }

  // The game keeps more of them in the same run: the same file, each once.
  store.KeepUnreadable({{"CurAP", "lots"}, {"Level", "4294967296"}});
  // Level was kept with this same value at load and CurAP one call earlier, so the two calls
  // together add a single line.
  store.KeepUnreadable({{"CurAP", "lots"}});
  EXPECT_EQ(ReadBytes(kept), expected + "CurAP=lots\n");
  store.SetInt("CurrentMoney", 5);
  store.Commit();
  EXPECT_EQ(Peek(file).Value("CurrentMoney"), "5");
  // The save has replaced the huge value in the database, so this file is now the only place that
  // still has it.
  EXPECT_EQ(ReadBytes(kept), expected + "CurAP=lots\n");
}

// Runs `scenario` as a user who cannot write the directory (root ignores the
// mode bits, so root hands it to nobody in a child process).
void WithoutWriteAccess(const fs::path& dir, const std::function<std::string()>& scenario) {
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
  if (::geteuid() != 0) {
    const std::string failures = scenario();
    EXPECT_EQ(failures, "");
    return;
  }
  // This style starts the test program anew for the child, which runs this test from the
  // beginning. With its own process id it also gets its own directory.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The group is dropped before the user, since a process that is no longer root may not change
  // its group. Expectations failing in the child would not reach the parent, so the exit code
  // carries the result: 0 for success, 1 for failures listed on stderr, 3 when root could not be
  // given up.
  EXPECT_EXIT(
      {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
        const std::string failures = scenario();
        std::fprintf(stderr, "%s", failures.c_str());
        std::_Exit(failures.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(SqlitePrefsStoreTest, AReadOnlyDirectoryKeepsTheGameGoingInMemory) {
  {
    SqlitePrefsStore store(file);
    store.SetString("Money", "42");
    store.Commit();
  }
  const std::string bytes = ReadBytes(file);
  WithoutWriteAccess(dir, [&] {
    std::string failures;
    // Collects the failed checks as text, because the scenario may run in a child process whose
    // only ways back are stderr and the exit code.
    auto expect = [&](bool ok, const char* what) {
      if (!ok) failures += std::string(what) + "\n";
    };
    engine::DebugLog::ClearHistory();
    SqlitePrefsStore store(file);
    expect(!store.Healthy() && !store.Problem().empty(), "reports a problem");
    expect(store.GetString("Money", "") == "42", "still loads what the file holds");
    for (int frame = 0; frame < 3; ++frame) {
      store.SetString("Money", std::to_string(43 + frame));
      store.Commit();
    }
    expect(store.GetString("Money", "") == "45", "keeps the writes in memory");
    // Three commits have failed by now, yet one line is logged. Counted before `fresh` is opened,
    // which has a problem of its own.
    expect(Logged("prefs store") == 1, "reports once");

    SqlitePrefsStore fresh(dir / "fresh.sqlite3");  // not even a new file can be made
    fresh.SetInt("Level", 2);
    fresh.Commit();
    expect(!fresh.Healthy() && fresh.GetInt("Level", 0) == 2, "fresh store in memory");
    return failures;
  });
  EXPECT_EQ(ReadBytes(file), bytes);
  EXPECT_FALSE(fs::exists(dir / "fresh.sqlite3"));
}

// Removed during play: reported once, and made again with every entry at the
// next try. Replaced by another file (a copy put back by hand): not written over.
TEST_F(SqlitePrefsStoreTest, AFileRemovedDuringPlayIsMadeAgainAndAReplacedOneLeftAlone) {
  const fs::path other = dir / "other.sqlite3";
  {
    SqlitePrefsStore copy(other);
    copy.SetString("Money", "from the copy");
    copy.Commit();
  }
  const std::string copyBytes = ReadBytes(other);
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replaced" : "removed");
    engine::DebugLog::ClearHistory();
    // The 50 ms is the wait before another try: the frames below come sooner and the sleep
    // outlasts it. The pointer lets the store be closed before its files are removed.
    auto store = std::make_unique<SqlitePrefsStore>(
        file, SqlitePrefsStore::Options{nullptr, std::chrono::milliseconds(50)});
    store->SetString("Money", "1");
    store->SetInt("Level", 7);
    store->Commit();
    // The store still has these files open. Removing takes away only their names, so it must
    // notice that its path no longer leads to the file it opened.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    if (replace) WriteBytes(file, copyBytes);
    for (int frame = 2; frame < 5; ++frame) {
      store->SetString("Money", std::to_string(frame));
      store->Commit();
    }
    EXPECT_FALSE(store->Healthy());
    EXPECT_NE(store->Problem().find(replace ? "replaced" : "removed"), std::string::npos)
        << store->Problem();
    EXPECT_EQ(store->GetString("Money", ""), "4");
    EXPECT_EQ(Logged("prefs store"), 1);

    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    store->SetString("Money", "5");
    store->Commit();
    EXPECT_EQ(store->Healthy(), !replace) << store->Problem();
    EXPECT_EQ(Peek(file).Value("Money"), replace ? "from the copy" : "5");
    // Only Money was set since the removal, so a Level of 7 shows that the new file gets every
    // entry and not just the latest changes.
    EXPECT_EQ(Peek(file).Value("Level"), replace ? std::nullopt : std::optional<std::string>("7"));
    store.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
  }
}

TEST_F(SqlitePrefsStoreTest, AKillAtAnyMomentLeavesOneWholeCommit) {
  constexpr int kKeys = 127;
  for (int run = 0; run < 8; ++run) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Forked before any store is opened here, since a SQLite connection must not be carried across
    // a fork.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SqlitePrefsStore store(file);
      // Has no way out but the SIGKILL, so the child never goes on into the parent's checks.
      for (int frame = 1;; ++frame) {
        // A frame gives all 127 keys the same number, so a half-written commit would show two
        // distinct values or too few keys.
        for (int k = 0; k < kKeys; ++k)
          store.SetString("Key" + std::to_string(k), std::to_string(frame));
        store.Commit();
      }
    }
    // The kills come from 20 ms after the fork in run 0 to 20 + 37 * 7 = 279 ms in run 7, to
    // strike at different moments.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 37 * run));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    Peek peek(file);
    EXPECT_EQ(peek.One("PRAGMA integrity_check"), "ok") << "run " << run;
    // A kill before the table was first created leaves no table at all.
    const bool noTable = peek.One("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'") == "0";
    const std::string keys = noTable ? "0" : peek.One("SELECT count(*) FROM prefs").value_or("?");
    // Without the table this query fails and gives "?", which does no harm: keys is then "0" and
    // settles the check by itself.
    const std::string values = peek.One("SELECT count(DISTINCT value) FROM prefs").value_or("?");
    EXPECT_TRUE(keys == "0" || (keys == std::to_string(kKeys) && values == "1"))
        << "run " << run << ": " << keys << " keys, " << values << " distinct values";
  }
}

}  // namespace
