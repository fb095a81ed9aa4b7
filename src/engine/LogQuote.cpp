/*
 * Copies text into a quoted form one byte or one whole UTF-8 character at a time, escaping what
 * could garble a line.
 */
#include "engine/LogQuote.h"

#include <fmt/format.h>

#include "engine/Utf8.h"

namespace engine {

std::string Quoted(std::string_view text, std::size_t limit) {
  std::string out = "\"";
  std::size_t i = 0;
  while (i < text.size() && i < limit) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t n = Utf8Length(text, i);
      if (n != 0 && i + n <= limit) {
        out.append(text.substr(i, n));
        i += n;
        continue;
      }
      if (n != 0) break;  // a whole character does not fit in what is shown
    }
    if (c < 0x20 || c == 0x7F || c >= 0x80 || c == '"' || c == '\\') {
      out += fmt::format("\\x{:02X}", c);
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  out += '"';
  // Counts original bytes, not escaped output: 100 plain letters with limit 80 end in (+20 bytes).
  if (i < text.size()) out += fmt::format(" (+{} bytes)", text.size() - i);
  return out;
}

}  // namespace engine
