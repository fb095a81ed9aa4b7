#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// True for a byte that starts a character (ASCII or a sequence's lead), false
// for a continuation byte.
inline bool StartsUtf8Character(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Length of the well-formed UTF-8 sequence of 2 to 4 bytes starting at
// text[i], or 0 (an ASCII byte, or no such sequence: overlong forms,
// surrogates and values past U+10FFFF are not well-formed).
inline std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace engine
