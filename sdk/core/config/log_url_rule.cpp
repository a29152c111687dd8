/*
 * Checks the scheme in any letter case, then the characters of the host part.
 */
#include "sdk/core/config/log_url_rule.hpp"

#include <algorithm>
#include <cctype>

namespace rodove::sdk {

bool LogUrlRule::accepts(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return false;
  const bool https = std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
  if (!https) return false;
  const std::string_view rest = url.substr(kScheme.size());
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // No credentials, blanks or control characters in the authority.
  return !host.empty() && std::none_of(host.begin(), host.end(), [](char c) {
    // The cast keeps bytes above 127 from counting as negative and being refused.
    return c == '@' || c == '\\' || static_cast<unsigned char>(c) <= ' ';
  });
}

}  // namespace rodove::sdk
