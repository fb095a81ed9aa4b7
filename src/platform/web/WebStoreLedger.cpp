// The simulated store's ledger in the browser: the same class as on the
// desktop, kept in memory and mirrored into localStorage (one text entry of
// "id product state" lines), so unfinished transactions survive a reload.
#include <emscripten.h>

#include <cstdlib>
#include <sstream>

#include "platform/services/StoreLedger.h"

namespace platform {
namespace {

// One ledger for the whole page: the StoreLedger methods work on this state, not on members of
// their own object.
struct Ledger {
  std::vector<StoreLedger::Transaction> rows;
  int next = 1;
};
Ledger& TheLedger() {
  static Ledger ledger;
  return ledger;
}

// clang-format off
EM_JS(char*, tf_ledger_load, (), {
  var s = localStorage.getItem("tapforge.ledger") || ""; var n = lengthBytesUTF8(s) + 1; var p = _malloc(n); stringToUTF8(s, p, n); return p;
});
EM_JS(void, tf_ledger_save, (const char* text), {
  localStorage.setItem("tapforge.ledger", UTF8ToString(text));
});
// clang-format on

void Save() {
  std::string text;
  for (const auto& t : TheLedger().rows) {
    text += t.id + " " + t.product + " " +
            (t.state == StoreLedger::State::Pending ? "pending" : "completed") + "\n";
  }
  tf_ledger_save(text.c_str());
}

}  // namespace

// The path is ignored, since the entry's name in localStorage is fixed. Clearing first keeps a
// second construction from doubling the rows.
StoreLedger::StoreLedger(const std::filesystem::path&) {
  Ledger& l = TheLedger();
  l.rows.clear();
  // The JavaScript side allocates this copy with _malloc, so it is freed here once the stream
  // holds its own. A missing entry arrives as an empty text and gives no rows.
  char* raw = tf_ledger_load();
  std::istringstream in(raw ? raw : "");
  std::free(raw);
  std::string id, product, state;
  // Fields are split at whitespace, so an id or product must not contain any. A state other than
  // "pending" is read as completed.
  while (in >> id >> product >> state) {
    l.rows.push_back({id, product, state == "pending" ? State::Pending : State::Completed});
  }
  // Rows are never removed one by one, so their count gives the next free number: after web-1 to
  // web-3 comes web-4.
  l.next = static_cast<int>(l.rows.size()) + 1;
}

StoreLedger::~StoreLedger() = default;

std::string StoreLedger::Add(const std::string& product) {
  Ledger& l = TheLedger();
  const std::string id = "web-" + std::to_string(l.next++);
  l.rows.push_back({id, product, State::Pending});
  Save();
  return id;
}

void StoreLedger::Complete(const std::string& id) {
  for (auto& t : TheLedger().rows) {
    if (t.id == id) t.state = State::Completed;
  }
  Save();
}

std::optional<StoreLedger::Transaction> StoreLedger::Find(const std::string& id) const {
  for (const auto& t : TheLedger().rows) {
    if (t.id == id) return t;
  }
  return std::nullopt;
}

std::vector<StoreLedger::Transaction> StoreLedger::Pending() const {
  std::vector<Transaction> out;
  for (const auto& t : TheLedger().rows) {
    if (t.state == State::Pending) out.push_back(t);
  }
  return out;
}

// There is no database behind this version, so Open and Exec just report success.
bool StoreLedger::Open(const std::string&) {
  return true;
}
bool StoreLedger::Exec(const char*) {
  return true;
}

}  // namespace platform
