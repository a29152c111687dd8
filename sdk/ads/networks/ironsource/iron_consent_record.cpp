#include "sdk/ads/networks/ironsource/iron_consent_record.hpp"

#include <string_view>

namespace rodove::sdk {

std::optional<bool> consentRecordGranted(const std::string& record) {
  bool granted = false;
  bool refused = false;
  std::string_view rest = record;
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::string_view field = rest.substr(0, colon);
    granted = granted || field == "granted";
    refused = refused || field == "refused";
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  if (granted == refused) return std::nullopt;
  return granted;
}

}  // namespace rodove::sdk
