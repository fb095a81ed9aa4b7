#pragma once

#include <string>

#include "engine/Haptics.h"
#include "engine/SaveTransfer.h"

namespace platform {

// The page's way of handing the save out and back: a download and the
// clipboard; a file picker or the clipboard's text, delivered later through
// tf_import_text. The replaced save is kept in localStorage beside the store
// ("tapforge.kept.<name>"), where the store never reads.
class WebSaveTransfer final : public engine::SaveTransfer {
 public:
  std::string Offer(const std::string& text) override;
  std::string RequestFile() override;
  bool CanPaste() const override;
  std::string RequestPaste() override;
  std::string KeepReplaced(const std::string& text, double unixSeconds, std::string& why) override;
};

// The phone's motor, where the browser offers one.
class WebHaptics final : public engine::Haptics {
 public:
  bool Available() const override;
  void Pulse(int milliseconds) override;
};

}  // namespace platform
