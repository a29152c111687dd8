#include "tests/support/json_text.hpp"

#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"

namespace testing_support {
namespace {

template <class Json>
Json parseAs(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    ADD_FAILURE() << "not JSON: " << e.what() << "\n" << text;
    return Json();
  }
}

}  // namespace

nlohmann::json parseJson(std::string_view text) {
  return parseAs<nlohmann::json>(text);
}

nlohmann::ordered_json parseOrderedJson(std::string_view text) {
  return parseAs<nlohmann::ordered_json>(text);
}

engine::ContentRecord contentRecord(std::string_view text, std::string source) {
  return engine::ContentRecord(parseJson(text), std::move(source));
}

std::string jsonText(const nlohmann::json& value) {
  return value.dump();
}

}  // namespace testing_support
