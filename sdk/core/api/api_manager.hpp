#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/net/http_request.hpp"

namespace engine {
class Scene;
}

namespace Myapi {

class BaseApi;

// The SDK's HTTP requests, each run as a deferred step on this object: the call returns at
// once and its result runs later on the main thread, from the frame that brings the answer.
//
// Every result takes ok and a text: the response on success, the transport's error on
// failure. `timeout` is whole seconds, applied only above 0. `isgetCache` answers from the
// response cache (when the network is reachable and the cached text is longer than 5
// characters, after 0.2 s of real time, sending nothing); `isCache` keeps the response text
// there ("<data>/caches/<url2nameData(url, 0)>", no expiry). Main thread.
class ApiManager final : public engine::Component {
 public:
  using Result = std::function<void(bool ok, const std::string& text)>;
  using TimeResult = std::function<void(bool ok, std::int64_t timeMs)>;
  using Fields = std::map<std::string, std::string>;

  static constexpr const char* kObjectName = "ApiManager";
  // The maker's API server and its gift-code path: nothing in this game calls them.
  static constexpr const char* kApiServer = "";
  static constexpr const char* kGiftCodePath = "";

  // Makes the manager on an object kept across scene loads, or returns the registered one.
  static ApiManager& CreateInScene(engine::Scene& scene);
  // The first one created; null when none is (no request can then be sent).
  static ApiManager* Instance();

  // Nothing reads it.
  bool isLoading = false;
  // Where the network time comes from: the home page of a large public web server, whose
  // "date" header is read.
  std::string timeServerUrl = "https://www.google.com/";
  // The typed clients checkApi finds; not owned.
  std::vector<BaseApi*> listApi{};

  void getRequest(const std::string& url, Result result, int timeout = 0, bool isgetCache = false,
                  bool isCache = false);
  // An empty body.
  void postRequest(const std::string& url, Result result, int timeout = 0, bool isgetCache = false,
                   bool isCache = false);
  // `data` percent-encoded as a form body; an empty text sends no body.
  void postRequest(const std::string& url, const std::string& data, Result result, int timeout = 0,
                   bool isgetCache = false, bool isCache = false);
  // The bytes as they are, as "application/json".
  void postRequest(const std::string& url, const std::vector<std::uint8_t>& bytes, Result result,
                   int timeout = 0, bool isgetCache = false, bool isCache = false);
  // A standard HTML form: the fields in map order, then each file (read whole, named after
  // its last path component) as a binary part under its field name; multipart when it holds a
  // file. A file that cannot be read fails the request with its reason.
  void postRequest(const std::string& url, const Fields& field, const Fields& dicfiles,
                   Result result, int timeout = 0, bool isgetCache = false, bool isCache = false);

  // result(true, network time in Unix milliseconds) from the time server's "date" header,
  // or result(false, -1).
  void getTimeOnline(TimeResult result);

  // The first registered client that is a T; null when none is.
  template <class T>
  T* checkApi() const {
    for (BaseApi* api : listApi) {
      if (auto* found = dynamic_cast<T*>(api)) return found;
    }
    return nullptr;
  }

  // The cached text of `url`; "" when there is none or it cannot be read.
  static std::string getCache(const std::string& url);
  // Keeps `text` as the cached answer of `url`; skipped when either is 5 characters or
  // shorter. Failures are logged.
  static void saveCache(const std::string& url, const std::string& text);

  ~ApiManager() override;

 protected:
  // The first manager created registers itself; a later one does not replace it.
  void awake() override;
  void onDestroy() override;
  // Writes the event log's queue when the frame changed it.
  void lateUpdate() override;
  // The event log's posts still unanswered are queued for a later launch.
  void onApplicationQuit() override;

 private:
  // The request is built inside the step, so a form whose file cannot be read fails there.
  using Build = std::function<engine::HttpRequest()>;
  void start(const std::string& url, Build build, Result result, int timeout, bool isgetCache,
             bool isCache);
  engine::Routine requestStep(std::string url, Build build, Result result, int timeout,
                              bool isgetCache, bool isCache);
  engine::Routine timeStep(std::string url, TimeResult result);
};

}  // namespace Myapi
