#include "sdk/core/json/json_decoder.hpp"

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
  JsonValue value = parseValue(lexer, 0);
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

JsonValue JsonDecoder::parseValue(Lexer& lexer, int depth) {
  switch (lexer.lookAhead()) {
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
      lexer.nextToken();
      return parseObject(lexer, depth + 1);
    case Lexer::Token::SquaredOpen:
      lexer.nextToken();
      return parseArray(lexer, depth + 1);
    case Lexer::Token::True:
      lexer.nextToken();
      return JsonValue(true);
    case Lexer::Token::False:
      lexer.nextToken();
      return JsonValue(false);
    case Lexer::Token::Null:
      lexer.nextToken();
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
  JsonMap map;
  for (;;) {
    switch (lexer.lookAhead()) {
      case Lexer::Token::Comma:
        lexer.nextToken();
        continue;
      case Lexer::Token::CurlyClose:
        lexer.nextToken();
        return JsonValue(std::move(map));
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
    JsonValue value = parseValue(lexer, depth);
    if (failed_) return JsonValue();
    map.set(std::move(name), std::move(value));
  }
}

JsonValue JsonDecoder::parseArray(Lexer& lexer, int depth) {
  if (depth > kMaxDepth) {
    setError(lexer, kNestingTooDeep);
    return JsonValue();
  }
  JsonList list;
  for (;;) {
    switch (lexer.lookAhead()) {
      case Lexer::Token::Comma:
        lexer.nextToken();
        continue;
      case Lexer::Token::SquaredClose:
        lexer.nextToken();
        return JsonValue(std::move(list));
      case Lexer::Token::None:
        setError(lexer, kInvalidToken);
        return JsonValue();
      default:
        break;
    }
    JsonValue value = parseValue(lexer, depth);
    if (failed_) return JsonValue();
    list.push_back(std::move(value));
  }
}

}  // namespace MyJson
