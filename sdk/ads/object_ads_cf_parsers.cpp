// The parsers of ObjectAdsCf: the step grammar, the plain lists, the level intervals and the
// special conditions.
#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/ads_text.hpp"
#include "sdk/ads/object_ads_cf.hpp"
#include "sdk/core/json/json_decoder.hpp"

using rodove::sdk::parseIntList;
using rodove::sdk::splitText;

namespace {

constexpr std::string_view kCirclePrefix = "cir:";
constexpr std::string_view kRePrefix = "re:";

// The Russian rewrite of a step: with the ironSource logic on, "ru" steps that open with
// network 8 (myTarget) open with network 3 (ironSource) instead, and keep network 8 as the
// last fallback when no '8' is left anywhere in the text. The test is on the character, so a
// remaining "18" counts as an 8 left.
std::string rewriteForRussia(std::string_view step, const std::string& countrycode) {
  const auto* facade = rodove::sdk::AdsHelperHooks::current();
  std::string text(step);
  if (!facade || facade->statusLogicIron != 1 || countrycode != "ru" ||
      !text.starts_with("cir:8")) {
    return text;
  }
  for (std::size_t at = text.find("cir:8"); at != std::string::npos;
       at = text.find("cir:8", at + 5)) {
    text[at + 4] = '3';
  }
  if (text.find('8') == std::string::npos) text += ",8";
  return text;
}

}  // namespace

void ObjectAdsCf::parseStep(std::string_view logName, std::string_view step,
                            std::vector<int>& circle, std::vector<int>& re) {
  if (step.empty()) return;
  const std::string text = rewriteForRussia(step, countrycode);
  engine::logDebug("mysdk: " + std::string(logName) + "=" + text);
  for (std::string_view part : splitText(text, '#')) {
    if (part.starts_with(kCirclePrefix)) {
      circle = parseIntList(part.substr(kCirclePrefix.size()), ',');
    } else if (part.starts_with(kRePrefix)) {
      re = parseIntList(part.substr(kRePrefix.size()), ',');
    }
  }
}

void ObjectAdsCf::parSerStepBN(std::string_view step) {
  parseStep("parSerStepBN", step, bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsCf::parSerStepFull(std::string_view step) {
  parseStep("parSerStepFull", step, fullStepShowCircle, fullStepShowRe);
}

void ObjectAdsCf::parSerStepGift(std::string_view step) {
  parseStep("parSerStepGift", step, giftStepShowCircle, giftStepShowRe);
}

void ObjectAdsCf::parSerStepNative(std::string_view text) {
  if (text.empty()) return;
  nativeStepShow = parseIntList(text, ',');
}

void ObjectAdsCf::parSerStepFull2(std::string_view text) {
  if (text.empty()) return;
  engine::logDebug("mysdk: parSerStepFull2=" + std::string(text));
  full2StepShowCircle = parseIntList(text, ',');
}

void ObjectAdsCf::parSerExcluseFull(std::string_view text) {
  if (text.empty()) return;
  engine::logDebug("mysdk: parSerExcluseFull=" + std::string(text));
  fullExcluseShowRunning = parseIntList(text, ',');
}

void ObjectAdsCf::parserIntervalnumoverfull(std::string_view text) {
  listIntervalShow.clear();
  // Empty parts are kept: each gives a rejected interval.
  for (std::string_view part : splitText(text, ';')) {
    IntervalLevelShowfull interval(part);
    if (interval.deltal4Show >= 0) listIntervalShow.push_back(interval);
  }
}

void ObjectAdsCf::parSerSpecialStep() {
  listSpecialShow.clear();
  // An empty text holds no conditions; decoding it would only log a failed decode.
  if (specialData.empty()) return;
  const MyJson::JsonValue conditions = MyJson::JsonDecoder::DecodeText(specialData);
  if (!conditions.isList()) return;
  for (const MyJson::JsonValue& condition : conditions.asList()) {
    listSpecialShow.emplace_back(condition);
  }
}

void ObjectAdsCf::parSerSpecial(const MyJson::JsonValue& dict) {
  listSpecialShow.clear();
  if (!dict.isMap() || dict.size() == 0) return;
  const MyJson::JsonValue* type = dict.find("type");
  specialType = type ? rodove::sdk::jsonNumberToInt(type->asDouble()) : 0;
  const MyJson::JsonValue* data = dict.find("data");
  if (!data || !data->isList() || data->size() == 0) return;
  std::string text = "[";
  for (const MyJson::JsonValue& condition : data->asList()) {
    const SpecialConditionShow& kept = listSpecialShow.emplace_back(condition);
    if (text.size() > 1) text += ',';
    text += kept.toJsonOb();
  }
  specialData = text + "]";
}
