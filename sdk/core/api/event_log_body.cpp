#include "sdk/core/api/event_log_body.hpp"

#include <fmt/format.h>

#include "sdk/ads/ads_text.hpp"

namespace Myapi {

void EventLogBody::key(std::string_view name) {
  text_ += text_.empty() ? "{" : ",";
  text_ += rodove::sdk::jsonQuote(name);
  text_ += ':';
}

EventLogBody& EventLogBody::number(std::string_view name, std::int64_t value) {
  key(name);
  fmt::format_to(std::back_inserter(text_), "{}", value);
  return *this;
}

EventLogBody& EventLogBody::text(std::string_view name, std::string_view value) {
  key(name);
  text_ += rodove::sdk::jsonQuote(value);
  return *this;
}

std::string EventLogBody::close() const {
  return text_.empty() ? "{}" : text_ + "}";
}

}  // namespace Myapi
