#include "sdk/core/api/api_manager.hpp"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/net/form_post.hpp"
#include "engine/net/html_form_post.hpp"
#include "engine/net/http_wait.hpp"
#include "engine/net/reachability.hpp"
#include "sdk/core/api/http_date.hpp"
#include "sdk/core/api/log_event_api.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/file_handler.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/registered_instance.hpp"

namespace Myapi {
namespace {

using Slot = rodove::sdk::RegisteredInstance<ApiManager>;

// A cached text or URL this short is no answer (an empty list, "[]", "null").
constexpr std::size_t kShortestCached = 6;
// A cached answer still comes a moment later, as a request would.
constexpr double kCachedAnswerSeconds = 0.2;
// The cache's name rule for data that is no picture.
constexpr int kCacheTypeText = 0;

std::string cacheFile(const std::string& url) {
  return rodove::sdk::DownLoadUtil::pathCache() + "/" +
         rodove::sdk::ImageLoader::url2nameData(url, kCacheTypeText);
}

engine::HttpRequest plain(engine::HttpMethod method, const std::string& url) {
  engine::HttpRequest request;
  request.method = method;
  request.url = url;
  return request;
}

}  // namespace

ApiManager& ApiManager::CreateInScene(engine::Scene& scene) {
  if (ApiManager* existing = Slot::get()) return *existing;
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<ApiManager>();
}

ApiManager* ApiManager::Instance() {
  return Slot::get();
}

ApiManager::~ApiManager() {
  Slot::release(this);
}

void ApiManager::awake() {
  Slot::claim(this);
}

void ApiManager::onDestroy() {
  Slot::release(this);
}

void ApiManager::lateUpdate() {
  if (Slot::get() != this) return;
  if (LogEventApi* log = LogEventApi::Existing()) log->flushQueue();
}

void ApiManager::onApplicationQuit() {
  if (Slot::get() != this) return;
  if (LogEventApi* log = LogEventApi::Existing()) log->keepUnanswered();
}

void ApiManager::getRequest(const std::string& url, Result result, int timeout, bool isgetCache,
                            bool isCache) {
  start(
      url, [url] { return plain(engine::HttpMethod::Get, url); }, std::move(result), timeout,
      isgetCache, isCache);
}

void ApiManager::postRequest(const std::string& url, Result result, int timeout, bool isgetCache,
                             bool isCache) {
  start(
      url, [url] { return plain(engine::HttpMethod::Post, url); }, std::move(result), timeout,
      isgetCache, isCache);
}

void ApiManager::postRequest(const std::string& url, const std::string& data, Result result,
                             int timeout, bool isgetCache, bool isCache) {
  start(
      url, [url, data] { return engine::formPost(url, data); }, std::move(result), timeout,
      isgetCache, isCache);
}

void ApiManager::postRequest(const std::string& url, const std::vector<std::uint8_t>& bytes,
                             Result result, int timeout, bool isgetCache, bool isCache) {
  start(
      url,
      [url, bytes] {
        engine::HttpRequest request = plain(engine::HttpMethod::Post, url);
        request.headers.push_back(engine::HttpHeader{"Content-Type", "application/json"});
        request.body.assign(bytes.begin(), bytes.end());
        return request;
      },
      std::move(result), timeout, isgetCache, isCache);
}

void ApiManager::postRequest(const std::string& url, const Fields& field, const Fields& dicfiles,
                             Result result, int timeout, bool isgetCache, bool isCache) {
  start(
      url,
      [url, field, dicfiles] {
        std::vector<engine::FormField> fields;
        for (const auto& [name, value] : field) fields.push_back({name, value});
        std::vector<engine::FormFile> files;
        for (const auto& [name, path] : dicfiles) files.push_back({name, path});
        return engine::htmlFormPost(url, fields, files);
      },
      std::move(result), timeout, isgetCache, isCache);
}

void ApiManager::getTimeOnline(TimeResult result) {
  startRoutine(timeStep(timeServerUrl, std::move(result)));
}

engine::Routine ApiManager::timeStep(std::string url, TimeResult result) {
  engine::HttpRequest request = plain(engine::HttpMethod::Get, url);
  const engine::HttpResponse response = co_await engine::waitForHttp(std::move(request));
  const std::optional<std::int64_t> ms =
      response.ok() ? parseHttpDateMs(response.header("date")) : std::nullopt;
  if (!result) co_return;
  if (ms) {
    result(true, *ms);
  } else {
    result(false, -1);
  }
}

void ApiManager::start(const std::string& url, Build build, Result result, int timeout,
                       bool isgetCache, bool isCache) {
  startRoutine(requestStep(url, std::move(build), std::move(result), timeout, isgetCache, isCache));
}

engine::Routine ApiManager::requestStep(std::string url, Build build, Result result, int timeout,
                                        bool isgetCache, bool isCache) {
  if (isgetCache && engine::Reachability::isReachable()) {
    const std::string cached = getCache(url);
    if (cached.size() >= kShortestCached) {
      co_await engine::waitRealSeconds(kCachedAnswerSeconds);
      if (result) result(true, cached);
      co_return;
    }
  }
  engine::HttpRequest request;
  try {
    request = build();
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ex=") + e.what());
    if (result) result(false, e.what());
    co_return;
  }
  if (timeout > 0) request.timeoutSeconds = timeout;
  const engine::HttpResponse response = co_await engine::waitForHttp(std::move(request));
  if (!response.ok()) {
    if (result) result(false, response.error);
    co_return;
  }
  if (result) result(true, response.body);
  if (isCache) saveCache(url, response.body);
}

std::string ApiManager::getCache(const std::string& url) {
  try {
    const std::string path = cacheFile(url);
    if (!rodove::sdk::FileHandler::isExist(path)) return "";
    return rodove::sdk::FileHandler::readBytes(path).value_or("");
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ApiManager-getCache err=") + e.what());
    return "";
  }
}

void ApiManager::saveCache(const std::string& url, const std::string& text) {
  if (url.size() < kShortestCached || text.size() < kShortestCached) return;
  try {
    rodove::sdk::DownLoadUtil::checkDirecCache();
    if (!rodove::sdk::FileHandler::writeBytes(cacheFile(url), text)) {
      engine::logError("mysdk: ApiManager-saveCache err=cannot write the cache of " + url);
    }
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ApiManager-saveCache err=") + e.what());
  }
}

}  // namespace Myapi
