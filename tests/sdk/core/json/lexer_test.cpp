/*
 * Checks the JSON lexer by byte position as well as by the token it returns. Structural characters
 * and the literals true, false and null are passed by nextToken, while a string or number is only
 * announced and stays in place for parseString or parseNumber to read. White space in front is
 * skipped in both cases.
 */
#include "sdk/core/json/lexer.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

using MyJson::Lexer;
using Token = MyJson::Lexer::Token;

TEST(LexerTest, TokensAndWhatTakingThemPasses) {
  struct Case {
    std::string text;
    Token token;
    // Byte offset once nextToken has run. For " \"a\"" it is 1, since the space is passed but the
    // opening quote is left for parseString; for "\xC2\xA0:" it is 3, two bytes of space and the
    // colon.
    std::size_t indexAfterNext;
  };
  const Case cases[] = {
      {"  {", Token::CurlyOpen, 3},  {"}", Token::CurlyClose, 1},    {"[", Token::SquaredOpen, 1},
      {"]", Token::SquaredClose, 1}, {",", Token::Comma, 1},         {":", Token::Colon, 1},
      {" \"a\"", Token::String, 1},  {"-1", Token::Number, 0},       {"7", Token::Number, 0},
      {"true", Token::True, 4},      {"false", Token::False, 5},     {"null", Token::Null, 4},
      {"tru", Token::None, 0},       {"fals", Token::None, 0},       {"nul", Token::None, 0},
      {"", Token::None, 0},          {"\n\n", Token::None, 2},       {"x", Token::None, 0},
      {".5", Token::None, 0},        {"\xC2\xA0:", Token::Colon, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Lexer lexer(c.text);
    EXPECT_EQ(lexer.lookAhead(), c.token);
    EXPECT_EQ(lexer.lookAhead(), c.token);  // looking again takes nothing
    EXPECT_EQ(lexer.nextToken(), c.token);
    EXPECT_EQ(lexer.index, c.indexAfterNext);
  }
}

TEST(LexerTest, WhiteSpaceIsThePlatformsAndLineFeedsCountOnce) {
  const char* spaces[] = {" ",
                          "\t",
                          "\n",
                          "\v",
                          "\f",
                          "\r",
                          "\xC2\x85",
                          "\xC2\xA0",
                          "\xE1\x9A\x80",
                          "\xE2\x80\x80",
                          "\xE2\x80\x85",
                          "\xE2\x80\x8A",
                          "\xE2\x80\xA8",
                          "\xE2\x80\xA9",
                          "\xE2\x80\xAF",
                          "\xE2\x81\x9F",
                          "\xE3\x80\x80"};
  for (const char* space : spaces) {
    SCOPED_TRACE(space);
    const std::string text = std::string(space) + space + "]";
    Lexer lexer(text);
    EXPECT_EQ(lexer.lookAhead(), Token::SquaredClose);
  }
  // Some of these sit right beside a real space, as U+200B after U+200A, and others are multi-byte
  // sequences cut short. If one were skipped, the ']' behind it would be returned instead of None.
  const char* notSpaces[] = {"\x1C",     "\x1F",         "\xE2\x80\x8B", "\xEF\xBB\xBF",
                             "\xC2\x84", "\xE2\x80\x8B", "\xC2",         "\xE2\x80"};
  for (const char* other : notSpaces) {
    SCOPED_TRACE(other);
    const std::string text = std::string(other) + "]";
    Lexer lexer(text);
    EXPECT_EQ(lexer.lookAhead(), Token::None);
    EXPECT_EQ(lexer.index, 0u);
  }

  // Three line feeds take the count from 1 to 4, and the repeated look must not count them again.
  Lexer lexer("\n \r\n\xE2\x80\xA8\n [");
  EXPECT_EQ(lexer.lookAhead(), Token::SquaredOpen);
  EXPECT_EQ(lexer.lookAhead(), Token::SquaredOpen);
  EXPECT_EQ(lexer.nextToken(), Token::SquaredOpen);
  EXPECT_EQ(lexer.lineNumber, 4);  // U+2028 separates lines but is no line feed
}

TEST(LexerTest, ReadersMoveOverWhatTheyRead) {
  // The quotes at offsets 1 and 7 bound the string, so reading stops at 8; the escaped quote at 5
  // does not end it. The number fills offsets 9 to 14, which leaves index at 15, on the comma.
  Lexer lexer(" \"ab\\\"c\" 12.5e1,x");
  EXPECT_EQ(lexer.parseString(), "ab\"c");
  EXPECT_EQ(lexer.index, 8u);
  EXPECT_EQ(lexer.parseNumber(), 125.0);
  EXPECT_EQ(lexer.index, 15u);
  EXPECT_TRUE(lexer.success);
  EXPECT_EQ(lexer.nextToken(), Token::Comma);
  EXPECT_EQ(lexer.parseString(), "");  // 'x' taken as the quote, then the text ends
  EXPECT_FALSE(lexer.success);
}

}  // namespace
