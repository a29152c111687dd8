#include "sdk/core/analytics/conversion_json.hpp"

#include "sdk/ads/ads_text.hpp"

namespace rodove::sdk {
void ConversionJson::add(std::string_view key, std::string_view value) {
  text_ += text_.empty() ? "{" : ",";
  // The blank goes inside the key's quotes: jsonQuote(key + " ").
  std::string spacedKey(key);
  spacedKey += ' ';
  text_ += jsonQuote(spacedKey);
  text_ += ':';
  text_ += jsonQuote(value);
}

std::string ConversionJson::close() const {
  return text_.empty() ? "{}" : text_ + "}";
}

}  // namespace rodove::sdk
