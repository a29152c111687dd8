/*
 * Runs the frame loop and owns what takes part in it. The constructor makes this engine the
 * current one and resets time and random state; step then advances the clocks and takes the scene,
 * scheduler and services through a fixed order of phases. Scene loads wait until the end of a
 * frame, so no phase sees the scene replaced under it. The destructor also clears the shared
 * queues and statics, leaving a fresh start for the next engine.
 */
#include "engine/core/engine.hpp"

#include <cassert>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/main_thread_inbox.hpp"
#include "engine/core/message_bus.hpp"
#include "engine/core/random.hpp"
#include "engine/core/statics.hpp"

namespace engine {
namespace {
Engine* g_current = nullptr;
// Bounds the catch-up after a long stall so one slow frame cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 100;
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  assert(!g_current && "one engine at a time");
  g_current = this;
  Time::state() = Time::State{};
  Random::seed(options_.seed);
  scene_ = std::make_unique<Scene>();
}

Engine::~Engine() {
  // Objects go while the scheduler and services still exist, so their teardown can still reach
  // both.
  scene_->destroyAll();
  scheduler_.clear();
  // Last added first; a service's slot empties before it goes, so the services still there
  // never find it.
  while (!services_.empty()) {
    slots_.drop(*services_.back());
    services_.pop_back();
  }
  scene_.reset();
  MessageBus::clear();
  MainThreadInbox::clear();
  Statics::resetAll();
  Time::state() = Time::State{};
  g_current = nullptr;
}

Engine& Engine::current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::exists() {
  return g_current != nullptr;
}

void Engine::runFixedSteps() {
  Time::State& t = Time::state();
  // Time left over carries to the next frame: with a fixed step of 0.02, a frame of 0.05 runs two
  // steps and keeps 0.01.
  fixedAccumulator_ += t.delta;
  int steps = 0;
  // A little slack so that a frame of exactly one fixed step is not lost to rounding.
  while (fixedAccumulator_ + 1e-9 >= t.fixedDelta && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= t.fixedDelta;
    ++steps;
    t.inFixed = true;
    t.fixedTime += t.fixedDelta;
    scene_->forEachUpdating([](Component& c) { c.fixedUpdate(); });
    for (auto& s : services_) s->fixedStep(t.fixedDelta);
    // A separate loop, so every service has finished its fixed step before any of them handles the
    // results.
    for (auto& s : services_) s->afterFixedStep();
    t.inFixed = false;
    scene_->runPendingStarts();
  }
  // At the cap the remaining backlog is dropped, so the simulation falls behind real time instead
  // of catching up.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;
}

void Engine::step(double unscaledDelta) {
  Time::State& t = Time::state();
  if (unscaledDelta < 0) unscaledDelta = 0;
  t.frame += 1;
  t.unscaledDelta = unscaledDelta;
  t.unscaledTime += unscaledDelta;
  t.delta = unscaledDelta * t.scale;
  t.time += t.delta;

  for (auto& s : services_) s->pollEvents();
  MessageBus::deliver(*scene_);
  MainThreadInbox::drain();
  scene_->runPendingStarts();

  runFixedSteps();

  scene_->runPendingStarts();
  scene_->forEachUpdating([](Component& c) { c.update(); });
  scheduler_.runDue(t.time, t.unscaledTime, t.frame);
  for (auto& s : services_) s->tweens(t.delta, t.unscaledDelta);
  for (auto& s : services_) s->animate(t.delta);
  scene_->forEachUpdating([](Component& c) { c.lateUpdate(); });
  for (auto& s : services_) s->render();
  scheduler_.runEndOfFrame();
  scene_->removeDestroyed();
  if (pendingLoad_) {
    // Moved out and emptied before the builder runs, so a loadScene call made by the builder is
    // kept for the end of the next frame.
    auto builder = std::move(pendingLoad_);
    pendingLoad_ = nullptr;
    scene_->unloadForLoad();
    builder(*scene_);
  }
  for (auto& s : services_) s->endFrame();
}

void Engine::loadScene(std::function<void(Scene&)> builder) {
  // A later call in the same frame replaces the earlier one.
  pendingLoad_ = std::move(builder);
}

void Engine::setApplicationPaused(bool paused) {
  scene_->forEachActive([paused](Component& c) { c.onApplicationPause(paused); });
  for (auto& s : services_) s->applicationPause(paused);
}

void Engine::setApplicationFocused(bool focused) {
  scene_->forEachActive([focused](Component& c) { c.onApplicationFocus(focused); });
}

void Engine::reportLowMemory() {
  logInfo("low memory reported");
  scene_->forEachActive([](Component& c) { c.onLowMemory(); });
  for (auto& s : services_) s->lowMemory();
}

void Engine::quit() {
  if (quitDone_) return;
  // Set before the hooks run, so a hook that calls quit() again returns at once.
  quitDone_ = true;
  scene_->forEachActive([](Component& c) { c.onApplicationQuit(); });
  for (auto& s : services_) s->quit();
}

}  // namespace engine
