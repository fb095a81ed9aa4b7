#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/SaveTransfer.h"

namespace platform {

// The desktop's way of handing the save out and back: an export is a file in
// the data directory named after the moment (and goes on the clipboard too),
// an import is DATA_DIR/import.txt, a file dropped on the window or the
// clipboard's text; the replaced save is kept beside the store. A text to
// import is handed to `take`.
class FileSaveTransfer final : public engine::SaveTransfer {
 public:
  using Clock = std::function<double()>;
  FileSaveTransfer(std::filesystem::path dataDir, Clock now,
                   std::function<void(const std::string&)> take);

  std::string Offer(const std::string& text) override;
  std::string RequestFile() override;
  bool CanPaste() const override { return true; }
  std::string RequestPaste() override;
  std::string KeepReplaced(const std::string& text, double unixSeconds, std::string& why) override;

  // A file the player gave (dropped on the window): its text goes to `take`.
  std::string TakeFile(const std::filesystem::path& file);

 private:
  std::filesystem::path dir_;
  Clock now_;
  std::function<void(const std::string&)> take_;
};

}  // namespace platform
