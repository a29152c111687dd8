/*
 * Keeps one process-wide flag for whether the default app exists and reports the configured
 * dependency status from a worker. The flag is atomic because the app may be created on one thread
 * and looked up on another; a statics reset lowers it again.
 */
#include "platform/firebase/firebase_app.hpp"

#include <atomic>
#include <utility>

#include "engine/core/statics.hpp"
#include "platform/firebase/stand_in_settings.hpp"
#include "platform/firebase/stand_in_workers.hpp"

namespace platform::firebase {
namespace {

std::atomic<bool>& created() {
  static std::atomic<bool> value{false};
  static const bool registered = engine::Statics::onReset([] { value = false; });
  (void)registered;
  return value;
}

}  // namespace

void FirebaseApp::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // Copied on the calling thread, since the settings belong to the main thread and the worker must
  // not read them.
  const DependencyStatus status = StandInSettings::current().dependencyStatus;
  StandInWorkers::runAwaited([status, done = std::move(done)](std::stop_token stop) {
    if (!stop.stop_requested()) done(status);
  });
}

void FirebaseApp::createDefault() {
  created() = true;
}

bool FirebaseApp::defaultExists() {
  return created();
}

}  // namespace platform::firebase
