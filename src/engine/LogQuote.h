#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A stored or imported text as a log line or a refusal may show it: in
// double quotes, at most `limit` bytes of the original, control bytes, quotes,
// backslashes and bytes that are not UTF-8 written as \xNN, and a note of how
// many bytes were left out. A damaged store must not make a megabyte log line
// or put raw NULs and escapes on a terminal.
std::string Quoted(std::string_view text, std::size_t limit = 80);

}  // namespace engine
