#include "sdk/core/cache/web_download.hpp"

#include <algorithm>
#include <cctype>

namespace rodove::sdk {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == std::tolower(static_cast<unsigned char>(t));
         });
}

constexpr int kFirstSuccess = 200;
constexpr int kPastSuccess = 300;

}  // namespace

bool isWebLink(std::string_view url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

engine::HttpRequest downloadRequest(const std::string& url) {
  return engine::HttpRequest{.url = url, .timeoutSeconds = kDownloadTimeoutSeconds};
}

bool isDownloaded(const engine::HttpResponse& response) {
  return response.ok() && response.status >= kFirstSuccess && response.status < kPastSuccess;
}

std::string downloadError(const engine::HttpResponse& response) {
  if (!response.error.empty()) return response.error;
  return "HTTP status " + std::to_string(response.status);
}

}  // namespace rodove::sdk
