/*
 * Decodes JSON texts and compares either a canonical text dump of the resulting tree or the
 * decoder's error message with what is expected. A failed decode shows as a null value together
 * with a non-empty errorMessage, and since the literal null also gives a null value, the message
 * is what tells the two apart. The table test fixes the lenient grammar and its errors; the tests
 * after it aim at reading paths that depend on length, offset, number form or nesting depth. The
 * last test feeds seeded random texts and checks general rules instead of exact results.
 */
#include "sdk/core/json/json_decoder.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace {

using MyJson::JsonDecoder;
using MyJson::JsonValue;

// A compact canonical form of a value, so a table can state the expected result as text.
void dump(const JsonValue& value, std::string& out) {
  switch (value.kind()) {
    case JsonValue::Kind::Null:
      out += "null";
      break;
    case JsonValue::Kind::Bool:
      out += value.asBool() ? "true" : "false";
      break;
    case JsonValue::Kind::Number:
      // The shortest text that reads back as the same double, so -1.5e1 shows as -15 and
      // 9007199254740993 shows as 9007199254740992, the nearest double.
      out += fmt::format("{}", value.asDouble());
      break;
    case JsonValue::Kind::String:
      out += '"';
      // The bytes are taken as unsigned; where char is signed, UTF-8 bytes from 0x80 up would be
      // negative and would pass the control-character test below.
      for (unsigned char c : value.asString()) {
        if (c == '"' || c == '\\') {
          out += '\\';
          out += static_cast<char>(c);
        } else if (c < 0x20) {
          // Control characters appear in hex, so a decoded line feed reads as \x0a in the table
          // and cannot be confused with an escape that was left undecoded.
          out += fmt::format("\\x{:02x}", c);
        } else {
          out += static_cast<char>(c);
        }
      }
      out += '"';
      break;
    case JsonValue::Kind::Map: {
      out += '{';
      bool first = true;
      // Members come out in the map's own order, unsorted, which is how the table can check that
      // order is kept.
      for (const auto& member : value.asMap()) {
        if (!first) out += ',';
        first = false;
        // Wrapping the name as a value gives it the same quoting and escaping as any other string.
        dump(JsonValue(member.name), out);
        out += ':';
        dump(member.value, out);
      }
      out += '}';
      break;
    }
    case JsonValue::Kind::List: {
      out += '[';
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i) out += ',';
        dump(value[i], out);
      }
      out += ']';
      break;
    }
  }
}

std::string dump(const JsonValue& value) {
  std::string out;
  dump(value, out);
  return out;
}

// Builds the whole message the decoder is expected to leave, so both its wording and its line
// number are compared. Lines count from 1.
std::string error(const char* message, int line) {
  return fmt::format("Error: '{}' at line {}", message, line);
}

struct DecodeCase {
  const char* what;
  std::string text;
  std::string expected;  // dump of the result
  // Empty when the text decodes. Otherwise the expected value is null, so no partly built tree may
  // be returned.
  std::string errorMessage;
};

// Replacement of malformed UTF-8 goes by broken sequence: in a FF C3 ( E2 82, the FF, the C3
// without its second byte, and the cut-off pair E2 82 each become one U+FFFD, and the bracket is
// kept. The encoded surrogate ED A0 80 gives three, one for each byte.
TEST(JsonDecoderTest, DecodesTheReadersCases) {
  const DecodeCase cases[] = {
      // Leniency.
      {"skipped commas", "[1,,2,]", "[1,2]", ""},
      {"commas optional", "[1 2 \"x\"]", "[1,2,\"x\"]", ""},
      {"only commas", "[,,]", "[]", ""},
      {"object without commas", R"({"a":1 "b":2,,})", R"({"a":1,"b":2})", ""},
      {"repeated member", R"({"a":1,"a":2})", R"({"a":2})", ""},
      {"repeat keeps the first place", R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})", ""},
      {"member order kept", R"({"z":1,"a":2,"m":3})", R"({"z":1,"a":2,"m":3})", ""},
      {"rest ignored", "[1] tail {", "[1]", ""},
      {"word then rest", "truex", "true", ""},
      {"any token opens a name", R"({1":2})", R"({"":2})", ""},
      {"nested", R"({"a":[{"b":null},false,-1.5e1]})", R"({"a":[{"b":null},false,-15]})", ""},
      // Errors, with the line of the token that broke the text.
      {"missing colon", R"({"a" 1})", "null", error("Invalid token; expected ':'", 1)},
      {"name at the end", R"({"a")", "null", error("Invalid token; expected ':'", 1)},
      {"short word", "tru", "null", error("Unable to parse value", 1)},
      {"empty text", "", "null", error("Unable to parse value", 1)},
      {"closing bracket alone", "\n\n]", "null", error("Unable to parse value", 3)},
      {"member without value", R"({"a":})", "null", error("Unable to parse value", 1)},
      {"open array", "[", "null", error("Invalid token", 1)},
      {"open object", "{", "null", error("Invalid token", 1)},
      {"stray word in list", "[1,\n2,\r\n x]", "null", error("Invalid token", 3)},
      {"word after word", "[truex]", "null", error("Invalid token", 1)},
      {"line feed in a string is no line", "{\"a\nb\" 1}", "null",
       error("Invalid token; expected ':'", 1)},
      {"short unicode escape", "\"ab\\u12", "null", error("Lexical error ocurred", 1)},
      {"short unicode escape in a name", "{\"\\u1", "null", error("Lexical error ocurred", 1)},
      {"non-hex unicode escape", R"("\uZZZZ")", "null", error("Lexical error ocurred", 1)},
      {"unterminated string", "[\n\"abc", "null", error("Lexical error ocurred", 2)},
      {"backslash at the end", "\"abc\\", "null", error("Lexical error ocurred", 1)},
      {"non-string name", "{1:2}", "null", error("Lexical error ocurred", 1)},
      // Numbers: the run of number characters converts or reads as 0.
      {"integers are doubles", "[0,-7,9007199254740993]", "[0,-7,9007199254740992]", ""},
      {"fraction and exponent", "[-0.5e2,1E+3,2.5e-1]", "[-50,1000,0.25]", ""},
      {"two points", "[1.2.3]", "[0]", ""},
      {"exponent without digits", "[1e,1e+]", "[0,0]", ""},
      {"trailing sign", "[5-,1e2-,5+]", "[-5,-100,5]", ""},
      {"two signs", "[--1,-5-,-]", "[0,0,0]", ""},
      {"bare point", "[5.,-.5]", "[5,-0.5]", ""},
      {"out of range", "[1e400,-1e400,1e-400]", "[0,0,0]", ""},
      {"hex is not a number", "[0x10]", "null", error("Invalid token", 1)},
      {"plus cannot start", "[+1]", "null", error("Invalid token", 1)},
      // Strings.
      {"escapes", R"("\"\\\/\b\f\n\r\t")", "\"\\\"\\\\/\\x08\\x0c\\x0a\\x0d\\x09\"", ""},
      {"unknown escape drops both", R"("a\qb")", "\"ab\"", ""},
      {"unknown escape of a wide char", "\"a\\\xC3\xA9z\"", "\"az\"", ""},
      {"unicode escape", R"("\u00e9\u20AC")", "\"\xC3\xA9\xE2\x82\xAC\"", ""},
      {"surrogate pair", R"("\uD83D\uDE00")", "\"\xF0\x9F\x98\x80\"", ""},
      {"lone high surrogate", R"("\uD83Dx")", "\"\xEF\xBF\xBDx\"", ""},
      {"high before other escape", R"("\uD83D\u0041")",
       "\"\xEF\xBF\xBD"
       "A\"",
       ""},
      {"lone low surrogate", R"("\uDE00")", "\"\xEF\xBF\xBD\"", ""},
      {"raw UTF-8 kept", "\"\xC3\xA9\xF0\x9F\x98\x80\"", "\"\xC3\xA9\xF0\x9F\x98\x80\"", ""},
      {"malformed UTF-8 replaced", "\"a\xFF\xC3(\xE2\x82\"",
       "\"a\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\"", ""},
      {"encoded surrogate replaced", "\"\xED\xA0\x80\"", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
       ""},
      // White space as the platform classifies it, in UTF-8.
      {"unicode white space",
       "\xC2\xA0[\xE3\x80\x80"
       "1\xE2\x80\xA8\xC2\x85]",
       "[1]", ""},
      // One space is passed without a call unless a character other than ASCII follows it.
      {"one space then a wide space",
       "[1, \xC2\xA0"
       "2]",
       "[1,2]", ""},
      {"one space then a line feed", "[1, \n x]", "null", error("Invalid token", 2)},
      {"zero-width space is none",
       "[\xE2\x80\x8B"
       "1]",
       "null", error("Invalid token", 1)},
      {"byte order mark is none", "\xEF\xBB\xBF[1]", "null", error("Unable to parse value", 1)},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new decoder for each row, so a message cannot carry over from the row before.
    JsonDecoder decoder;
    JsonValue value = decoder.Decode(c.text);
    EXPECT_EQ(dump(value), c.expected);
    EXPECT_EQ(decoder.errorMessage, c.errorMessage);
  }
}

TEST(JsonDecoderTest, DecodeTextGivesNullAndLogsOnError) {
  // The log is shared by the process, so lines from earlier tests would upset the check that
  // nothing was logged.
  engine::Log::clear();
  EXPECT_EQ(dump(JsonDecoder::DecodeText(R"({"a":[1,true]})")), R"({"a":[1,true]})");
  EXPECT_FALSE(engine::Log::contains("mysdk: JSON text not decoded"));
  // The closing brace is missing here. The static call has no decoder object to ask for the
  // message, so the log is where the reason can be found.
  EXPECT_TRUE(JsonDecoder::DecodeText(R"({"a":[1,true])").isNull());
  EXPECT_TRUE(engine::Log::contains("mysdk: JSON text not decoded: Error: 'Invalid token'"));
  engine::Log::clear();
}

TEST(JsonDecoderTest, ADecoderIsReusedCleanly) {
  JsonDecoder decoder;
  // Leaves an error behind on purpose: the next Decode must clear it, or a good result would look
  // like a failure.
  EXPECT_TRUE(decoder.Decode("[").isNull());
  EXPECT_FALSE(decoder.errorMessage.empty());
  EXPECT_EQ(dump(decoder.Decode("[2]")), "[2]");
  EXPECT_EQ(decoder.errorMessage, "");
}

TEST(JsonDecoderTest, FloatNumbersKeepTheFloatValue) {
  JsonDecoder decoder;
  decoder.parseNumbersAsFloat = true;
  // In float mode 0.1 is rounded to float and then widened, which gives a different double from
  // 0.1 itself. The 5- reads as 0 here, although the double mode takes it as -5, and 3.4e39 is
  // beyond the largest float, about 3.4e38.
  JsonValue value = decoder.Decode("[0.1, 5-, -2.5e1, 3.4e39]");
  ASSERT_EQ(value.size(), 4u);
  EXPECT_EQ(value[0].asDouble(), static_cast<double>(0.1f));
  EXPECT_EQ(value[0].asFloat(), 0.1f);
  EXPECT_EQ(value[1].asDouble(), 0.0);  // the float style takes no trailing sign
  EXPECT_EQ(value[2].asFloat(), -25.0f);
  EXPECT_EQ(value[3].asDouble(), 0.0);  // beyond the float range
  // The flag belongs to one decoder: another one, left at its default, keeps full double precision
  // and range.
  JsonDecoder doubles;
  EXPECT_EQ(doubles.Decode("0.1").asDouble(), 0.1);
  EXPECT_EQ(doubles.Decode("3.4e39").asDouble(), 3.4e39);
}

TEST(JsonDecoderTest, LongStringsComeBackWhole) {
  std::string plain(10000, 'x');
  // Every seventh character becomes a letter that depends on its index, so a lost, repeated or
  // shifted piece changes the text and not just its length.
  for (std::size_t i = 0; i < plain.size(); i += 7) plain[i] = static_cast<char>('a' + i % 26);
  JsonValue value = JsonDecoder::DecodeText("\"" + plain + "\"");
  EXPECT_EQ(value.asString(), plain);

  // Escapes and wide characters on both sides of every 4096-character mark.
  std::string text = "\"";
  std::string expected;
  for (int i = 0; i < 10000; ++i) {
    // True at 0, 997, 1994 and so on up to 9970: eleven places where two escapes interrupt the
    // digits, with 996 plain characters between one and the next.
    if (i % 997 == 0) {
      text += "\\n\\u00e9";
      expected += "\n\xC3\xA9";
    } else {
      text += static_cast<char>('0' + i % 10);
      expected += static_cast<char>('0' + i % 10);
    }
  }
  text += "\"";
  EXPECT_EQ(JsonDecoder::DecodeText(text).asString(), expected);
}

// A string that runs past the end of the tree's block is moved to the next block, with what
// was written of it so far: the closed lists fill the first block, and the escapes make the
// string be written piece by piece. Each text on a thread of its own, so that no block kept
// from earlier decodes is large enough to hold it all.
TEST(JsonDecoderTest, StringsMovedAcrossTheFirstBlockEndComeBackWhole) {
  // The raw text is what the escaped one decodes to. Each of the 400 pieces is a nine-digit
  // counter and a line feed, 4000 bytes decoded in all, so a missing or doubled piece can be seen
  // from the numbers.
  std::string raw, escaped;
  for (int i = 0; i < 400; ++i) {
    raw += fmt::format("{:09d}\n", i);
    escaped += fmt::format("{:09d}\\n", i);
  }
  // Different amounts of nesting use up different shares of the first block, so the string begins
  // at a different distance from its end each time.
  for (int lists : {150, 200, 250, 300}) {
    SCOPED_TRACE(lists);
    // Together with the outer list the nesting is lists + 1 deep, so the largest count here must
    // stay within JsonDecoder::kMaxDepth.
    std::string nest = std::string(lists, '[') + std::string(lists, ']');
    const std::string text = "[" + nest + "\"" + escaped + "\"]";
    // Joined before the loop goes on, which keeps the captured references valid. ASSERT_EQ returns
    // from the lambda alone, so the remaining counts still run after a failure.
    std::thread([&] {
      JsonValue value = JsonDecoder::DecodeText(text);
      ASSERT_EQ(value.size(), 2u);
      EXPECT_EQ(value[1].asString(), raw);
    }).join();
  }
}

// Strings are scanned many bytes at a time; every character that ends a plain run must be
// found at any offset from the opening quote and near the end of the text.
TEST(JsonDecoderTest, StringsReadTheSameAtEveryOffset) {
  // The text is the JSON spelling of the piece and the value is the bytes it must decode to.
  struct Piece {
    const char* what;
    std::string text;
    std::string value;
  };
  const Piece pieces[] = {
      {"escape", "\\n", "\n"},
      {"escaped quote", "\\\"", "\""},
      {"unicode escape", "\\u00e9", "\xC3\xA9"},
      {"surrogate pair", "\\uD83D\\uDE00", "\xF0\x9F\x98\x80"},
      {"raw two-byte character", "\xC3\xA9", "\xC3\xA9"},
      {"raw four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"malformed byte", "\xFF", "\xEF\xBF\xBD"},
      {"control character", "\x01", "\x01"},
  };
  for (const Piece& piece : pieces) {
    for (int before = 0; before < 40; ++before) {
      // The tail lengths 15, 16 and 17 lie around a 16-byte step and 33 goes past two of them; 0
      // puts the piece right before the closing quote.
      for (int after : {0, 1, 15, 16, 17, 33}) {
        SCOPED_TRACE(fmt::format("{}, {} before, {} after", piece.what, before, after));
        std::string lead(static_cast<std::size_t>(before), 'a');
        std::string tail(static_cast<std::size_t>(after), 'z');
        std::string text = "\"" + lead + piece.text + tail + "\"";
        JsonDecoder decoder;
        EXPECT_EQ(decoder.Decode(text).asString(), lead + piece.value + tail);
        EXPECT_EQ(decoder.errorMessage, "");
        // The same without its closing quote, and as a name followed by more text.
        EXPECT_TRUE(decoder.Decode(text.substr(0, text.size() - 1)).isNull());
        EXPECT_EQ(decoder.errorMessage, error("Lexical error ocurred", 1));
        // The same string is read once as a name and once as a list element, with more text behind
        // it each time, so the end of the string is no longer the end of the input.
        JsonValue map = decoder.Decode("{" + text + ": [" + text + "]}");
        ASSERT_EQ(map.size(), 1u);
        EXPECT_EQ(map.asMap().memberAt(0).name, lead + piece.value + tail);
        EXPECT_EQ(map.asMap().memberAt(0).value[0].asString(), lead + piece.value + tail);
      }
    }
  }
}

// Common number forms are read without the general conversion; they must give exactly what
// it gives, at the edges of exactness too (2^53, 15 to 20 digits, powers of ten beyond 22).
TEST(JsonDecoderTest, NumbersReadAsTheGeneralConversion) {
  // Hand-picked edges: integers around 2^53, where doubles stop holding every integer; the largest
  // and smallest magnitudes; 1e22, the last power of ten a double holds exactly, next to 1e23; and
  // signed zeros, leading zeros and padded exponents.
  std::vector<std::string> numbers = {"9007199254740991",
                                      "9007199254740992",
                                      "9007199254740993",
                                      "18014398509481985",
                                      "999999999999999",
                                      "9999999999999999",
                                      "99999999999999999999",
                                      "0.1",
                                      "0.30000000000000004",
                                      "123456789012345678",
                                      "1234567890123456789",
                                      "12345678901234567890",
                                      "1.7976931348623157e308",
                                      "2.2250738585072014e-308",
                                      "4.9e-324",
                                      "1e22",
                                      "1e23",
                                      "9007199254740993e22",
                                      "8.444218e+29",
                                      "12e37",
                                      "1e-22",
                                      "1e-23",
                                      "-0",
                                      "-0.0",
                                      "00012345678.87654321000",
                                      "1E5",
                                      "1e+0005",
                                      "12345678",
                                      "123456781234567812345678"};
  // A fixed seed gives the same numbers in each run, so a failure can be repeated.
  std::mt19937_64 random(53);
  for (int i = 0; i < 4000; ++i) {
    int digits = 1 + static_cast<int>(random() % 20);
    std::string text = random() % 3 == 0 ? "-" : "";
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    // The remainder is the number of digits after the point and is below the digit count, so at
    // least one digit stays in front: -123 with remainder 1 becomes -12.3. Remainder 0 puts the
    // point last, and the next line then adds a digit after it.
    if (random() % 2) text.insert(text.size() - random() % digits, ".");
    if (text.back() == '.' || text.find('.') == (text[0] == '-' ? 1u : 0u)) text += '5';
    // Exponents run from -40 to 39, on both sides of the exact powers of ten.
    if (random() % 2) text += fmt::format("e{}", static_cast<int>(random() % 80) - 40);
    numbers.push_back(text);
  }
  std::string list = "[";
  // The comma after the last number is harmless because the decoder skips spare commas.
  for (const std::string& number : numbers) list += number + ",";
  list += "]";
  JsonDecoder decoder;
  JsonValue value = decoder.Decode(list);
  ASSERT_EQ(value.size(), numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    SCOPED_TRACE(numbers[i]);
    const std::string& number = numbers[i];
    // The magnitude is converted without its sign, which is applied at the end; negating 0.0 gives
    // the -0.0 expected for -0.
    bool negative = number[0] == '-';
    double expected = 0;
    const char* first = number.data() + (negative ? 1 : 0);
    auto [end, failure] = std::from_chars(first, number.data() + number.size(), expected);
    // A number must be used up to its last character. One that is not, or that fails to convert,
    // counts as 0, which is the decoder's own rule.
    if (failure != std::errc() || end != number.data() + number.size()) expected = 0;
    if (negative) expected = -expected;
    // Compared exactly, with no tolerance: a result that is off by the last bit is a failure.
    EXPECT_EQ(value[i].asDouble(), expected);
    // Zero and minus zero compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(value[i].asDouble()), std::signbit(expected));
  }
}

TEST(JsonDecoderTest, RepeatedNamesInLargeMaps) {
  std::string text = "{";
  // Twelve different names come first; then k3 and k11 repeat and k12 is new. A repeat must
  // replace the value, even with one of another kind, and keep the place of the first, which
  // leaves thirteen members.
  for (int i = 0; i < 12; ++i) text += fmt::format("\"k{}\": {}, ", i, i);
  text += "\"k3\": \"x\", \"k11\": null, \"k12\": true}";
  EXPECT_EQ(dump(JsonDecoder::DecodeText(text)),
            R"({"k0":0,"k1":1,"k2":2,"k3":"x","k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,)"
            R"("k10":10,"k11":null,"k12":true})");
  // Nine members with the repeat last: the first map past the linear search.
  EXPECT_EQ(
      dump(JsonDecoder::DecodeText(R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"a":9})")),
      R"({"a":9,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8})");
}

TEST(JsonDecoderTest, NestingIsBounded) {
  const int limit = JsonDecoder::kMaxDepth;
  auto nested = [](int depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
  };
  JsonDecoder decoder;
  // The limit itself is allowed and one level more is refused, which fixes the boundary exactly.
  EXPECT_FALSE(decoder.Decode(nested(limit, '[', ']')).isNull());
  EXPECT_EQ(decoder.errorMessage, "");
  EXPECT_TRUE(decoder.Decode(nested(limit + 1, '[', ']')).isNull());
  EXPECT_EQ(decoder.errorMessage, error("Nesting too deep", 1));

  // Objects count towards the same limit. These are not closed either, but the depth error has to
  // come first because the reader reaches the limit before the end of the text.
  std::string objects;
  for (int i = 0; i < limit + 1; ++i) objects += "{\"a\":";
  EXPECT_TRUE(decoder.Decode(objects).isNull());
  EXPECT_EQ(decoder.errorMessage, error("Nesting too deep", 1));

  std::string deep(100000, '[');
  deep[50] = '\n';
  EXPECT_TRUE(decoder.Decode(deep).isNull());
  EXPECT_EQ(decoder.errorMessage, error("Nesting too deep", 2));
}

// A strict check that shares nothing with the decoder. The lead byte tells how many bytes follow
// and gives the first bits, and each following byte adds six: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
// A continuation byte in lead position, or a lead byte from F8 up, is refused.
bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    int extra;
    std::uint32_t code;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    for (int k = 1; k <= extra; ++k) {
      // A sequence cut off by the end of the text is invalid, and this test also keeps the read
      // below in bounds.
      if (i + k >= text.size()) return false;
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The smallest code that needs that many extra bytes, indexed by their number. C0 80 decodes
    // to 0, which is below 0x80, and is refused as overlong. Index 0 is a filler, since ASCII
    // bytes have already moved on.
    static const std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Besides overlong forms, this refuses codes past the Unicode range and surrogates: ED A0 80
    // decodes to 0xD800.
    if (code < kMin[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Walks a decoded value; every string (names too) must be valid UTF-8.
bool allStringsValid(const JsonValue& value) {
  if (value.isString()) return isValidUtf8(value.asString());
  if (value.isList()) {
    for (const JsonValue& element : value.asList()) {
      if (!allStringsValid(element)) return false;
    }
  }
  if (value.isMap()) {
    for (const auto& member : value.asMap()) {
      // Names are plain strings and not values, so the recursion would miss them without this
      // separate test.
      if (!isValidUtf8(member.name) || !allStringsValid(member.value)) return false;
    }
  }
  return true;
}

TEST(JsonDecoderTest, RandomTextsNeverBreakTheReader) {
  // Seeded with a constant, so the 6000 texts are the same in each run.
  std::mt19937 random(20260101);
  // Half raw bytes, half drawn from JSON's own characters so the texts reach deep paths.
  const std::string alphabet = "{}[],:\"\\ \n\t0123456789-+.eEtruefalsn/bfu\xC3\xA9\xED\xA0\x80xyz";
  int decoded = 0;
  for (int round = 0; round < 6000; ++round) {
    std::size_t length = random() % 300;
    std::string text(length, '\0');
    for (char& c : text) {
      // Odd rounds draw from the alphabet and even rounds take raw bytes.
      c = round % 2 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
    }
    // Every third text gets a valid start, so that more of them get past the first token: even
    // rounds begin inside a string within a list, odd rounds inside a list within an object.
    if (round % 3 == 0) text.insert(0, round % 2 ? "{\"k\":[" : "[\"");
    JsonDecoder decoder;
    JsonValue value = decoder.Decode(text);
    if (decoder.errorMessage.empty()) {
      ++decoded;
      EXPECT_TRUE(allStringsValid(value)) << text;
    } else {
      EXPECT_TRUE(value.isNull()) << text;
      // Searching backwards from position 0 can match only at the start, so this tests the prefix
      // of the message.
      EXPECT_EQ(decoder.errorMessage.rfind("Error: '", 0), 0u) << text;
    }
  }
  // The table of characters above gives a fair share of texts that do decode.
  EXPECT_GT(decoded, 300);
}

}  // namespace
