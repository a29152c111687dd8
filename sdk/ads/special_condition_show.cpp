/*
 * Converts a special condition between a parsed JSON map and compact JSON text. The constructor
 * overwrites the defaults key by key, and toJsonOb writes the same keys back. A step of 3
 * characters or fewer is left out of the text, so it reads back as empty.
 */
#include "sdk/ads/special_condition_show.hpp"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_text.hpp"

namespace {

// A step of 3 characters or fewer means "none".
constexpr std::size_t kMinStepLength = 4;

int readNumber(const MyJson::JsonValue& value, std::string_view name) {
  if (!value.isNumber()) throw std::invalid_argument(fmt::format("\"{}\" is not a number", name));
  return rodove::sdk::jsonNumberToInt(value.asDouble());
}

std::string_view readText(const MyJson::JsonValue& value, std::string_view name) {
  if (!value.isString()) throw std::invalid_argument(fmt::format("\"{}\" is not a text", name));
  return value.asString();
}

}  // namespace

SpecialConditionShow::SpecialConditionShow(const MyJson::JsonValue& data) {
  if (!data.isMap()) return;
  // One try covers all keys in this order: a bad "end" keeps the startCon just read and leaves
  // endCon, deltal4Show and both steps at their defaults.
  try {
    if (const auto* v = data.find("start")) startCon = readNumber(*v, "start");
    if (const auto* v = data.find("end")) endCon = readNumber(*v, "end");
    if (const auto* v = data.find("delta")) deltal4Show = readNumber(*v, "delta");
    if (const auto* v = data.find("full")) stepFull = readText(*v, "full");
    if (const auto* v = data.find("gift")) stepGift = readText(*v, "gift");
  } catch (const std::invalid_argument& e) {
    engine::logWarning(std::string("mysdk: fromStringData ex=") + e.what());
  }
}

std::string SpecialConditionShow::toJsonOb() const {
  std::string json =
      fmt::format(R"({{"start":{},"end":{},"delta":{})", startCon, endCon, deltal4Show);
  // "cir" has 3 characters and is dropped; "cir:8" has 5 and is written.
  if (stepFull.size() >= kMinStepLength) json += ",\"full\":" + rodove::sdk::jsonQuote(stepFull);
  if (stepGift.size() >= kMinStepLength) json += ",\"gift\":" + rodove::sdk::jsonQuote(stepGift);
  json += '}';
  return json;
}
