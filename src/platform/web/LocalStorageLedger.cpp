/*
 * Keeps the transactions in a list and rewrites the whole of it as text after each change, one
 * line a transaction. The constructor parses that text back, which restores both the rows and the
 * id counter. Lookups work on the list alone and hand out copies, so a state changes only through
 * Complete().
 */
#include "platform/web/LocalStorageLedger.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

// clang-format off
EM_JS(char*, tf_ledger_load, (), {
  var s = localStorage.getItem("tapforge.ledger") || ""; var n = lengthBytesUTF8(s) + 1; var p = _malloc(n); stringToUTF8(s, p, n); return p;
});
EM_JS(void, tf_ledger_save, (const char* text), {
  localStorage.setItem("tapforge.ledger", UTF8ToString(text));
});
// clang-format on

}  // namespace

LocalStorageLedger::LocalStorageLedger() {
  char* raw = tf_ledger_load();
  std::istringstream in(raw ? raw : "");
  std::free(raw);
  std::string id, product, state;
  // Splits on whitespace, so neither an id nor a product may contain any.
  while (in >> id >> product >> state) {
    rows_.push_back({id, product, state == "pending" ? State::Pending : State::Completed});
  }
  // Rows are never removed, so their count gives the next free number: with web-1 and web-2
  // loaded, Add() hands out web-3.
  next_ = static_cast<int>(rows_.size()) + 1;
}

void LocalStorageLedger::Save() const {
  std::string text;
  for (const auto& t : rows_) {
    text +=
        t.id + " " + t.product + " " + (t.state == State::Pending ? "pending" : "completed") + "\n";
  }
  tf_ledger_save(text.c_str());
}

std::string LocalStorageLedger::Add(const std::string& product) {
  const std::string id = "web-" + std::to_string(next_++);
  rows_.push_back({id, product, State::Pending});
  Save();
  return id;
}

// An id not in the list changes no row, but the text is still written.
void LocalStorageLedger::Complete(const std::string& id) {
  for (auto& t : rows_) {
    if (t.id == id) t.state = State::Completed;
  }
  Save();
}

std::optional<PurchaseLedger::Transaction> LocalStorageLedger::Find(const std::string& id) const {
  for (const auto& t : rows_) {
    if (t.id == id) return t;
  }
  return std::nullopt;
}

std::vector<PurchaseLedger::Transaction> LocalStorageLedger::Pending() const {
  std::vector<Transaction> out;
  for (const auto& t : rows_) {
    if (t.state == State::Pending) out.push_back(t);
  }
  return out;
}

}  // namespace platform
