#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/statics.hpp"
#include "sdk/core/api/api_manager.hpp"
#include "sdk/core/api/base_api.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/registered_instance.hpp"

namespace Myapi {

// A typed client of the maker's API: T is the concrete client (default-constructible), TObj
// its reply record (with `static std::optional<TObj> fromJson(const MyJson::JsonValue&)`).
// Replies are parsed into a TObj and handed to Process; errors and unparsable replies go to
// OnError. Callbacks wait under request ids (addQueueCallback) until the concrete client's
// Process or OnError takes them. Main thread.
template <class T, class TObj>
class SingleTonApi : public BaseApi {
 public:
  using CallBack = std::function<void(const std::optional<TObj>&)>;

  // The cached instance; else the one registered with ApiManager; else a new T (not
  // registered), kept until the engine's statics are reset.
  static T& Instance() {
    if (T* cached = _instance::get()) return *cached;
    if (ApiManager* api = ApiManager::Instance()) {
      if (T* found = api->template checkApi<T>()) {
        _instance::claim(found);
        return *found;
      }
    }
    owned() = std::make_unique<T>();
    _instance::claim(owned().get());
    return *owned();
  }

  // -1 until the first callback is queued.
  std::int64_t idCurrMax = -1;
  std::map<std::int64_t, CallBack> callBacks{};

  void onLoadOk(std::int64_t idRequest, const std::string& data) override {
    MyJson::JsonDecoder decoder;
    const MyJson::JsonValue value = decoder.Decode(data);
    if (!decoder.errorMessage.empty()) {
      OnError(idRequest, decoder.errorMessage);
      return;
    }
    std::optional<TObj> reply = TObj::fromJson(value);
    if (!reply) {
      OnError(idRequest, "the reply is no JSON object");
      return;
    }
    Process(idRequest, *reply);
  }
  void onLoadErr(std::int64_t idRequest, const std::string& err) override {
    OnError(idRequest, err);
  }

  virtual void OnError(std::int64_t /*idRequest*/, const std::string& /*error*/) {}
  virtual void Process(std::int64_t /*idRequest*/, const TObj& /*data*/) {}

  // Stores the callback under a fresh id and returns it: `idRequest` when it is above every
  // id used so far, else the highest one + 1 (after 7, 5 gives 8 and 9 gives 9). Without a
  // callback `idRequest` comes back as it is and nothing is stored.
  std::int64_t addQueueCallback(std::int64_t idRequest, CallBack callBack) {
    if (!callBack) return idRequest;
    const std::int64_t id = idCurrMax < 0 || idCurrMax < idRequest ? idRequest : idCurrMax + 1;
    idCurrMax = id;
    callBacks[id] = std::move(callBack);
    return id;
  }

 protected:
  // For concrete clients: calls and forgets the callback of `id`, if any.
  void answer(std::int64_t id, const std::optional<TObj>& reply) {
    auto it = callBacks.find(id);
    if (it == callBacks.end()) return;
    CallBack callBack = std::move(it->second);
    callBacks.erase(it);
    callBack(reply);
  }

 private:
  using _instance = rodove::sdk::RegisteredInstance<T>;
  static std::unique_ptr<T>& owned() {
    static std::unique_ptr<T> made;
    static const bool registered = engine::Statics::onReset([] { made.reset(); });
    (void)registered;
    return made;
  }
};

}  // namespace Myapi
