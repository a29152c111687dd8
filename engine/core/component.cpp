/*
 * Keeps a component's enabled flag and its onEnable and onDisable calls in step, and passes
 * routines and delayed calls on to the engine's scheduler. The first enable also queues start()
 * with the scene.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace engine {

Component::~Component() {
  // Handles share this record and can outlive the component; the flag is how they learn it is
  // gone.
  life_->alive = false;
}

Transform& Component::transform() const {
  return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive or not yet awoken component the flag alone changes and no hook runs.
  if (!owner_ || destroyed_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (on) {
    raiseEnable();
  } else {
    raiseDisable();
  }
}

void Component::raiseEnable() {
  if (live_) return;
  // Set before the hook, so a nested enable from inside onEnable returns at once instead of
  // running it twice.
  live_ = true;
  onEnable();
  if (!started_) owner_->scene().scheduleStart(*this);
}

void Component::raiseDisable() {
  if (!live_) return;
  live_ = false;
  onDisable();
}

RoutineId Component::startRoutine(Routine routine) {
  return Engine::current().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
  Engine::current().scheduler().stop(id);
}

void Component::stopAllRoutines() {
  Engine::current().scheduler().stopAll(*this);
}

void Component::invoke(const std::string& name, float seconds, std::function<void()> call) {
  Engine::current().scheduler().invoke(*this, name, seconds, std::move(call));
}

void Component::cancelInvoke(const std::string& name) {
  Engine::current().scheduler().cancelInvoke(*this, name);
}

void Component::cancelInvoke() {
  Engine::current().scheduler().cancelAllInvokes(*this);
}

bool Component::isInvoking(const std::string& name) const {
  return Engine::current().scheduler().isInvoking(*this, name);
}

}  // namespace engine
