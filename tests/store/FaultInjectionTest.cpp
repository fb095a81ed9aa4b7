// A failing disk under the prefs store, as SQLite's own tests do it: a VFS
// that wraps the default one fails the Nth write, sync, truncate or lock call
// (and every later one until the disk is "repaired"), or reports a full disk,
// for every N across one save, one load, one set-aside and one import of the
// real game. After each the file holds the previous whole save or the new
// one, a store that reports success has it on disk, the game shows its banner
// while it cannot write, and the first save after the repair writes every key.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/DebugLog.h"
#include "engine/DeviceClock.h"
#include "game/AllComponents.h"
#include "game/host/GameHost.h"
#include "game/persistence/SaveFile.h"
#include "platform/sqlite/SqlitePrefsStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePrefsStore;

// ---- the fault VFS ----------------------------------------------------------

enum Kind { kWrite, kFull, kSync, kTruncate, kLock, kKinds };
constexpr const char* kKindNames[kKinds] = {"write", "full disk", "sync", "truncate", "lock"};

struct Faults {
  std::array<int, kKinds> calls{};  // since the last Arm
  Kind kind = kWrite;
  int failFrom = 0;   // 0: nothing fails
  bool once = false;  // only the call failFrom fails, not the later ones too
  // Counts a call of `k`; true when it is to fail.
  bool Hit(Kind k) {
    // A full disk and a failed write are both write calls.
    const int n = ++calls[k];
    calls[kFull] = calls[kWrite];
    const bool ofKind = kind == k || (kind == kFull && k == kWrite);
    return failFrom > 0 && ofKind && (once ? n == failFrom : n >= failFrom);
  }
  void Arm(Kind k, int from, bool justOnce) {
    calls.fill(0);
    kind = k;
    failFrom = from;
    once = justOnce;
  }
  void Repair() { failFrom = 0; }
};
Faults faults;

sqlite3_vfs* real = nullptr;

struct FaultFile {
  sqlite3_file base;
  sqlite3_file* inner;
};
sqlite3_file* Inner(sqlite3_file* f) {
  return reinterpret_cast<FaultFile*>(f)->inner;
}

int Close(sqlite3_file* f) {
  return Inner(f)->pMethods->xClose(Inner(f));
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
  return Inner(f)->pMethods->xRead(Inner(f), p, n, at);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  if (faults.Hit(kWrite)) return faults.kind == kFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  return Inner(f)->pMethods->xWrite(Inner(f), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (faults.Hit(kTruncate)) return SQLITE_IOERR_TRUNCATE;
  return Inner(f)->pMethods->xTruncate(Inner(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (faults.Hit(kSync)) return SQLITE_IOERR_FSYNC;
  return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Inner(f)->pMethods->xFileSize(Inner(f), size);
}
int Lock(sqlite3_file* f, int level) {
  if (faults.Hit(kLock)) return SQLITE_IOERR_LOCK;
  return Inner(f)->pMethods->xLock(Inner(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Inner(f)->pMethods->xUnlock(Inner(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Inner(f)->pMethods->xSectorSize(Inner(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
  return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  // Only taking a lock can fail; letting go always works.
  if ((flags & SQLITE_SHM_LOCK) && faults.Hit(kLock)) return SQLITE_IOERR_SHMLOCK;
  return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Inner(f)->pMethods->xShmBarrier(Inner(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag);
}

// Version 2: no memory-mapped reads, so every page goes through xRead.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<FaultFile*>(f);
  file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
  file->base.pMethods = nullptr;
  const int rc = real->xOpen(real, name, file->inner, flags, outFlags);
  if (file->inner->pMethods) file->base.pMethods = &kMethods;
  return rc;
}

sqlite3_vfs faultVfs;

void RegisterFaultVfs() {
  if (real) return;
  real = sqlite3_vfs_find(nullptr);
  faultVfs = *real;
  faultVfs.iVersion = 2;
  faultVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + real->szOsFile;
  faultVfs.zName = "fault";
  faultVfs.pAppData = nullptr;
  faultVfs.xOpen = Open;
  faultVfs.xDelete = [](sqlite3_vfs*, const char* n, int s) { return real->xDelete(real, n, s); };
  faultVfs.xAccess = [](sqlite3_vfs*, const char* n, int f, int* o) {
    return real->xAccess(real, n, f, o);
  };
  faultVfs.xFullPathname = [](sqlite3_vfs*, const char* n, int size, char* out) {
    return real->xFullPathname(real, n, size, out);
  };
  faultVfs.xDlOpen = [](sqlite3_vfs*, const char* n) { return real->xDlOpen(real, n); };
  faultVfs.xDlError = [](sqlite3_vfs*, int n, char* m) { real->xDlError(real, n, m); };
  faultVfs.xDlSym = [](sqlite3_vfs*, void* h, const char* s) { return real->xDlSym(real, h, s); };
  faultVfs.xDlClose = [](sqlite3_vfs*, void* h) { real->xDlClose(real, h); };
  faultVfs.xRandomness = [](sqlite3_vfs*, int n, char* out) {
    return real->xRandomness(real, n, out);
  };
  faultVfs.xSleep = [](sqlite3_vfs*, int us) { return real->xSleep(real, us); };
  faultVfs.xCurrentTime = [](sqlite3_vfs*, double* t) { return real->xCurrentTime(real, t); };
  faultVfs.xGetLastError = [](sqlite3_vfs*, int n, char* m) {
    return real->xGetLastError(real, n, m);
  };
  faultVfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) {
    return real->xCurrentTimeInt64(real, t);
  };
  sqlite3_vfs_register(&faultVfs, 0);
}

// ---- the game on a store that can be swapped under it -----------------------

// The scene keeps one prefs pointer; each injection run is a fresh store (a
// new start of the device) under the same game.
struct SwappableStore final : engine::PrefsStore {
  engine::PrefsStore* to = nullptr;
  void SetString(const std::string& k, const std::string& v) override { to->SetString(k, v); }
  std::string GetString(const std::string& k, const std::string& f) const override {
    return to->GetString(k, f);
  }
  void SetInt(const std::string& k, int v) override { to->SetInt(k, v); }
  int GetInt(const std::string& k, int f) const override { return to->GetInt(k, f); }
  bool HasKey(const std::string& k) const override { return to->HasKey(k); }
  void DeleteAll() override { to->DeleteAll(); }
  void Commit() override { to->Commit(); }
  bool Healthy() const override { return to->Healthy(); }
  std::string Problem() const override { return to->Problem(); }
  void KeepUnreadable(const std::vector<Entry>& e) override { to->KeepUnreadable(e); }
};

using Snapshot = std::map<std::string, std::string>;

using testing_support::ReadBytes;

// Every row of the save's keys in the file, read as another process would
// (the default VFS). The settings and statistics beside them are left out:
// the kill test follows those.
Snapshot OnDisk(const fs::path& file) {
  Snapshot rows;
  if (!fs::exists(file)) return rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    // A file made and not yet given its table holds nothing.
    const bool hasTable =
        sqlite3_table_column_metadata(db, nullptr, "prefs", nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr) == SQLITE_OK;
    if (!hasTable) {
      if (sqlite3_errcode(db) != SQLITE_ERROR) rows["<unreadable>"] = sqlite3_errmsg(db);
    } else if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) ==
               SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (key.starts_with("stats.") || key.starts_with("settings.")) continue;
        rows[key] = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
      }
    } else {
      rows["<unreadable>"] = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}

std::string Describe(const Snapshot& s) {
  if (auto odd = s.find("<unreadable>"); odd != s.end()) return odd->second;
  auto money = s.find("CurrentMoney");
  return std::to_string(s.size()) + " keys, CurrentMoney " +
         (money == s.end() ? std::string("none") : money->second);
}

class FaultInjectionTest : public testing::Test {
 public:
  void SetUp() override {
    RegisterFaultVfs();
    engine::DebugLog::SetSink(nullptr);
    memory.SetString("FirstStart", "False");
    swappable.to = &memory;
    host = std::make_unique<game::GameHost>(engine::Services{.prefs = &swappable, .clock = &clock});
    host->Begin();
  }
  void TearDown() override { host.reset(); }

  game::WorkshopComponents& c() { return host->workshop().components(); }
  const std::vector<game::SaveKey>& keys() { return c().OfflineScript->keys(); }
  // The store's entries as the game sees them.
  Snapshot InMemory(const engine::PrefsStore& s) {
    Snapshot rows;
    for (const game::SaveKey& k : keys()) {
      if (s.HasKey(k.key)) rows[k.key] = k.Stored(s, "");
    }
    return rows;
  }
  // A whole save of `money` on `file`, made on a sound disk.
  Snapshot SaveOnSoundDisk(const fs::path& file, double money) {
    SqlitePrefsStore store(file);
    swappable.to = &store;
    c().ButtonClicker->TotalClicks = money;
    c().OfflineScript->Save();
    store.Commit();
    swappable.to = &memory;
    EXPECT_TRUE(store.Healthy()) << store.Problem();
    return InMemory(store);
  }
  // Two frames: the banner follows what the last commit found.
  bool BannerShown() {
    host->Frame(1.f / 60.f);
    host->Frame(1.f / 60.f);
    return host->scene().Find("BannerQueue.StandingStrip")->activeSelf();
  }

  testing_support::TempDir tmp{"tapforge-faults"};
  fs::path root = tmp.path();
  engine::MemoryPrefsStore memory;
  SwappableStore swappable;
  engine::ManualClock clock;
  std::unique_ptr<game::GameHost> host;
};

struct Scenario {
  const char* name;
  // Runs on a fresh directory with the faults armed at the right moment;
  // returns the whole states the file may hold afterwards.
  std::function<std::vector<Snapshot>(FaultInjectionTest&, const fs::path& dir, Kind, int, bool,
                                      std::unique_ptr<SqlitePrefsStore>&)>
      run;
};

constexpr SqlitePrefsStore::Options kFaulty{"fault", std::chrono::seconds(0)};

TEST_F(FaultInjectionTest, EveryFailingCallLeavesOneWholeSaveAndTheNextSaveWritesEveryKey) {
  const Scenario scenarios[] = {
      {"save",
       [](FaultInjectionTest& t, const fs::path& dir, Kind kind, int n, bool once,
          std::unique_ptr<SqlitePrefsStore>& store) -> std::vector<Snapshot> {
         const fs::path file = dir / "prefs.sqlite3";
         const Snapshot before = t.SaveOnSoundDisk(file, 1000);
         store = std::make_unique<SqlitePrefsStore>(file, kFaulty);
         t.swappable.to = store.get();
         t.clock.Advance(60);
         t.c().ButtonClicker->TotalClicks = 2000;
         faults.Arm(kind, n, once);
         t.c().OfflineScript->Save();
         store->Commit();
         return {before, t.InMemory(*store)};
       }},
      {"load",
       [](FaultInjectionTest& t, const fs::path& dir, Kind kind, int n, bool once,
          std::unique_ptr<SqlitePrefsStore>& store) -> std::vector<Snapshot> {
         const fs::path file = dir / "prefs.sqlite3";
         const Snapshot before = t.SaveOnSoundDisk(file, 3000);
         t.c().ButtonClicker->TotalClicks = -1;
         faults.Arm(kind, n, once);
         store = std::make_unique<SqlitePrefsStore>(file, kFaulty);
         t.swappable.to = store.get();
         t.c().OfflineScript->Load();
         // The progress is the player's whether or not the file can be written.
         EXPECT_EQ(t.c().ButtonClicker->TotalClicks, 3000) << store->Problem();
         t.clock.Advance(60);
         t.c().ButtonClicker->TotalClicks = 3001;
         t.c().OfflineScript->Save();
         store->Commit();
         return {before, t.InMemory(*store)};
       }},
      {"set-aside",
       [](FaultInjectionTest& t, const fs::path& dir, Kind kind, int n, bool once,
          std::unique_ptr<SqlitePrefsStore>& store) -> std::vector<Snapshot> {
         const fs::path file = dir / "prefs.sqlite3";
         const std::string damaged(3000, 'z');
         std::ofstream(file, std::ios::binary) << damaged;
         faults.Arm(kind, n, once);
         store = std::make_unique<SqlitePrefsStore>(file, kFaulty);
         t.swappable.to = store.get();
         // Moved aside, or left where it is when the disk failed first.
         int copies = 0;
         for (const auto& e : fs::directory_iterator(dir)) copies += ReadBytes(e.path()) == damaged;
         EXPECT_EQ(copies, 1) << "the damaged file is kept";
         t.c().ButtonClicker->TotalClicks = 4000;
         t.c().OfflineScript->Save();
         store->Commit();
         // The damaged file still in its place reads as what it is.
         const Snapshot stillDamaged{{"<unreadable>", "file is not a database"}};
         return {{}, stillDamaged, t.InMemory(*store)};
       }},
      {"import",
       [](FaultInjectionTest& t, const fs::path& dir, Kind kind, int n, bool once,
          std::unique_ptr<SqlitePrefsStore>& store) -> std::vector<Snapshot> {
         const fs::path file = dir / "prefs.sqlite3";
         const Snapshot before = t.SaveOnSoundDisk(file, 5000);
         // The file to import: the same game with other money.
         engine::MemoryPrefsStore other;
         t.swappable.to = &other;
         t.c().ButtonClicker->TotalClicks = 6000;
         t.c().OfflineScript->Save();
         const fs::path text = dir / "import.txt";
         std::ofstream(text) << game::SaveFile::Export(other, t.keys());
         store = std::make_unique<SqlitePrefsStore>(file, kFaulty);
         t.swappable.to = store.get();
         faults.Arm(kind, n, once);
         const std::string why =
             game::SaveFile::ImportFile(text, t.swappable, t.keys(), dir, t.clock.NowUtcSeconds());
         EXPECT_EQ(why, "");
         EXPECT_EQ(t.InMemory(*store), t.InMemory(other));
         return {before, t.InMemory(*store)};
       }},
  };

  const auto start = std::chrono::steady_clock::now();
  int points = 0;
  int failedRuns = 0;
  for (const Scenario& scenario : scenarios) {
    // A run on a sound disk counts the calls that can fail.
    std::array<int, kKinds> calls{};
    {
      const fs::path dir = root / (std::string(scenario.name) + "-count");
      fs::create_directories(dir);
      std::unique_ptr<SqlitePrefsStore> store;
      scenario.run(*this, dir, kWrite, 0, false, store);
      calls = faults.calls;
      swappable.to = &memory;
    }
    for (int kind = 0; kind < kKinds; ++kind) {
      for (int step = 0; step < 2 * calls[kind]; ++step) {
        const int n = step / 2 + 1;
        const bool once = step % 2 == 1;
        SCOPED_TRACE(std::string(scenario.name) + ", " + kKindNames[kind] + " call " +
                     std::to_string(n) + " of " + std::to_string(calls[kind]) +
                     (once ? ", once" : ", and every later one"));
        ++points;
        const fs::path dir = root / (std::string(scenario.name) + "-" + std::to_string(points));
        fs::create_directories(dir);
        const fs::path file = dir / "prefs.sqlite3";
        std::unique_ptr<SqlitePrefsStore> store;
        engine::DebugLog::ClearHistory();
        const std::vector<Snapshot> whole = scenario.run(*this, dir, Kind(kind), n, once, store);
        ASSERT_TRUE(store);

        // While the disk fails: one whole state on disk, and success only
        // when the new one is there.
        const Snapshot disk = OnDisk(file);
        bool isWhole = false;
        for (const Snapshot& s : whole) isWhole = isWhole || disk == s;
        std::string log;
        for (const std::string& line : engine::DebugLog::History()) log += "\n  " + line;
        EXPECT_TRUE(isWhole) << "on disk: " << Describe(disk) << "; expected "
                             << Describe(whole.front()) << " or " << Describe(whole.back()) << log;
        if (store->Healthy()) {
          EXPECT_EQ(disk, whole.back()) << "reported written: " << Describe(disk);
        } else {
          ++failedRuns;
        }
        // Frames go on, their commits trying again; the banner follows.
        const bool shown = BannerShown();
        EXPECT_EQ(shown, !store->Healthy()) << store->Problem();

        // Repaired: the next save writes every key.
        faults.Repair();
        c().OfflineScript->Save();
        store->Commit();
        EXPECT_TRUE(store->Healthy()) << store->Problem();
        EXPECT_EQ(OnDisk(file), InMemory(*store)) << Describe(OnDisk(file));
        EXPECT_FALSE(BannerShown());
        swappable.to = &memory;
        store.reset();
        fs::remove_all(dir);
        if (HasFatalFailure()) return;
      }
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "fault injection: " << points << " injection points tried (" << failedRuns
            << " left the store unable to write), " << seconds << " s\n";
  EXPECT_GT(failedRuns, 0);
}

}  // namespace
