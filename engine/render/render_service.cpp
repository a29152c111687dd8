#include "engine/render/render_service.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/null/null_backend.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sdl/sdl_window_backend.hpp"

namespace engine {

// Drawing on demand takes effect only when headless and without a screenshot path. The size put
// into lastFrame_ gives a screenshot taken before the first frame a canvas to fill.
RenderService::RenderService(const RenderOptions& options)
    : screenshotPath_(options.screenshotPath),
      drawOnlyWhenAsked_(options.drawOnlyWhenAsked && options.headless &&
                         options.screenshotPath.empty()) {
  if (options.headless) {
    backend_ = std::make_unique<NullBackend>();
  } else {
    backend_ = std::make_unique<SdlWindowBackend>(options.windowTitle);
  }
  Screen::setBackendDpi(backend_->dpi());
  lastFrame_.width = Screen::width();
  lastFrame_.height = Screen::height();
}

RenderService::~RenderService() = default;

RenderService* RenderService::current() {
  return Engine::exists() ? Engine::current().service<RenderService>() : nullptr;
}

void RenderService::render() {
  if (drawOnlyWhenAsked_) {
    frameBehind_ = true;
    return;
  }
  buildFrame();
  backend_->present(lastFrame_);
}

const RenderFrame& RenderService::lastFrame() {
  if (frameBehind_) buildFrame();
  return lastFrame_;
}

void RenderService::buildFrame() {
  frameBehind_ = false;
  // The last frame's commands, storage and all, serve this one's drawing.
  list_.recycle(lastFrame_.commands);
  list_.clear();

  const int width = Screen::width();
  const int height = Screen::height();
  const glm::vec2 canvas(static_cast<float>(width), static_cast<float>(height));
  Camera* camera = Camera::main();
  std::optional<WorldView> world;
  Color background = Color::black();
  DrawView view{.screenSize = canvas};
  if (camera) {
    world = WorldView{camera->center(), camera->pixelsPerUnit(), camera->viewportCenter()};
    background = camera->background;
    const glm::vec2 half = world->screenCenter ? *world->screenCenter : canvas * 0.5f;
    if (world->pixelsPerUnit > 0.0f) {
      view.hasWorld = true;
      view.worldPixelsPerUnit = world->pixelsPerUnit;
      view.worldLow = world->center - half / world->pixelsPerUnit;
      view.worldHigh = world->center + (canvas - half) / world->pixelsPerUnit;
    }
  }
  list_.setView(view);

  {
    // Drawables only read the scene: each object is placed in the world once for them all.
    const Transform::FrozenPlacements frozen;
    // Indexed with the count taken first: a draw() that makes a drawable adds it next frame.
    const auto& drawables = Drawable::all();
    const std::size_t count = drawables.size();
    for (std::size_t i = 0; i < count; ++i) {
      Drawable* d = drawables[i];
      if (d->isActiveAndEnabled()) d->draw(list_);
    }
  }

  if (camera) {
    warnedNoCamera_ = false;
  } else if (!warnedNoCamera_) {
    for (const DrawCommand& c : list_.commands()) {
      if (c.paint.space != DrawSpace::World) continue;
      logWarning("render: no camera is enabled, world drawing is skipped");
      warnedNoCamera_ = true;
      break;
    }
  }
  resolveFrameInto(lastFrame_, list_.submitted(), width, height, background, world);
}

bool RenderService::screenshot(const std::filesystem::path& path) {
  if (path.empty()) {
    logError("screenshot: no file name given");
    return false;
  }
  // Asks lastFrame() rather than reading the member, so a frame that is behind gets built first.
  if (!backend_->savePng(lastFrame(), path)) {
    logError("screenshot: not written: " + path.string());
    return false;
  }
  logInfo("screenshot: written to " + path.string());
  return true;
}

void RenderService::quit() {
  if (screenshotPath_.empty()) return;
  screenshotFailed_ = !screenshot(screenshotPath_);
}

}  // namespace engine
