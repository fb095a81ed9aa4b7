// Kills the headless runner with SIGKILL at random moments while it presses
// the anvil once a frame on a file store, and checks after every kill that
// the store is whole: integrity ok, every saved key, and money equal to the
// press count (one press earns one, nothing else earns), so no two saves mixed;
// and that the statistics beside the save agree with it, taps and money alike,
// so they were written in the save's commit.
// Usage: tapforge_crash_test RUNNER [RUNS]; TAPFORGE_CRASH_RUNS overrides RUNS.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 127;

// Runs the runner on `dir` with `script` as its input; kills it after
// `killAfterMs` unless negative (then waits for it). False if it could not run.
bool RunRunner(const std::string& runner, const fs::path& dir, const fs::path& script,
               int killAfterMs) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    const int in = ::open(script.c_str(), O_RDONLY);
    const int null = ::open("/dev/null", O_WRONLY);
    if (in < 0 || null < 0) ::_exit(127);
    ::dup2(in, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(runner.c_str(), runner.c_str(), "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (killAfterMs >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
    ::kill(child, SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return killAfterMs >= 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

struct Verdict {
  std::string problem;  // empty: whole
  double presses = 0;
};

std::string One(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string out = "?";
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0)) {
    out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  return out;
}

Verdict Check(const fs::path& file) {
  Verdict v;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    v.problem = "cannot open the store";
  } else if (const std::string ok = One(db, "PRAGMA integrity_check"); ok != "ok") {
    v.problem = "integrity_check: " + ok;
  } else if (const std::string n = One(db,
                                       "SELECT count(*) FROM prefs WHERE key NOT LIKE "
                                       "'settings.%' AND key NOT LIKE 'stats.%'");
             n != std::to_string(kKeys)) {
    v.problem = n + " keys";
  } else {
    const std::string money = One(db, "SELECT value FROM prefs WHERE key = 'CurrentMoney'");
    const std::string presses = One(db, "SELECT value FROM prefs WHERE key = 'THumanC'");
    const std::string taps = One(db, "SELECT value FROM prefs WHERE key = 'stats.taps'");
    const std::string earned = One(db, "SELECT value FROM prefs WHERE key = 'stats.moneyEarned'");
    if (money != presses) v.problem = "money " + money + " but " + presses + " presses";
    if (taps != presses || earned != money) {
      v.problem = "statistics: " + taps + " taps and " + earned + " earned beside " + presses +
                  " presses and " + money + " money";
    }
    v.presses = std::atof(presses.c_str());
  }
  sqlite3_close(db);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: tapforge_crash_test RUNNER [RUNS]\n";
    return 2;
  }
  const std::string runner = argv[1];
  int runs = argc > 2 ? std::atoi(argv[2]) : 30;
  if (const char* env = std::getenv("TAPFORGE_CRASH_RUNS")) runs = std::atoi(env);

  const fs::path dir = fs::temp_directory_path() / ("tapforge-crash-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A press and a one-second frame, over and over: an autosave every 5 frames.
  const fs::path script = dir / "presses.txt";
  {
    std::ofstream out(script);
    out << "pref FirstStart False\n";
    for (int i = 0; i < 200000; ++i) out << "press Anvil\nstep 1\n";
  }
  const fs::path first = dir / "first.txt";
  std::ofstream(first) << "press Anvil\nstep 1 5\nquit\n";

  int failures = 0;
  if (!RunRunner(runner, dir, first, -1)) {
    std::cerr << "the runner did not run: " << runner << "\n";
    failures = 1;
  }
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> killAfter(15, 120);
  double last = 0;
  for (int run = 0; run < runs && failures == 0; ++run) {
    const int ms = killAfter(random);
    RunRunner(runner, dir, script, ms);
    const Verdict v = Check(dir / "prefs.sqlite3");
    if (!v.problem.empty() || v.presses < last) {
      std::cerr << "run " << run << " (killed after " << ms
                << " ms): " << (v.problem.empty() ? "the press count went back" : v.problem)
                << "\n";
      ++failures;
    }
    last = v.presses;
  }
  std::cout << runs << " kills, " << last << " presses kept\n";
  fs::remove_all(dir);
  return failures == 0 ? 0 : 1;
}
