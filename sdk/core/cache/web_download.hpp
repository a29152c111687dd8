#pragma once

#include <string>
#include <string_view>

#include "engine/net/http_request.hpp"
#include "engine/net/http_response.hpp"

namespace rodove::sdk {

// What the SDK's downloads share: which links they fetch, the request they send and what
// counts as a download.

// An http or https link. Nothing else is fetched: a "file:" or other link from a remote list
// must not read the phone's own files into the cache.
bool isWebLink(std::string_view url);

// A GET of `url` that gives up after kDownloadTimeoutSeconds, so one silent server cannot hold
// up a download queue for ever.
inline constexpr int kDownloadTimeoutSeconds = 30;
engine::HttpRequest downloadRequest(const std::string& url);

// An answer came and its status is 2xx: an error page or a redirect that led nowhere is not
// the file, and is never cached.
bool isDownloaded(const engine::HttpResponse& response);
// Why `response` is not a download, in a line fit for the log.
std::string downloadError(const engine::HttpResponse& response);

}  // namespace rodove::sdk
