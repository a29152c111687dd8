#include "sdk/core/json/json_decoder.hpp"

#include "engine/core/log.hpp"
#include "sdk/core/json/json_arena.hpp"
#include "sdk/core/json/json_tree.hpp"
#include "sdk/core/json/lexer.hpp"

namespace MyJson {
namespace {

using detail::Arena;
using detail::ArenaText;
using detail::JsonTree;
using Bits = JsonTree::Bits;
using Slot = JsonTree::Slot;

constexpr std::string_view kUnableToParseValue = "Unable to parse value";
constexpr std::string_view kInvalidToken = "Invalid token";
constexpr std::string_view kExpectedColon = "Invalid token; expected ':'";
// The spelling is the one the SDK has always reported; log readers match on it.
constexpr std::string_view kLexicalError = "Lexical error ocurred";
constexpr std::string_view kNestingTooDeep = "Nesting too deep";

// A tree takes about as many bytes as its text, a little more for texts of short numbers;
// a block too small is followed by more.
std::size_t expectedTreeBytes(std::string_view text) {
  return text.size() + text.size() / 2 + 1024;
}

// One decode: the lexer, the tree's arena and the stack of what the open lists and maps
// hold so far. Each list or map is copied out of the stack into its exact size when it
// closes, instead of growing storage of its own by doubling.
class Reader {
 public:
  Reader(std::string_view text, bool parseNumbersAsFloat, std::string& errorMessage)
      : lexer_(text, parseNumbersAsFloat),
        arena_(Arena::forDecode(expectedTreeBytes(text))),
        document_(JsonTree::startDocument(arena_)),
        errorMessage_(errorMessage) {}

  JsonValue read() {
    Bits root = parseValue(lexer_.lookAhead(), 0);
    if (failed_) return JsonValue();
    return JsonTree::own(arena_, document_, root);
  }

 private:
  // `token` is what lookAhead named at the lexer's position.
  Bits parseValue(Lexer::Token token, int depth);
  Bits parseObject(int depth);
  Bits parseArray(int depth);
  // The string at the position, its characters in the arena; false after a lexical error.
  bool parseString(std::string_view& chars);
  Bits fail(std::string_view message);

  Lexer lexer_;
  Arena arena_;
  JsonTree::Document* document_;
  detail::ScratchStack<Slot> open_;
  std::string& errorMessage_;
  bool failed_ = false;
};

Bits Reader::fail(std::string_view message) {
  failed_ = true;
  errorMessage_ = "Error: '";
  errorMessage_ += message;
  errorMessage_ += "' at line ";
  errorMessage_ += std::to_string(lexer_.lineNumber);
  return Bits{};
}

bool Reader::parseString(std::string_view& chars) {
  ArenaText text(arena_);
  lexer_.parseStringTo(text);
  chars = text.finish();
  return lexer_.success;
}

Bits Reader::parseValue(Lexer::Token token, int depth) {
  switch (token) {
    case Lexer::Token::String: {
      std::string_view chars;
      if (!parseString(chars)) return fail(kLexicalError);
      return JsonTree::string(arena_, chars);
    }
    case Lexer::Token::Number: {
      double number = lexer_.parseNumber();
      if (!lexer_.success) return fail(kLexicalError);
      return JsonTree::number(number);
    }
    case Lexer::Token::CurlyOpen:
      lexer_.pass(token);
      return parseObject(depth + 1);
    case Lexer::Token::SquaredOpen:
      lexer_.pass(token);
      return parseArray(depth + 1);
    case Lexer::Token::True:
      lexer_.pass(token);
      return JsonTree::boolean(true);
    case Lexer::Token::False:
      lexer_.pass(token);
      return JsonTree::boolean(false);
    case Lexer::Token::Null:
      lexer_.pass(token);
      return Bits{};
    default:
      return fail(kUnableToParseValue);
  }
}

Bits Reader::parseObject(int depth) {
  if (depth > JsonDecoder::kMaxDepth) return fail(kNestingTooDeep);
  const std::size_t first = open_.size();
  for (;;) {
    Lexer::Token token = lexer_.lookAhead();
    switch (token) {
      case Lexer::Token::Comma:
        lexer_.pass(token);
        continue;
      case Lexer::Token::CurlyClose: {
        std::size_t pairs = (open_.size() - first) / 2;
        if (pairs > JsonTree::kMaxPairs) return fail(kUnableToParseValue);
        lexer_.pass(token);
        Bits map = JsonTree::map(arena_, open_.at(first), pairs);
        open_.shrink(first);
        return map;
      }
      case Lexer::Token::None:
        return fail(kInvalidToken);
      default:
        break;
    }
    // Whatever token stands here is read as the name's opening quote, as the reader always
    // has: {1":2} has the empty name.
    std::string_view name;
    if (!parseString(name)) return fail(kLexicalError);
    if (lexer_.nextToken() != Lexer::Token::Colon) return fail(kExpectedColon);
    open_.push(Slot{.name = name});
    Bits value = parseValue(lexer_.lookAhead(), depth);
    if (failed_) return Bits{};
    open_.push(Slot{.value = value});
  }
}

Bits Reader::parseArray(int depth) {
  if (depth > JsonDecoder::kMaxDepth) return fail(kNestingTooDeep);
  const std::size_t first = open_.size();
  for (;;) {
    Lexer::Token token = lexer_.lookAhead();
    switch (token) {
      case Lexer::Token::Comma:
        lexer_.pass(token);
        continue;
      case Lexer::Token::SquaredClose: {
        lexer_.pass(token);
        Bits list = JsonTree::list(arena_, open_.at(first), open_.size() - first);
        open_.shrink(first);
        return list;
      }
      case Lexer::Token::None:
        return fail(kInvalidToken);
      default:
        break;
    }
    Bits value = parseValue(token, depth);
    if (failed_) return Bits{};
    open_.push(Slot{.value = value});
  }
}

}  // namespace

JsonValue JsonDecoder::DecodeText(std::string_view text) {
  JsonDecoder decoder;
  JsonValue value = decoder.Decode(text);
  if (!decoder.errorMessage.empty()) {
    engine::logWarning("mysdk: JSON text not decoded: " + decoder.errorMessage);
    return JsonValue();
  }
  return value;
}

JsonValue JsonDecoder::Decode(std::string_view text) {
  errorMessage.clear();
  Reader reader(text, parseNumbersAsFloat, errorMessage);
  return reader.read();
}

}  // namespace MyJson
