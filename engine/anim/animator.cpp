/*
 * Runs a layered state machine over a shared controller and hands the resulting clip times to a
 * pose sink. Each layer holds a current state and, while fading, a next one; time is counted in
 * passes of the clip, so 2.25 is a quarter into the third pass. play() and crossFade() only leave
 * a request, which advance() applies before it moves time, raises clip events, tests transitions
 * and sends the pose. Callbacks run in the middle of that, so a new controller or a rebind waits
 * until the update ends.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
using Controller = AnimatorController;
using ParameterType = AnimatorController::ParameterType;
// Bounds the work of one update when a tiny looping clip meets a huge frame time.
constexpr long kMaxPassesPerUpdate = 64;
// Slack, in normalized time and in seconds, when a time is reached: frame times and clip
// lengths come as float, so frames that add up to a clip's end may fall short of it by a hair,
// and the end would come a frame late at some frame rates.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// Joins the animation update for its whole life rather than on enable, so a subclass that
// overrides onEnable cannot drop out of it.
Animator::Animator() {
  if (AnimationService* service = AnimationService::current()) service->add(*this);
}
Animator::~Animator() = default;

// A failed load still installs the null controller, so the animator drops its old states and
// stands idle.
bool Animator::loadController(const std::string& assetPath) {
  auto c = AnimatorController::load(assetPath);
  setController(c);
  return c != nullptr;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  // Callbacks run while the layer code holds references into layers_ and the controller, so the
  // swap waits for the end of advance(); of several, the last wins.
  if (updating_) {
    controllerAfterUpdate_ = std::move(controller);
    return;
  }
  controller_ = std::move(controller);
  // The instances are keyed by layer and state index, which mean nothing in another controller.
  // They go without an onStateExit call.
  behaviours_.clear();
  resetRuntime();
}

// Rebuilds values_ and layers_ to match the controller's parameters and layers index for index.
// Pending requests, running fades and changed layer weights are lost; behaviour instances stay.
void Animator::resetRuntime() {
  values_.clear();
  layers_.clear();
  sinkSearched_ = false;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) {
    values_.push_back(Value{p.defaultBool, p.defaultFloat, p.defaultInt});
  }
  for (const auto& l : controller_->layers()) {
    LayerRun run;
    run.current.state = l.defaultState;
    run.weight = l.weight;
    layers_.push_back(run);
  }
}

void Animator::rebind() {
  if (updating_) {
    rebindAfterUpdate_ = true;
    return;
  }
  resetRuntime();
}

void Animator::warnOnce(const std::string& what) const {
  if (warned_.insert(what).second) {
    logWarning("animator on '" + gameObject().name() + "': " + what);
  }
}

// Returns an index that fits both parameters() and values_, or -1. A trigger may be looked up as a
// Bool, but setTrigger() on a Bool gives -1.
int Animator::parameter(std::string_view name, ParameterType type) const {
  if (!controller_) return -1;
  const int i = controller_->parameterIndex(name);
  if (i < 0) {
    warnOnce("no parameter '" + std::string(name) + "'");
    return -1;
  }
  const ParameterType actual = controller_->parameters()[static_cast<std::size_t>(i)].type;
  const bool boolRead = type == ParameterType::Bool && actual == ParameterType::Trigger;
  if (actual != type && !boolRead) {
    warnOnce("parameter '" + std::string(name) + "' has another type");
    return -1;
  }
  return i;
}

void Animator::setBool(std::string_view name, bool value) {
  const int i = parameter(name, ParameterType::Bool);
  // parameter() lets a trigger through as a Bool so that getBool() can read it; writing therefore
  // needs this second check.
  if (i >= 0 &&
      controller_->parameters()[static_cast<std::size_t>(i)].type == ParameterType::Bool) {
    values_[static_cast<std::size_t>(i)].b = value;
  } else if (i >= 0) {
    warnOnce("parameter '" + std::string(name) + "' is a trigger");
  }
}

void Animator::setFloat(std::string_view name, float value) {
  if (int i = parameter(name, ParameterType::Float); i >= 0)
    values_[static_cast<std::size_t>(i)].f = value;
}

void Animator::setInteger(std::string_view name, int value) {
  if (int i = parameter(name, ParameterType::Int); i >= 0)
    values_[static_cast<std::size_t>(i)].i = value;
}

void Animator::setTrigger(std::string_view name) {
  if (int i = parameter(name, ParameterType::Trigger); i >= 0)
    values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::resetTrigger(std::string_view name) {
  if (int i = parameter(name, ParameterType::Trigger); i >= 0)
    values_[static_cast<std::size_t>(i)].b = false;
}

bool Animator::getBool(std::string_view name) const {
  const int i = parameter(name, ParameterType::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

float Animator::getFloat(std::string_view name) const {
  const int i = parameter(name, ParameterType::Float);
  return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

int Animator::getInteger(std::string_view name) const {
  const int i = parameter(name, ParameterType::Int);
  return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

bool Animator::hasParameter(std::string_view name) const {
  return controller_ && controller_->parameterIndex(name) >= 0;
}

const AnimatorController::State& Animator::stateDef(int layer, int state) const {
  return controller_->layers()[static_cast<std::size_t>(layer)]
      .states[static_cast<std::size_t>(state)];
}

// With speed 2 and a speed parameter at 0.5 the state runs at 1; a parameter left at 0 holds it
// still.
float Animator::stateSpeed(const AnimatorController::State& s) const {
  float v = s.speed;
  if (s.speedParameter >= 0) v *= values_[static_cast<std::size_t>(s.speedParameter)].f;
  return v;
}

AnimatorStateInfo Animator::info(int layer, const StateRun& run) const {
  AnimatorStateInfo i;
  if (!controller_ || run.state < 0) return i;
  const auto& s = stateDef(layer, run.state);
  i.name = s.name;
  i.nameHash = std::hash<std::string_view>{}(s.name);
  i.normalizedTime = static_cast<float>(run.time);
  i.length = s.length;
  i.speed = stateSpeed(s);
  i.loop = s.loop;
  return i;
}

int Animator::layerCount() const {
  return static_cast<int>(layers_.size());
}

bool Animator::hasState(std::string_view state, int layer) const {
  return controller_ && layer >= 0 && layer < layerCount() &&
         controller_->layers()[static_cast<std::size_t>(layer)].stateIndex(state) >= 0;
}

AnimatorStateInfo Animator::currentState(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return info(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::nextState(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  return r.fading ? info(layer, r.next) : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].fading;
}

float Animator::layerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].weight
                                            : 0.0f;
}

void Animator::setLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layerCount()) {
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
  }
}

std::optional<Animator::Request> Animator::requestFor(std::string_view state, int layer) const {
  if (!controller_) return std::nullopt;
  if (!hasState(state, layer)) {
    warnOnce("no state '" + std::string(state) + "' on layer " + std::to_string(layer));
    return std::nullopt;
  }
  Request r;
  r.state = controller_->layers()[static_cast<std::size_t>(layer)].stateIndex(state);
  return r;
}

// Takes effect at the layer's next update. There is one pending slot per layer, so a later play()
// or crossFade() before then replaces this request.
void Animator::play(std::string_view state, int layer, float normalizedTime) {
  std::optional<Request> r = requestFor(state, layer);
  if (!r) return;
  r->normalizedTime = std::max(normalizedTime, 0.0f);
  layers_[static_cast<std::size_t>(layer)].pending = r;
}

void Animator::crossFade(std::string_view state, float normalizedDuration, int layer) {
  std::optional<Request> r = requestFor(state, layer);
  if (!r) return;
  // Kept as a fraction of the length of the state being left, known only when the request is
  // applied: 0.25 out of a 2 s state gives a 0.5 s fade.
  r->duration = std::max(normalizedDuration, 0.0f);
  r->fade = true;
  layers_[static_cast<std::size_t>(layer)].pending = r;
}

void Animator::onEvent(std::string name, std::function<void(const AnimationEvent&)> handler) {
  handlers_[std::move(name)] = std::move(handler);
}

// Factories are asked when a state is first entered, and the outcome is kept even when none was
// found, so register before that entry.
void Animator::registerBehaviour(std::string name, StateBehaviourFactory factory) {
  factories_[std::move(name)] = std::move(factory);
}

void Animator::setRootMotionHandler(std::function<void(float dt)> handler) {
  rootMotion_ = std::move(handler);
}

// A sink given here is not replaced by the search in sendPose(), even after it is destroyed. Null
// stops the pose output until the next reset allows a search.
void Animator::setPoseSink(PoseSink* sink) {
  sink_ = sink;
  auto* c = dynamic_cast<Component*>(sink);
  sinkLife_ = c ? c->handle() : Handle<Component>{};
  sinkExplicit_ = sink != nullptr;
  sinkSearched_ = true;
}

void Animator::advance(float dt) {
  if (!controller_) return;
  updating_ = true;
  const float d = dt * speed_;
  for (int l = 0; l < layerCount(); ++l) advanceLayer(l, d);
  if (rootMotion_) rootMotion_(d);
  sendPose();
  updating_ = false;
  if (controllerAfterUpdate_) {
    // updating_ must already be false here, or setController() would only defer again. It resets
    // the runtime, which covers a pending rebind.
    auto c = std::move(*controllerAfterUpdate_);
    controllerAfterUpdate_.reset();
    rebindAfterUpdate_ = false;
    setController(std::move(c));
  } else if (rebindAfterUpdate_) {
    rebindAfterUpdate_ = false;
    resetRuntime();
  }
}

void Animator::advanceLayer(int layer, float dt) {
  LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  if (r.pending) {
    // Copied and cleared first, so a play() made by a behaviour during applyRequest() is kept for
    // the next update.
    const Request q = *r.pending;
    r.pending.reset();
    // A request made before the layer's first update replaces the entry of the default
    // state, so its enter behaviours cannot undo parameters set together with the request.
    r.needsEnter = false;
    applyRequest(layer, q);
  }
  if (r.needsEnter) {
    r.needsEnter = false;
    enter(layer, r.current);
  }
  if (!r.fading) {
    double previous = 0.0;
    moveState(layer, r.current, dt, previous);
    // Tested after the move, with the time before it, so a looping state's exit point is seen in
    // the update that crosses it.
    checkTransitions(layer, previous);
    return;
  }
  // While fading, both states run and raise their events, but no transition is tested, so a
  // trigger set now waits until the fade is over.
  double previousCurrent = 0.0;
  double previousNext = 0.0;
  moveState(layer, r.current, dt, previousCurrent);
  moveState(layer, r.next, dt, previousNext);
  r.fadeElapsed += std::max(dt, 0.0f);
  if (r.fadeElapsed + kTimeSlack >= r.fadeDuration) finishFade(layer);
}

void Animator::applyRequest(int layer, const Request& q) {
  LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  if (!q.fade) {
    const StateRun old = r.current;
    const StateRun oldNext = r.next;
    const bool wasFading = r.fading;
    r.fading = false;
    r.next = {};
    // The new state is in place before the callbacks run, so a behaviour asking currentState()
    // sees it. A state caught fading in was entered too and gets its own exit.
    r.current = StateRun{q.state, q.normalizedTime, false};
    exit(layer, old);
    if (wasFading) exit(layer, oldNext);
    enter(layer, r.current);
    return;
  }
  // A cross-fade during a fade completes that one first: its target becomes the current state, and
  // the new fade starts from there.
  if (r.fading) finishFade(layer);
  const float length = stateDef(layer, r.current.state).length;
  startFade(layer, q.state, q.duration * length, 0.0f);
}

void Animator::startFade(int layer, int toState, float durationSeconds, float offset) {
  LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  // Switching at once here keeps fadeDuration above zero while a fade runs, which the division in
  // sendPose() needs.
  if (durationSeconds <= 0.0f) {
    const StateRun old = r.current;
    r.current = StateRun{toState, offset, false};
    exit(layer, old);
    enter(layer, r.current);
    return;
  }
  r.fading = true;
  r.fadeElapsed = 0.0;
  r.fadeDuration = durationSeconds;
  r.next = StateRun{toState, offset, false};
  enter(layer, r.next);
}

void Animator::finishFade(int layer) {
  LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  const StateRun old = r.current;
  r.current = r.next;
  r.next = {};
  r.fading = false;
  exit(layer, old);
}

void Animator::enter(int layer, StateRun& run) {
  run.entered = true;
  const auto& s = stateDef(layer, run.state);
  if (!s.behaviours.empty()) {
    auto key = std::make_pair(layer, run.state);
    auto it = behaviours_.find(key);
    // Made once per layer and state and kept for later entries, so whatever a behaviour stores in
    // itself lasts between visits, even through rebind().
    if (it == behaviours_.end()) {
      std::vector<std::unique_ptr<StateBehaviour>> made;
      for (const auto& ref : s.behaviours) {
        auto f = factories_.find(ref.name);
        if (f == factories_.end() || !f->second) {
          warnOnce("no state behaviour '" + ref.name + "' is registered");
          made.push_back(nullptr);
          continue;
        }
        static const nlohmann::json kNoParams = nlohmann::json::object();
        made.push_back(f->second(ref.params ? *ref.params : kNoParams));
      }
      it = behaviours_.emplace(key, std::move(made)).first;
    }
    const AnimatorStateInfo i = info(layer, run);
    for (auto& b : it->second) {
      if (b) b->onStateEnter(*this, i, layer);
    }
  }
  // The windows of moveState() leave out their start, so an event lying exactly at the entry time,
  // such as 0, has to be raised here.
  raiseEvents(layer, run, run.time, run.time, true);
}

// A state whose entry was skipped, such as a default state replaced by an early play(), gets no
// exit either.
void Animator::exit(int layer, const StateRun& run) {
  if (!run.entered || run.state < 0) return;
  auto it = behaviours_.find(std::make_pair(layer, run.state));
  if (it == behaviours_.end()) return;
  const AnimatorStateInfo i = info(layer, run);
  for (auto& b : it->second) {
    if (b) b->onStateExit(*this, i, layer);
  }
}

void Animator::moveState(int layer, StateRun& run, float dt, double& previousTime) {
  previousTime = run.time;
  const auto& s = stateDef(layer, run.state);
  // Counted in passes: 0.1 s at speed 2 in a 0.5 s clip adds 0.4. Without looping the time still
  // runs on past 1.
  const double delta = static_cast<double>(dt) * stateSpeed(s) / s.length;
  // Written this way round, the test also stops a NaN. previousTime then equals the current time,
  // so no looping exit point is crossed.
  if (!(delta > 0.0)) return;
  run.time += delta;
  raiseEvents(layer, run, previousTime, run.time, false);
}

// An event happens at its own time plus the pass number. A loop going from 0.9 to 1.2 covers
// passes 0 and 1: an event at 0.95 fires, then one at 0.1, as 1.1. Within a pass, events fire in
// list order.
void Animator::raiseEvents(int layer, const StateRun& run, double from, double to,
                           bool includeFrom) {
  const auto& s = stateDef(layer, run.state);
  if (s.events.empty()) return;
  // Both ends moved by the slack, so that consecutive windows still raise each event once.
  auto inWindow = [&](double t) {
    return (includeFrom ? t >= from : t > from + kTimeSlack) && t <= to + kTimeSlack;
  };
  long firstPass = 0;
  long lastPass = 0;
  if (s.loop) {
    firstPass = static_cast<long>(std::floor(from));
    lastPass = static_cast<long>(std::floor(to + kTimeSlack));
    // Keeps the newest passes and drops the events of older ones: going from 0.5 to 100.2 starts
    // at pass 36, not 0.
    firstPass = std::max(firstPass, lastPass - kMaxPassesPerUpdate);
  }
  for (long pass = firstPass; pass <= lastPass; ++pass) {
    for (const auto& e : s.events) {
      if (!inWindow(static_cast<double>(e.time) + static_cast<double>(pass))) continue;
      auto h = handlers_.find(e.handler);
      if (h == handlers_.end() || !h->second) {
        warnOnce("no handler for clip event '" + e.handler + "'");
        continue;
      }
      // A copy: the handler may register another under the same name.
      auto handler = h->second;
      handler(AnimationEvent{e.handler, e.intArg, e.stringArg, s.name, layer});
    }
  }
}

bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
  using Op = AnimatorController::ConditionOp;
  for (const auto& c : t.conditions) {
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const auto type = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type;
    const float number = type == ParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.op) {
      case Op::IsTrue:
      case Op::Triggered:
        ok = v.b;
        break;
      case Op::IsFalse:
        ok = !v.b;
        break;
      case Op::Greater:
        ok = number > c.value;
        break;
      case Op::Less:
        ok = number < c.value;
        break;
      case Op::Equals:
        // Thresholds are floats, so for an Int the threshold is rounded and compared as an
        // integer: 2.9999 counts as 3.
        ok = type == ParameterType::Int ? v.i == static_cast<int>(std::lround(c.value))
                                        : number == c.value;
        break;
      case Op::NotEquals:
        ok = type == ParameterType::Int ? v.i != static_cast<int>(std::lround(c.value))
                                        : number != c.value;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Called only for the transition taken, so a trigger stays up while another condition or the exit
// time fails. A trigger tested with IsTrue is left set.
void Animator::consumeTriggers(const AnimatorController::Transition& t) {
  for (const auto& c : t.conditions) {
    if (c.op == AnimatorController::ConditionOp::Triggered) {
      values_[static_cast<std::size_t>(c.parameter)].b = false;
    }
  }
}

bool Animator::checkTransitions(int layer, double previousTime) {
  LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  const auto& layerDef = controller_->layers()[static_cast<std::size_t>(layer)];
  const auto& source = stateDef(layer, r.current.state);
  // Moved by the slack like the event windows.
  const double now = r.current.time + kTimeSlack;
  previousTime += kTimeSlack;
  // The order of the list is the priority: the first transition that passes is taken and the rest
  // are not looked at.
  for (const auto& t : layerDef.transitions) {
    const bool fromAny = t.from == AnimatorController::Transition::kAnyState;
    if (!fromAny && t.from != r.current.state) continue;
    if (fromAny && t.to == r.current.state && !t.canTransitionToSelf) continue;
    if (t.hasExitTime) {
      const double exitAt = t.exitTime;
      bool reached;
      if (source.loop) {
        // The first pass's exit point after the previous time, if this update reached it.
        const double pass = std::max(0.0, std::floor(previousTime - exitAt) + 1.0);
        // With exit time 0.75, a move from 1.7 to 1.8 gives pass 1 and an exit at 1.75, so it is
        // reached. The clamp to 0 keeps an exit time of 1.5 from being taken at 0.5.
        reached = exitAt + pass <= now && exitAt + pass > previousTime;
      } else {
        // Stays true once passed, so conditions may come true later; in a loop they must hold in
        // the update that crosses the exit point.
        reached = now >= exitAt;
      }
      if (!reached) continue;
    }
    if (!conditionsHold(t)) continue;
    consumeTriggers(t);
    startFade(layer, t.to, t.duration * source.length, t.offset);
    return true;
  }
  return false;
}

void Animator::sendPose() {
  if (!sinkExplicit_ && (!sinkSearched_ || (sink_ && !sinkLife_.alive()))) {
    sinkSearched_ = true;
    sink_ = gameObject().getInChildren<PoseSink>(true);
    auto* c = dynamic_cast<Component*>(sink_);
    sinkLife_ = c ? c->handle() : Handle<Component>{};
  }
  if (!sink_ || !sinkLife_.alive()) return;
  // poses_ is kept between frames, so each field below is written every time, or an old fade would
  // linger in next and blend.
  poses_.resize(layers_.size());
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    const LayerRun& r = layers_[l];
    LayerPose& p = poses_[l];
    const int layer = static_cast<int>(l);
    const auto& cur = stateDef(layer, r.current.state);
    p.weight = r.weight;
    p.current = ClipSample{cur.clip, static_cast<float>(r.current.time), cur.loop};
    p.fading = r.fading;
    if (r.fading) {
      const auto& nxt = stateDef(layer, r.next.state);
      p.next = ClipSample{nxt.clip, static_cast<float>(r.next.time), nxt.loop};
      p.blend = std::clamp(static_cast<float>(r.fadeElapsed / r.fadeDuration), 0.0f, 1.0f);
    } else {
      p.next = {};
      p.blend = 0.0f;
    }
  }
  sink_->applyAnimatorPose(poses_);
}

}  // namespace engine
