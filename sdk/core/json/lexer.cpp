#include "sdk/core/json/lexer.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "sdk/core/json/json_arena.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first byte from p on that is not plain (or end). Sixteen bytes at a time where the
// processor can: a byte stops the run when it is the quote, the backslash or has its high
// bit set, which is exactly the complement of kPlain.
const Byte* skipPlain(const Byte* p, const Byte* end) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  while (end - p >= 16) {
    __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)), chunk);
    if (int mask = _mm_movemask_epi8(stops)) return p + __builtin_ctz(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (p < end && kPlain[*p]) ++p;
  return p;
}

// The first byte from p on that is not a space (or end): indentation comes in runs.
const Byte* skipSpaces(const Byte* p, const Byte* end) {
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(' ');
  while (end - p >= 16) {
    __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    unsigned others =
        ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, space))) & 0xFFFF;
    if (others) return p + __builtin_ctz(others);
    p += 16;
  }
#endif
  while (p < end && *p == ' ') ++p;
  return p;
}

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

template <class Out>
void appendUtf8(Out& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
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

// Eight digits at p as their value, or false when one of the eight bytes is no digit.
bool readEightDigits(const char* p, std::uint64_t& value) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, 8);
  if (((bytes & 0xF0F0F0F0F0F0F0F0) | (((bytes + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) !=
      0x3333333333333333) {
    return false;
  }
  // The byte order of the load does not matter to the check above, but does to the sum.
  if constexpr (std::endian::native != std::endian::little) {
    value = 0;
    for (int i = 0; i < 8; ++i) value = value * 10 + static_cast<unsigned>(p[i] - '0');
    return true;
  }
  bytes -= 0x3030303030303030;
  bytes = bytes * 10 + (bytes >> 8);  // pairs of digits
  value = (((bytes & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
           (((bytes >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
          32;
  return true;
}

// Powers of ten a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common forms of a number, "-?digits(.digits)?([eE][+-]?digits)?" with at most 19
// significant digits, read in one pass without a general conversion where that is exact:
// digits up to 2^53 as an integer and a power of ten up to 10^22 are both exact doubles,
// so the one multiplication or division rounds as the conversion would. Gives the end of
// the number, or nullptr to leave it to `convert` (another form, more digits, a larger
// power).
const char* readPlain(const char* p, const char* end, double& value) {
  auto digitAt = [end](const char* q) { return q < end && static_cast<unsigned>(*q - '0') < 10; };
  auto readDigits = [&](std::uint64_t& digits) {
    std::uint64_t eight;
    while (end - p >= 8 && readEightDigits(p, eight)) {
      digits = digits * 100000000 + eight;
      p += 8;
    }
    while (digitAt(p)) digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
  };
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char* whole = p;
  std::uint64_t digits = 0;
  readDigits(digits);
  int count = static_cast<int>(p - whole);
  if (count == 0) return nullptr;
  int power = 0;
  if (p < end && *p == '.') {
    const char* fraction = ++p;
    readDigits(digits);
    if (p == fraction) return nullptr;
    power = -static_cast<int>(p - fraction);
    count += static_cast<int>(p - fraction);
  }
  if (count > 19 || digits > (std::uint64_t{1} << 53)) return nullptr;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negativeExponent = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    const char* first = p;
    int exponent = 0;
    while (digitAt(p) && p - first < 4) exponent = exponent * 10 + (*p++ - '0');
    if (p == first || digitAt(p)) return nullptr;
    power += negativeExponent ? -exponent : exponent;
  }
  if (power > 22 && power <= 22 + 15) {
    // Digits small enough take the excess power exactly as an integer: 12e25 is 12e3 * 1e22.
    std::uint64_t scale = static_cast<std::uint64_t>(kExactPowers[power - 22]);
    if (digits > (std::uint64_t{1} << 53) / scale) return nullptr;
    digits *= scale;
    power = 22;
  }
  if (power > 22 || power < -22) return nullptr;
  double magnitude = static_cast<double>(digits);
  magnitude = power >= 0 ? magnitude * kExactPowers[power] : magnitude / kExactPowers[-power];
  value = negative ? -magnitude : magnitude;
  return p;
}

}  // namespace

Lexer::Lexer(std::string_view text, bool parseNumbersAsFloat)
    : json(text), parseNumbersAsFloat(parseNumbersAsFloat) {}

void Lexer::passWhiteSpaces() {
  const Byte* begin = reinterpret_cast<const Byte*>(json.data());
  const Byte* end = begin + json.size();
  const Byte* p = begin + index;
  while (p < end) {
    Byte c = *p;
    if (c == ' ') {
      ++p;
      if (p < end && *p == ' ') p = skipSpaces(p, end);
      continue;
    }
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

Lexer::Token Lexer::checkWord(Token word) const {
  std::string_view rest = json.substr(index);
  switch (word) {
    case Token::True:
      return rest.starts_with("true") ? word : Token::None;
    case Token::False:
      return rest.starts_with("false") ? word : Token::None;
    default:
      return rest.starts_with("null") ? word : Token::None;
  }
}

std::string Lexer::parseString() {
  std::string out;
  parseStringTo(out);
  return out;
}

template <class Out>
void Lexer::parseStringTo(Out& out) {
  skipWhiteSpaces();
  const Byte* begin = reinterpret_cast<const Byte*>(json.data());
  const Byte* end = begin + json.size();
  const Byte* p = begin + index;
  if (p < end) ++p;  // the opening quote
  // Bytes from `run` on are the string's own and not copied yet: plain runs and well-formed
  // characters are passed over and copied in one piece when an escape, a malformed
  // sequence or the closing quote ends them.
  const Byte* run = p;
  auto flush = [&](const Byte* stop) {
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(stop - run));
  };
  for (;;) {
    p = skipPlain(p, end);
    if (p == end) {
      flush(p);
      success = false;  // no closing quote
      break;
    }
    Byte c = *p;
    if (c == '"') {
      flush(p);
      ++p;
      break;
    }
    if (c != '\\') {
      bool valid = false;
      std::size_t length = sequenceLength(p, end, valid);
      if (!valid) {
        flush(p);
        appendUtf8(out, kReplacement);
        run = p + length;
      }
      p += length;
      continue;
    }
    flush(p);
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
        out.push_back(static_cast<char>(c));
        break;
      case 'b':
        out.push_back('\b');
        break;
      case 'f':
        out.push_back('\f');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 't':
        out.push_back('\t');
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
    run = p;
  }
  index = static_cast<std::size_t>(p - begin);
}

template void Lexer::parseStringTo(std::string& out);
template void Lexer::parseStringTo(detail::ArenaText& out);

double Lexer::parseNumber() {
  skipWhiteSpaces();
  const char* begin = json.data() + index;
  const char* end = json.data() + json.size();
  if (!parseNumbersAsFloat) {
    double value;
    const char* stop = readPlain(begin, end, value);
    // Only where the run of number characters ends there too ("1e2-" is -100).
    if (stop && (stop == end || kClasses[static_cast<Byte>(*stop)] != kNumberChar)) {
      index = static_cast<std::size_t>(stop - json.data());
      return value;
    }
  }
  const char* p = begin;
  while (p < end && kClasses[static_cast<Byte>(*p)] == kNumberChar) ++p;
  index = static_cast<std::size_t>(p - json.data());
  if (parseNumbersAsFloat) return convert<float>(begin, p, false);
  return convert<double>(begin, p, true);
}

}  // namespace MyJson
