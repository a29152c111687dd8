#include "engine/host/services.hpp"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/anim/animation_service.hpp"
#include "engine/anim/tween_service.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"
#include "engine/net/curl_http_transport.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/render_service.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/ui_service.hpp"

namespace engine {
namespace {

void makeDataFolder(const std::filesystem::path& dataPath) {
  std::error_code ec;
  if (!dataPath.empty()) std::filesystem::create_directories(dataPath, ec);
  if (dataPath.empty() || ec || !std::filesystem::is_directory(dataPath, ec)) {
    throw std::runtime_error("cannot create the data folder '" + dataPath.string() + "'" +
                             (ec ? ": " + ec.message() : ""));
  }
}

}  // namespace

void installServices(Engine& engine, const ServiceOptions& options) {
  makeDataFolder(engine.dataPath());
  // First, so it is destroyed last: what other services store while shutting down is kept.
  engine.addService<KeyValueStore>(engine.dataPath());
  // Input before anything else of the frame reads it.
  engine.addService<InputService>(!options.headless);
  engine.addService<UiService>();  // right after input: widgets hear the pointer first
  engine.addService<PhysicsWorld>();
  engine.addService<TweenService>();  // tweens, then animation, in the frame
  engine.addService<AnimationService>();
  // Opens the window when not headless (or throws: no display).
  engine.addService<RenderService>(RenderOptions{.headless = options.headless,
                                                 .windowTitle = options.windowTitle,
                                                 .screenshotPath = options.screenshotPath,
                                                 .drawOnlyWhenAsked = options.drawOnlyWhenAsked});
  engine.addService<AudioService>(AudioOptions{.headless = options.headless, .soundDirs = {}});
  engine.addService<PoolRegistry>();
  if (options.fakeHttp) {
    engine.addService<HttpService>(std::make_unique<FakeHttpTransport>());
  } else {
    engine.addService<HttpService>(std::make_unique<CurlHttpTransport>());
  }
}

}  // namespace engine
