#pragma once

#include <cstdint>
#include <functional>

namespace Myapi {

// The SDK's HTTP requests. Only the network time is declared so far, and without an HTTP
// layer it is never known: the request fails at once.
class ApiManager {
  struct Key {};

 public:
  // Created on first use. Main thread.
  static ApiManager& Instance();
  explicit ApiManager(Key) {}

  // result(true, Unix milliseconds of the network time) or result(false, -1).
  void getTimeOnline(const std::function<void(bool ok, std::int64_t timeMs)>& result);
};

}  // namespace Myapi
