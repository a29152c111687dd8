#include "sdk/core/json/json_decoder.hpp"

#include <iterator>
#include <utility>

#include "engine/core/log.hpp"

namespace MyJson {
namespace {

constexpr std::string_view kUnableToParseValue = "Unable to parse value";
constexpr std::string_view kInvalidToken = "Invalid token";
constexpr std::string_view kExpectedColon = "Invalid token; expected ':'";
// The spelling is the one the SDK has always reported; log readers match on it.
constexpr std::string_view kLexicalError = "Lexical error ocurred";
constexpr std::string_view kNestingTooDeep = "Nesting too deep";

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
  failed_ = false;
  Lexer lexer(text, parseNumbersAsFloat);
  // Room for what a configuration keeps open at once, so the stacks seldom move.
  openElements_.reserve(64);
  openMembers_.reserve(64);
  JsonValue value = parseValue(lexer, lexer.lookAhead(), 0);
  // What an error left open goes, and a decoder kept for later holds no large buffers.
  openElements_ = {};
  openMembers_ = {};
  if (failed_) return JsonValue();
  return value;
}

void JsonDecoder::setError(const Lexer& lexer, std::string_view message) {
  failed_ = true;
  errorMessage = "Error: '";
  errorMessage += message;
  errorMessage += "' at line ";
  errorMessage += std::to_string(lexer.lineNumber);
}

JsonValue JsonDecoder::parseValue(Lexer& lexer, Lexer::Token token, int depth) {
  switch (token) {
    case Lexer::Token::String: {
      std::string text = lexer.parseString();
      if (!lexer.success) {
        setError(lexer, kLexicalError);
        return JsonValue();
      }
      return JsonValue(std::move(text));
    }
    case Lexer::Token::Number: {
      double number = lexer.parseNumber();
      if (!lexer.success) {
        setError(lexer, kLexicalError);
        return JsonValue();
      }
      return JsonValue(number);
    }
    case Lexer::Token::CurlyOpen:
      lexer.pass(token);
      return parseObject(lexer, depth + 1);
    case Lexer::Token::SquaredOpen:
      lexer.pass(token);
      return parseArray(lexer, depth + 1);
    case Lexer::Token::True:
      lexer.pass(token);
      return JsonValue(true);
    case Lexer::Token::False:
      lexer.pass(token);
      return JsonValue(false);
    case Lexer::Token::Null:
      lexer.pass(token);
      return JsonValue();
    default:
      setError(lexer, kUnableToParseValue);
      return JsonValue();
  }
}

JsonValue JsonDecoder::parseObject(Lexer& lexer, int depth) {
  if (depth > kMaxDepth) {
    setError(lexer, kNestingTooDeep);
    return JsonValue();
  }
  const std::size_t first = openMembers_.size();
  for (;;) {
    Lexer::Token token = lexer.lookAhead();
    switch (token) {
      case Lexer::Token::Comma:
        lexer.pass(token);
        continue;
      case Lexer::Token::CurlyClose: {
        lexer.pass(token);
        auto begin = openMembers_.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<JsonMember> members(std::make_move_iterator(begin),
                                        std::make_move_iterator(openMembers_.end()));
        openMembers_.erase(begin, openMembers_.end());
        return JsonValue(JsonMap(std::move(members)));
      }
      case Lexer::Token::None:
        setError(lexer, kInvalidToken);
        return JsonValue();
      default:
        break;
    }
    // Whatever token stands here is read as the name's opening quote, as the reader always
    // has: {1":2} has the empty name.
    std::string name = lexer.parseString();
    if (!lexer.success) {
      setError(lexer, kLexicalError);
      return JsonValue();
    }
    if (lexer.nextToken() != Lexer::Token::Colon) {
      setError(lexer, kExpectedColon);
      return JsonValue();
    }
    JsonValue value = parseValue(lexer, lexer.lookAhead(), depth);
    if (failed_) return JsonValue();
    openMembers_.emplace_back(std::move(name), std::move(value));
  }
}

JsonValue JsonDecoder::parseArray(Lexer& lexer, int depth) {
  if (depth > kMaxDepth) {
    setError(lexer, kNestingTooDeep);
    return JsonValue();
  }
  const std::size_t first = openElements_.size();
  for (;;) {
    Lexer::Token token = lexer.lookAhead();
    switch (token) {
      case Lexer::Token::Comma:
        lexer.pass(token);
        continue;
      case Lexer::Token::SquaredClose: {
        lexer.pass(token);
        auto begin = openElements_.begin() + static_cast<std::ptrdiff_t>(first);
        JsonList list(std::make_move_iterator(begin), std::make_move_iterator(openElements_.end()));
        openElements_.erase(begin, openElements_.end());
        return JsonValue(std::move(list));
      }
      case Lexer::Token::None:
        setError(lexer, kInvalidToken);
        return JsonValue();
      default:
        break;
    }
    JsonValue value = parseValue(lexer, token, depth);
    if (failed_) return JsonValue();
    openElements_.push_back(std::move(value));
  }
}

}  // namespace MyJson
