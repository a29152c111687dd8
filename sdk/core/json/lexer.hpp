#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace MyJson {

// The tokenizer of JsonDecoder over UTF-8 text. Positions count bytes; everything a reader
// can observe (white space, line numbers, what a string holds) follows the characters the
// bytes encode. The lexer only views the text: it must outlive the lexer.
class Lexer {
 public:
  enum class Token : int {
    None = 0,
    Null = 1,
    True = 2,
    False = 3,
    Colon = 4,
    Comma = 5,
    String = 6,
    Number = 7,
    CurlyOpen = 8,
    CurlyClose = 9,
    SquaredOpen = 10,
    SquaredClose = 11,
  };

  explicit Lexer(std::string_view text, bool parseNumbersAsFloat = false);

  // Passes white space (counting its line feeds) and names the token there without taking
  // it. Passing the white space here is safe because every reader skips it first anyway,
  // and it keeps each line feed counted once.
  Token lookAhead();
  // Passes white space and takes the token: punctuation and the words true, false and null
  // are moved past; strings and numbers stay for parseString and parseNumber; None moves
  // nothing.
  Token nextToken() {
    Token token = lookAhead();
    pass(token);
    return token;
  }
  // Takes the token lookAhead has just named (the same move as nextToken) without passing
  // the white space again.
  void pass(Token token) {
    switch (token) {
      case Token::True:
      case Token::Null:
        index += 4;
        break;
      case Token::False:
        index += 5;
        break;
      case Token::None:
      case Token::String:
      case Token::Number:
        break;
      default:  // punctuation
        index += 1;
        break;
    }
  }
  // Reads a string whose opening quote is at the position (whatever character stands there
  // is taken as the quote). Escapes give their characters, \u escapes their UTF-8 encoding,
  // a surrogate pair one character; a lone surrogate and malformed UTF-8 in the text become
  // U+FFFD, so the result is always valid UTF-8. Clears `success` when the text ends before
  // the closing quote or a \u escape lacks its four hexadecimal digits.
  std::string parseString();
  // The same, appending the characters to `out` (std::string, or the decoder's writer into
  // its tree's memory) through append(const char*, size_t) and push_back(char).
  template <class Out>
  void parseStringTo(Out& out);
  // Reads the run of digits, '+', '-', '.', 'e' and 'E' at the position. A run that is not
  // a number in range gives 0 (no error): "1.2.3" and "1e999" read as 0.
  double parseNumber();
  void skipWhiteSpaces() {
    // Every white space character is a byte up to ' ' or begins with a byte from 0x80 on,
    // so most tokens need no call; nor does the single space after a comma or colon.
    if (index < json.size()) {
      auto c = static_cast<unsigned char>(json[index]);
      if (c > ' ' && c < 0x80) return;
      if (c == ' ' && index + 1 < json.size()) {
        auto next = static_cast<unsigned char>(json[index + 1]);
        if (next > ' ' && next < 0x80) {
          ++index;
          return;
        }
      }
    }
    passWhiteSpaces();
  }

  std::string_view json;
  // Byte offset of the read position.
  std::size_t index = 0;
  bool success = true;
  // 1 + the line feeds passed as white space; stops growing at the int's maximum.
  int lineNumber = 1;
  bool parseNumbersAsFloat = false;

 private:
  void passWhiteSpaces();
  // `word` (True, False or Null) when its whole word stands at the position, else None.
  Token checkWord(Token word) const;
};

namespace detail {

// The token a byte begins; the words still need their other letters checked.
constexpr std::array<Lexer::Token, 256> makeLexerTokens() {
  using Token = Lexer::Token;
  std::array<Token, 256> tokens{};
  tokens['{'] = Token::CurlyOpen;
  tokens['}'] = Token::CurlyClose;
  tokens['['] = Token::SquaredOpen;
  tokens[']'] = Token::SquaredClose;
  tokens[','] = Token::Comma;
  tokens[':'] = Token::Colon;
  tokens['"'] = Token::String;
  tokens['-'] = Token::Number;
  for (int c = '0'; c <= '9'; ++c) tokens[c] = Token::Number;
  tokens['t'] = Token::True;
  tokens['f'] = Token::False;
  tokens['n'] = Token::Null;
  return tokens;
}
inline constexpr std::array<Lexer::Token, 256> kLexerTokens = makeLexerTokens();

}  // namespace detail

// Inline: the decoder asks once per token.
inline Lexer::Token Lexer::lookAhead() {
  skipWhiteSpaces();
  if (index >= json.size()) return Token::None;
  Token token = detail::kLexerTokens[static_cast<unsigned char>(json[index])];
  if (token == Token::True || token == Token::False || token == Token::Null) {
    return checkWord(token);
  }
  return token;
}

}  // namespace MyJson
