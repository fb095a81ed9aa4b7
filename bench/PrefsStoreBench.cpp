// The prefs store's end-of-frame commit of a whole save (127 changed text
// entries) against the same work done as one raw SQLite transaction, in the
// same run; the "ratio" counter is store time / raw time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "game/AllComponents.h"
#include "game/host/GameHost.h"
#include "platform/sqlite/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 127;

// The process id in the name keeps two runs at once apart. The constructor clears what an earlier
// process with the same id may have left; benchmarks of one process share the path, so each must
// be done with it before the next begins.
struct ScratchDir {
  fs::path path = fs::temp_directory_path() / ("tapforge-bench-" + std::to_string(::getpid()));
  ScratchDir() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~ScratchDir() { fs::remove_all(path); }
};

// The least a save can cost: the store's table and settings, one prepared upsert.
struct RawDatabase {
  explicit RawDatabase(const fs::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
                 "value NOT NULL)",
                 nullptr, nullptr, nullptr);
    // Prepared once and reused for every row, so parsing the SQL stays out of the timed part. The
    // table must exist by now, or preparing fails.
    sqlite3_prepare_v2(
        db,
        "INSERT INTO prefs(key, kind, value) VALUES(?1, 'text', ?2) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
        -1, &upsert, nullptr);
  }
  ~RawDatabase() {
    // The statement goes first: sqlite3_close refuses to close a connection that still has one
    // open.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
  }
  // Writes values[i] under keys[i], so `values` must be at least as long as `keys`. One
  // transaction around all rows means one commit to sync, not one for each row.
  void Save(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // SQLITE_STATIC makes SQLite use the caller's text without copying it, so the strings must
      // stay unchanged until the step is done.
      sqlite3_bind_text(upsert, 1, keys[i].c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(upsert, 2, values[i].c_str(), -1, SQLITE_STATIC);
      sqlite3_step(upsert);
      // A stepped statement takes new bindings only after a reset.
      sqlite3_reset(upsert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
};

// Each pass times the store and then the raw database on the same keys and values, so load on the
// machine tends to touch both sides.
void BM_StoreCommit127VsRawTransaction(benchmark::State& state) {
  engine::DebugLog::SetSink(nullptr);
  // Declared before both databases, so it is destroyed after them and the files are closed when
  // the directory is removed.
  ScratchDir dir;
  platform::SqlitePrefsStore store(dir.path / "prefs.sqlite3");
  RawDatabase raw(dir.path / "raw.sqlite3");
  if (!store.Healthy()) {
    state.SkipWithError(store.Problem().c_str());
    return;
  }
  std::vector<std::string> keys, values(kEntries);
  for (int i = 0; i < kEntries; ++i) keys.push_back("SaveKey" + std::to_string(i));

  double storeSeconds = 0, rawSeconds = 0;
  long frame = 0;
  for (auto _ : state) {
    ++frame;
    // Every value differs from the pass before, so no entry is an unchanged one: pass 2, entry 5
    // gives "2005.25E+15", pass 3 gives "3005.25E+15". The text is made before t0 to keep
    // formatting out of both times.
    for (int i = 0; i < kEntries; ++i) values[i] = std::to_string(frame * 1000 + i) + ".25E+15";
    const auto t0 = Clock::now();
    for (int i = 0; i < kEntries; ++i) store.SetString(keys[i], values[i]);
    store.Commit();
    const auto t1 = Clock::now();
    raw.Save(keys, values);
    const auto t2 = Clock::now();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    storeSeconds += s;
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    // Only the store's share is reported as the benchmark's time; the raw save and the making of
    // values show up in the counters or not at all.
    state.SetIterationTime(s);
  }
  // The store is asked again after the loop, since a write that failed midway would make the times
  // meaningless.
  if (!store.Healthy()) state.SkipWithError(store.Problem().c_str());
  state.counters["raw_ms"] = rawSeconds * 1e3 / static_cast<double>(frame);
  state.counters["ratio"] = rawSeconds > 0 ? storeSeconds / rawSeconds : 0;
}
BENCHMARK(BM_StoreCommit127VsRawTransaction)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's whole save (OfflineScript::Save of the real scene, then the
// frame's commit) against a raw transaction of 127 upserts, in the same run.
// Between saves the money, karma and AP move, as in play.
void BM_SaveVsRaw127Upserts(benchmark::State& state) {
  engine::DebugLog::SetSink(nullptr);
  ScratchDir dir;
  platform::SqlitePrefsStore store(dir.path / "prefs.sqlite3");
  RawDatabase raw(dir.path / "raw.sqlite3");
  engine::ManualClock clock;
  // The host keeps pointers to the store and the clock, so both are declared before it and outlive
  // it.
  game::GameHost host({.prefs = &store, .clock = &clock});
  host.Begin();
  game::WorkshopComponents& c = host.workshop().components();
  std::vector<std::string> keys, values(kEntries);
  // The raw side writes under the game's own keys. The list may not be longer than kEntries,
  // because RawDatabase::Save reads one value for each key.
  for (const auto& k : c.OfflineScript->keys()) keys.push_back(k.key);

  double saveSeconds = 0, rawSeconds = 0;
  long n = 0;
  for (auto _ : state) {
    ++n;
    c.ButtonClicker->TotalClicks += 1234.5;
    c.KarmaScript->TotalKarma += 1;
    c.AnvilPointsScript->TotalAnvilPoints += 10;
    clock.Advance(5);
    for (int i = 0; i < kEntries; ++i) values[i] = std::to_string(n * 1000 + i) + ".25E+15";
    const auto t0 = Clock::now();
    // Save hands the entries to the store and Commit ends the frame's work, so both belong between
    // t0 and t1.
    c.OfflineScript->Save();
    store.Commit();
    const auto t1 = Clock::now();
    raw.Save(keys, values);
    const auto t2 = Clock::now();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    saveSeconds += s;
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(s);
  }
  if (!store.Healthy()) state.SkipWithError(store.Problem().c_str());
  state.counters["raw_ms"] = rawSeconds * 1e3 / static_cast<double>(n);
  state.counters["ratio"] = rawSeconds > 0 ? saveSeconds / rawSeconds : 0;
}
BENCHMARK(BM_SaveVsRaw127Upserts)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's load (every key parsed into its field, then the offline
// computation) against reading the 127 rows raw from SQLite, in the same run.
void BM_LoadVsRawSelect(benchmark::State& state) {
  engine::DebugLog::SetSink(nullptr);
  ScratchDir dir;
  platform::SqlitePrefsStore store(dir.path / "prefs.sqlite3");
  engine::ManualClock clock;
  game::GameHost host({.prefs = &store, .clock = &clock});
  host.Begin();
  game::WorkshopComponents& c = host.workshop().components();
  c.OfflineScript->Save();
  // The raw connection opened below sees committed rows only, so the save has to be committed
  // before the loop reads it.
  store.Commit();
  sqlite3* db = nullptr;
  sqlite3_open((dir.path / "prefs.sqlite3").c_str(), &db);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);

  double loadSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    // Neither the save nor the clock changes between passes, so each load starts from the same
    // stored data and the same time.
    c.OfflineScript->Load();
    const auto t1 = Clock::now();
    // Adding up the value sizes makes the raw side touch each row's value, and DoNotOptimize keeps
    // the sum from being dropped.
    std::size_t bytes = 0;
    while (sqlite3_step(select) == SQLITE_ROW) bytes += sqlite3_column_bytes(select, 2);
    // Takes the finished query back to its first row for the next pass and ends its read of the
    // database.
    sqlite3_reset(select);
    benchmark::DoNotOptimize(bytes);
    const auto t2 = Clock::now();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    loadSeconds += s;
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(s);
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  state.counters["ratio"] = rawSeconds > 0 ? loadSeconds / rawSeconds : 0;
}
BENCHMARK(BM_LoadVsRawSelect)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
