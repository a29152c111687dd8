/*
 * Hands out the one request client and answers a time request with failure before returning.
 */
#include "sdk/core/api/api_manager.hpp"

#include <memory>

#include "engine/core/statics.hpp"

namespace Myapi {

ApiManager& ApiManager::Instance() {
  static std::unique_ptr<ApiManager> instance;
  static const bool reset = engine::Statics::onReset([] { instance.reset(); });
  (void)reset;
  // A reset empties the pointer, so the next call builds a new client.
  if (!instance) instance = std::make_unique<ApiManager>(Key{});
  return *instance;
}

void ApiManager::getTimeOnline(const std::function<void(bool ok, std::int64_t timeMs)>& result) {
  if (result) result(false, -1);
}

}  // namespace Myapi
