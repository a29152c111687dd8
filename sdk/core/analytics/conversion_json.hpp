#pragma once

#include <string>
#include <string_view>

namespace rodove::sdk {

// The conversion data as the event-log server receives it: {"key ":"value",...}. Each key is
// followed by one blank inside its quotes, as the server has always received it. Keys and
// values are JSON-escaped (quotes, backslashes, control characters), so a campaign name with
// a quote still gives valid JSON; plain texts come out unchanged. No entries give "{}".
class ConversionJson {
 public:
  void add(std::string_view key, std::string_view value);
  std::string close() const;

 private:
  std::string text_;
};

}  // namespace rodove::sdk
