#pragma once

#include <string>
#include <string_view>

namespace rodove::sdk {

// Opens outside links on the phone: a VIEW intent started on the current activity, as the
// engine opens a URL. Only web and store links are opened; anything else (a file, an intent
// or a script link that reached us from configuration) is refused with a log line. Main
// thread.
class LinkOpener {
 public:
  // True when the link was handed to the phone.
  static bool open(const std::string& url);
  // The scheme is https, http or market (any case).
  static bool isAllowed(std::string_view url);
  // Every byte but letters, digits and "-._~" as %XX, so an id cannot add query parts or
  // change the link's target.
  static std::string percentEncode(std::string_view text);
};

}  // namespace rodove::sdk
