/*
 * Moves save text between the game and the browser, and drives vibration, through small JavaScript
 * functions embedded with EM_JS. A request for a file or for the clipboard only starts the work
 * and returns a status message; the text comes later, when the browser's promise settles, through
 * the shared Tapforge.giveSave callback. An empty text stands for a read that was refused or a
 * file that was too large.
 */
#include "platform/web/WebSaveTransfer.h"

#include <emscripten.h>

#include "engine/DeviceClock.h"
#include "platform/SystemClock.h"

namespace platform {
namespace {

// clang-format off
EM_JS(void, tf_offer_save, (const char* name, const char* text), {
  const body = UTF8ToString(text);
  const a = document.createElement("a");
  a.href = URL.createObjectURL(new Blob([body], { type: "text/plain" }));
  a.download = UTF8ToString(name);
  document.body.appendChild(a);
  a.click();
  setTimeout(() => { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  if (navigator.clipboard) navigator.clipboard.writeText(body).catch(() => {});
});
// Installed once and kept on Tapforge, where the picker and the paste both find it. The buffer has
// one byte more than the UTF-8 length for the terminating zero, and is freed as soon as the import
// returns.
EM_JS(void, tf_give_text, (), {
  // Handed to the game whole, whatever its length.
  Tapforge.giveSave = Tapforge.giveSave || ((text) => {
    const n = lengthBytesUTF8(text) + 1;
    const p = Module._malloc(n);
    stringToUTF8(text, p, n);
    Module._tf_import_text(p);
    Module._free(p);
  });
});
// Only files under 1048576 bytes are read; a larger one is answered with an empty text, and a
// choice without a file delivers nothing.
EM_JS(void, tf_pick_save, (), {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = ".txt,text/plain";
  input.addEventListener("change", () => {
    const file = input.files && input.files[0];
    if (file && file.size < 1048576) file.text().then(Tapforge.giveSave);
    else if (file) Tapforge.giveSave("");
  });
  input.click();
});
EM_JS(int, tf_can_paste, (), {
  return navigator.clipboard && navigator.clipboard.readText ? 1 : 0;
});
EM_JS(void, tf_paste_save, (), {
  navigator.clipboard.readText().then(Tapforge.giveSave, () => Tapforge.giveSave(""));
});
// setItem throws when the quota is used up; the catch turns that into a 0 for KeepReplaced.
EM_JS(int, tf_keep_text, (const char* key, const char* text), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});
EM_JS(int, tf_can_vibrate, (), { return typeof navigator.vibrate === "function" ? 1 : 0; });
EM_JS(void, tf_vibrate, (int ms), { navigator.vibrate(ms); });
// clang-format on

}  // namespace

std::string WebSaveTransfer::Offer(const std::string& text) {
  const std::string name =
      "tapforge-save-" + engine::UtcStampText(SystemClock().NowUtcSeconds()) + ".txt";
  tf_offer_save(name.c_str(), text.c_str());
  return "Downloaded as " + name + " and copied to the clipboard.";
}

std::string WebSaveTransfer::RequestFile() {
  tf_give_text();
  tf_pick_save();
  return "Choose the save file...";
}

bool WebSaveTransfer::CanPaste() const {
  return tf_can_paste() != 0;
}

std::string WebSaveTransfer::RequestPaste() {
  // Must come before the paste, which looks up Tapforge.giveSave at once to hand it to the
  // promise.
  tf_give_text();
  tf_paste_save();
  return "Reading the clipboard...";
}

std::string WebSaveTransfer::KeepReplaced(const std::string& text, double unixSeconds,
                                          std::string& why) {
  const std::string name = "prefs.before-import-" + engine::UtcStampText(unixSeconds) + ".txt";
  if (tf_keep_text(("tapforge.kept." + name).c_str(), text.c_str()) == 0) {
    why = "the browser's storage is full";
    return "";
  }
  return "this browser's storage as " + name;
}

bool WebHaptics::Available() const {
  return tf_can_vibrate() != 0;
}

void WebHaptics::Pulse(int milliseconds) {
  tf_vibrate(milliseconds);
}

}  // namespace platform
