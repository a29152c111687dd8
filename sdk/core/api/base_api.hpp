#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/api/api_manager.hpp"

namespace Myapi {

// The base of typed API clients: each request goes through ApiManager and its result comes
// back to onLoadOk or onLoadErr under the id the caller gave. The client must outlive its
// requests (a client is a single instance kept for the run). Main thread.
class BaseApi {
 public:
  virtual ~BaseApi() = default;

  virtual void onLoadOk(std::int64_t idRequest, const std::string& data) = 0;
  virtual void onLoadErr(std::int64_t idRequest, const std::string& err) = 0;

  void GetRequest(std::int64_t idRequest, const std::string& url, int timeout = 0,
                  bool isgetCache = false, bool isCache = false);
  void PostRequest(std::int64_t idRequest, const std::string& url, int timeout = 0,
                   bool isgetCache = false, bool isCache = false);
  void PostRequest(std::int64_t idRequest, const std::string& url, const std::string& data,
                   int timeout = 0, bool isgetCache = false, bool isCache = false);
  void PostRequest(std::int64_t idRequest, const std::string& url,
                   const std::vector<std::uint8_t>& bytes, int timeout = 0, bool isgetCache = false,
                   bool isCache = false);
  void PostRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Fields& field,
                   const ApiManager::Fields& dicfiles, int timeout = 0, bool isgetCache = false,
                   bool isCache = false);

 private:
  // Routes one result to onLoadOk or onLoadErr; without an ApiManager the request fails at once.
  ApiManager::Result routeTo(std::int64_t idRequest);
  ApiManager* manager(std::int64_t idRequest);
};

}  // namespace Myapi
