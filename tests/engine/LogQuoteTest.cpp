#include <gtest/gtest.h>

#include <string>

#include "engine/LogQuote.h"

namespace {

TEST(LogQuoteTest, EscapesWhatATerminalOrALogWouldMisread) {
  struct Case {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"12345", "\"12345\""},
      {"", "\"\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"tab\there\nESC\x1b", "\"tab\\x09here\\x0AESC\\x1B\""},
      {"say \"hi\" \\", "\"say \\x22hi\\x22 \\x5C\""},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},       // well-formed UTF-8 stays
      {"bad\xC3", "\"bad\\xC3\""},              // cut sequence
      {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},  // a surrogate is not UTF-8
      {"\xFF\xFE", "\"\\xFF\\xFE\""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::Quoted(c.text), c.quoted) << c.quoted;
}

TEST(LogQuoteTest, ShowsAtMostTheLimitAndSaysHowMuchWasLeftOut) {
  const std::string huge(1'000'000, '9');
  const std::string quoted = engine::Quoted(huge);
  EXPECT_EQ(quoted, "\"" + std::string(80, '9') + "\" (+999920 bytes)");
  // A character that would straddle the limit is left out whole.
  EXPECT_EQ(engine::Quoted("ab\xC3\xA9", 3), "\"ab\" (+2 bytes)");
}

}  // namespace
