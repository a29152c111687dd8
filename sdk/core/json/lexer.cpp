#include "sdk/core/json/lexer.hpp"

#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace MyJson {
namespace {

using Byte = unsigned char;

constexpr char32_t kReplacement = 0xFFFD;

// Byte classes for the hot loops.
enum : std::uint8_t {
  kOther = 0,
  kAsciiSpace = 1,  // \t \n \v \f \r and space
  kNumberChar = 2,  // digits + - . e E
};

constexpr std::array<std::uint8_t, 256> makeClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (int c : {'\t', '\n', '\v', '\f', '\r', ' '}) classes[c] = kAsciiSpace;
  for (int c = '0'; c <= '9'; ++c) classes[c] = kNumberChar;
  for (int c : {'+', '-', '.', 'e', 'E'}) classes[c] = kNumberChar;
  return classes;
}
constexpr std::array<std::uint8_t, 256> kClasses = makeClasses();

// Bytes copied into a string as they are: everything but the quote, the backslash and the
// lead and continuation bytes of multi-byte characters, which are checked one by one.
constexpr std::array<bool, 256> makePlain() {
  std::array<bool, 256> plain{};
  for (int c = 0; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}
constexpr std::array<bool, 256> kPlain = makePlain();

// Length of the white space character at p, a non-ASCII byte (0 when there is none): the
// code points beyond ASCII that the platform classifies as white space (U+0085, U+00A0,
// U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000), in their UTF-8 form.
std::size_t wideWhiteSpaceLength(const Byte* p, const Byte* end) {
  std::size_t left = static_cast<std::size_t>(end - p);
  switch (*p) {
    case 0xC2:
      return left >= 2 && (p[1] == 0x85 || p[1] == 0xA0) ? 2 : 0;
    case 0xE1:
      return left >= 3 && p[1] == 0x9A && p[2] == 0x80 ? 3 : 0;
    case 0xE2:
      if (left < 3) return 0;
      if (p[1] == 0x80) {
        Byte c = p[2];
        return (c >= 0x80 && c <= 0x8A) || c == 0xA8 || c == 0xA9 || c == 0xAF ? 3 : 0;
      }
      return p[1] == 0x81 && p[2] == 0x9F ? 3 : 0;
    case 0xE3:
      return left >= 3 && p[1] == 0x80 && p[2] == 0x80 ? 3 : 0;
    default:
      return 0;
  }
}

// Length of the character at p, which is not ASCII. A well-formed sequence sets `valid`;
// otherwise the length is that of its longest well-formed start (at least 1), the part a
// decoder replaces with one U+FFFD.
std::size_t sequenceLength(const Byte* p, const Byte* end, bool& valid) {
  Byte lead = p[0];
  std::size_t need;
  Byte low = 0x80;
  Byte high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    valid = false;
    return 1;
  }
  std::size_t length = 1;
  for (std::size_t i = 0; i < need; ++i) {
    if (p + length >= end || p[length] < low || p[length] > high) {
      valid = false;
      return length;
    }
    low = 0x80;
    high = 0xBF;
    ++length;
  }
  valid = true;
  return length;
}

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    char bytes[2] = {static_cast<char>(0xC0 | (code >> 6)),
                     static_cast<char>(0x80 | (code & 0x3F))};
    out.append(bytes, 2);
  } else if (code < 0x10000) {
    char bytes[3] = {static_cast<char>(0xE0 | (code >> 12)),
                     static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (code & 0x3F))};
    out.append(bytes, 3);
  } else {
    char bytes[4] = {
        static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
        static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    out.append(bytes, 4);
  }
}

// Four hexadecimal digits at p, or -1.
long hex4(const Byte* p) {
  long value = 0;
  for (int i = 0; i < 4; ++i) {
    Byte c = p[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return -1;
    }
    value = value * 16 + digit;
  }
  return value;
}

bool isSign(char c) {
  return c == '+' || c == '-';
}

// The culture-invariant conversions over a run of number characters. Both take one leading
// sign; the double form also takes one trailing sign instead ("5-" is -5), as a parse with
// every number style allowed does. Decimal point and exponent as usual ("5.", ".5", "1e+5").
// A magnitude outside the type's range does not convert and gives 0, like any other text
// that is not a number.
template <class T>
T convert(const char* begin, const char* end, bool allowTrailingSign) {
  if (begin == end) return 0;
  bool negative = false;
  if (isSign(*begin)) {
    negative = *begin == '-';
    ++begin;
  } else if (allowTrailingSign && isSign(end[-1])) {
    negative = end[-1] == '-';
    --end;
  }
  // from_chars would take a second minus sign itself.
  if (begin == end || isSign(*begin)) return 0;
  T value = 0;
  auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
  if (error != std::errc() || stop != end) return 0;
  return negative ? -value : value;
}

}  // namespace

Lexer::Lexer(std::string_view text, bool parseNumbersAsFloat)
    : json(text), parseNumbersAsFloat(parseNumbersAsFloat) {}

void Lexer::skipWhiteSpaces() {
  const Byte* begin = reinterpret_cast<const Byte*>(json.data());
  const Byte* end = begin + json.size();
  const Byte* p = begin + index;
  while (p < end) {
    Byte c = *p;
    if (kClasses[c] == kAsciiSpace) {
      if (c == '\n' && lineNumber < INT_MAX) ++lineNumber;
      ++p;
      continue;
    }
    if (c < 0x80) break;
    std::size_t length = wideWhiteSpaceLength(p, end);
    if (length == 0) break;
    p += length;
  }
  index = static_cast<std::size_t>(p - begin);
}

Lexer::Token Lexer::lookAhead() {
  skipWhiteSpaces();
  if (index >= json.size()) return Token::None;
  std::string_view rest = json.substr(index);
  switch (rest[0]) {
    case '{':
      return Token::CurlyOpen;
    case '}':
      return Token::CurlyClose;
    case '[':
      return Token::SquaredOpen;
    case ']':
      return Token::SquaredClose;
    case ',':
      return Token::Comma;
    case ':':
      return Token::Colon;
    case '"':
      return Token::String;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      return Token::Number;
    case 't':
      return rest.starts_with("true") ? Token::True : Token::None;
    case 'f':
      return rest.starts_with("false") ? Token::False : Token::None;
    case 'n':
      return rest.starts_with("null") ? Token::Null : Token::None;
    default:
      return Token::None;
  }
}

Lexer::Token Lexer::nextToken() {
  Token token = lookAhead();
  switch (token) {
    case Token::CurlyOpen:
    case Token::CurlyClose:
    case Token::SquaredOpen:
    case Token::SquaredClose:
    case Token::Comma:
    case Token::Colon:
      index += 1;
      break;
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
  }
  return token;
}

std::string Lexer::parseString() {
  skipWhiteSpaces();
  const Byte* begin = reinterpret_cast<const Byte*>(json.data());
  const Byte* end = begin + json.size();
  const Byte* p = begin + index;
  std::string out;
  if (p < end) ++p;  // the opening quote
  for (;;) {
    const Byte* run = p;
    while (p < end && kPlain[*p]) ++p;
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    if (p == end) {
      success = false;  // no closing quote
      break;
    }
    Byte c = *p;
    if (c == '"') {
      ++p;
      break;
    }
    if (c != '\\') {
      bool valid = false;
      std::size_t length = sequenceLength(p, end, valid);
      if (valid) {
        out.append(reinterpret_cast<const char*>(p), length);
      } else {
        appendUtf8(out, kReplacement);
      }
      p += length;
      continue;
    }
    ++p;  // the backslash
    if (p == end) {
      success = false;
      break;
    }
    c = *p++;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += static_cast<char>(c);
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        long code = end - p >= 4 ? hex4(p) : -1;
        if (code < 0) {
          success = false;
          break;
        }
        p += 4;
        if (code >= 0xD800 && code <= 0xDBFF) {
          // A high surrogate makes one character with a low surrogate escape right after it.
          long low = end - p >= 6 && p[0] == '\\' && p[1] == 'u' ? hex4(p + 2) : -1;
          if (low >= 0xDC00 && low <= 0xDFFF) {
            p += 6;
            appendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
          } else {
            appendUtf8(out, kReplacement);
          }
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
          appendUtf8(out, kReplacement);
        } else {
          appendUtf8(out, static_cast<char32_t>(code));
        }
        break;
      }
      default:
        // An unknown escape drops the backslash and the whole character after it.
        if (c >= 0x80) {
          bool valid = false;
          p += sequenceLength(p - 1, end, valid) - 1;
        }
        break;
    }
    if (!success) break;
  }
  index = static_cast<std::size_t>(p - begin);
  return out;
}

double Lexer::parseNumber() {
  skipWhiteSpaces();
  const char* begin = json.data() + index;
  const char* end = json.data() + json.size();
  const char* p = begin;
  while (p < end && kClasses[static_cast<Byte>(*p)] == kNumberChar) ++p;
  index = static_cast<std::size_t>(p - json.data());
  if (parseNumbersAsFloat) return convert<float>(begin, p, false);
  return convert<double>(begin, p, true);
}

}  // namespace MyJson
