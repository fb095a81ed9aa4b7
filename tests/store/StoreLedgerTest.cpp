// The store's ledger on a real file, through the opener it shares with the
// prefs store: what survives a reopen, and what a damaged file becomes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/DebugLog.h"
#include "platform/services/StoreLedger.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::StoreLedger;

using testing_support::ReadBytes;

struct StoreLedgerFileTest : testing::Test {
  // Leaves the history alone, so a test that reads the log clears it first.
  void SetUp() override { engine::DebugLog::SetSink(nullptr); }
  testing_support::TempDir tmp{"tapforge-ledger"};
  // Members are initialized in the order they are declared, so `tmp` must stay before `dir`, and
  // `dir` before `file`.
  fs::path dir = tmp.path(), file = dir / "store.sqlite3";
};

TEST_F(StoreLedgerFileTest, APendingTransactionSurvivesAReopenInAWriteAheadLog) {
  std::string id;
  {
    StoreLedger ledger(file);
    id = ledger.Add("emeralds_purchase1");
    ledger.Add("emeralds_purchase2");
    ledger.Complete(id);
  }
  StoreLedger ledger(file);
  ASSERT_EQ(ledger.Pending().size(), 1u);
  EXPECT_EQ(ledger.Pending()[0].product, "emeralds_purchase2");
  EXPECT_EQ(ledger.Find(id)->state, StoreLedger::State::Completed);
  // The two earlier entries took the first two numbers. Counting goes on after the reopen and
  // includes the completed one, so no id is given twice.
  EXPECT_EQ(ledger.Add("emeralds_purchase3"), "tx-000003");
  // The header's write and read versions say WAL.
  EXPECT_EQ(ReadBytes(file).substr(18, 2), std::string("\x02\x02"));
}

// Before, a damaged ledger kept the store in memory at every start.
TEST_F(StoreLedgerFileTest, ADamagedOrForeignLedgerIsSetAsideAndAFreshOneKept) {
  // A table with the ledger's name but other columns, built beside the real path and removed once
  // its bytes are read.
  const fs::path scratch = dir / "scratch.sqlite3";
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE ledger(id TEXT); INSERT INTO ledger VALUES('x');", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
  const std::string foreign = ReadBytes(scratch);
  fs::remove(scratch);
  const std::string cases[] = {std::string(4096, 'x'), "SQLite format 3", foreign};
  for (const std::string& bytes : cases) {
    engine::DebugLog::ClearHistory();
    std::ofstream(file, std::ios::binary) << bytes;
    {
      StoreLedger ledger(file);
      // Numbering starts at one, so the row in the foreign table was not counted.
      EXPECT_EQ(ledger.Add("emeralds_purchase4"), "tx-000001");
    }
    // Opens the file once more: a ledger that had lived only in memory would have nothing pending
    // here.
    EXPECT_EQ(StoreLedger(file).Pending().size(), 1u);
    int copies = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename().string().rfind("store.sqlite3.damaged-", 0) != 0) continue;
      // Counts only copies with unchanged bytes. Each is then removed, so the next case counts its
      // own.
      copies += ReadBytes(e.path()) == bytes;
      fs::remove(e.path());
    }
    EXPECT_EQ(copies, 1);
    bool logged = false;
    for (const auto& line : engine::DebugLog::History()) {
      logged = logged ||
               line.find("store ledger: " + file.string() + " is damaged") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    fs::remove(file);
  }
}

}  // namespace
