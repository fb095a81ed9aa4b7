#pragma once

#include <string>

namespace engine {

// How the front end hands the save's text to the player and takes one back:
// files on the desktop; a download, a file picker and the clipboard in a
// browser. A text asked for arrives later, through the front end's import.
class SaveTransfer {
 public:
  virtual ~SaveTransfer() = default;
  // Gives the player `text`; returns the line to show (where it went, or why not).
  virtual std::string Offer(const std::string& text) = 0;
  // Asks for a save file; returns the line to show meanwhile.
  virtual std::string RequestFile() = 0;
  virtual bool CanPaste() const = 0;
  // Asks for the text on the clipboard; returns the line to show meanwhile.
  virtual std::string RequestPaste() = 0;
  // Keeps `text`, the save an import replaces, beside the store. Returns
  // where (a path or a name), or empty when it could not, `why` saying so.
  virtual std::string KeepReplaced(const std::string& text, double unixSeconds,
                                   std::string& why) = 0;
};

// No way out: the runner and the tests without a transfer of their own.
class NullSaveTransfer final : public SaveTransfer {
 public:
  std::string Offer(const std::string&) override { return "Export is not available here."; }
  std::string RequestFile() override { return "Import is not available here."; }
  bool CanPaste() const override { return false; }
  std::string RequestPaste() override { return "Import is not available here."; }
  std::string KeepReplaced(const std::string&, double, std::string& why) override {
    why = "no place to keep the replaced save";
    return "";
  }
};

}  // namespace engine
