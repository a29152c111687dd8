/*
 * Turns a stored event value into text by visiting the variant, with one overload for each type it
 * can hold.
 */
#include "sdk/core/analytics/event_value.hpp"

#include <fmt/format.h>

namespace rodove::sdk {

std::string EventValue::text() const {
  struct Text {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    // std::to_string would give six fixed decimals here, "0.500000" for 0.5.
    std::string operator()(double number) const { return fmt::format("{}", number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  };
  return std::visit(Text{}, value_);
}

}  // namespace rodove::sdk
