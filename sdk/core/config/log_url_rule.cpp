#include "sdk/core/config/log_url_rule.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace rodove::sdk {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

// The authority after the scheme, up to the path, query or fragment.
std::string_view authority(std::string_view url, std::string_view scheme) {
  const std::string_view rest = url.substr(scheme.size());
  return rest.substr(0, rest.find_first_of("/?#"));
}

// No credentials, blanks or control characters.
bool plainHost(std::string_view host) {
  return !host.empty() && std::none_of(host.begin(), host.end(), [](char c) {
    return c == '@' || c == '\\' || static_cast<unsigned char>(c) <= ' ';
  });
}

// 127.0.0.0/8, "localhost" or [::1], with or without a port.
bool loopback(std::string_view host) {
  if (host.starts_with("[::1]")) {
    host.remove_prefix(5);
    return host.empty() || host.front() == ':';
  }
  host = host.substr(0, host.find(':'));
  if (host == "localhost" || host == "LOCALHOST") return true;
  if (!host.starts_with("127.")) return false;
  int parts = 0;
  for (std::size_t from = 0; from <= host.size(); ++parts) {
    const std::size_t end = std::min(host.find('.', from), host.size());
    const std::string_view part = host.substr(from, end - from);
    int octet = 0;
    const auto [stop, ec] = std::from_chars(part.data(), part.data() + part.size(), octet);
    if (part.empty() || part.size() > 3 || ec != std::errc() || stop != part.data() + part.size() ||
        octet < 0 || octet > 255) {
      return false;
    }
    from = end + 1;
  }
  return parts == 4;
}

}  // namespace

bool LogUrlRule::accepts(std::string_view url) {
  constexpr std::string_view kHttps = "https://";
  constexpr std::string_view kHttp = "http://";
  if (startsWithNoCase(url, kHttps)) return plainHost(authority(url, kHttps));
  if (startsWithNoCase(url, kHttp)) {
    const std::string_view host = authority(url, kHttp);
    return plainHost(host) && loopback(host);
  }
  return false;
}

}  // namespace rodove::sdk
