#include "sdk/core/api/base_api.hpp"

#include "engine/core/log.hpp"

namespace Myapi {

ApiManager::Result BaseApi::routeTo(std::int64_t idRequest) {
  return [this, idRequest](bool ok, const std::string& text) {
    if (ok) {
      onLoadOk(idRequest, text);
    } else {
      onLoadErr(idRequest, text);
    }
  };
}

ApiManager* BaseApi::manager(std::int64_t idRequest) {
  ApiManager* api = ApiManager::Instance();
  if (!api) {
    engine::logError("mysdk: no ApiManager in the scene, request not sent");
    onLoadErr(idRequest, "no ApiManager");
  }
  return api;
}

void BaseApi::GetRequest(std::int64_t idRequest, const std::string& url, int timeout,
                         bool isgetCache, bool isCache) {
  if (ApiManager* api = manager(idRequest)) {
    api->getRequest(url, routeTo(idRequest), timeout, isgetCache, isCache);
  }
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, int timeout,
                          bool isgetCache, bool isCache) {
  if (ApiManager* api = manager(idRequest)) {
    api->postRequest(url, routeTo(idRequest), timeout, isgetCache, isCache);
  }
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, const std::string& data,
                          int timeout, bool isgetCache, bool isCache) {
  if (ApiManager* api = manager(idRequest)) {
    api->postRequest(url, data, routeTo(idRequest), timeout, isgetCache, isCache);
  }
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url,
                          const std::vector<std::uint8_t>& bytes, int timeout, bool isgetCache,
                          bool isCache) {
  if (ApiManager* api = manager(idRequest)) {
    api->postRequest(url, bytes, routeTo(idRequest), timeout, isgetCache, isCache);
  }
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url,
                          const ApiManager::Fields& field, const ApiManager::Fields& dicfiles,
                          int timeout, bool isgetCache, bool isCache) {
  if (ApiManager* api = manager(idRequest)) {
    api->postRequest(url, field, dicfiles, routeTo(idRequest), timeout, isgetCache, isCache);
  }
}

}  // namespace Myapi
