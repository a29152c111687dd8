#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/animator_state_info.hpp"
#include "engine/anim/pose_sink.hpp"
#include "engine/anim/state_behaviour.hpp"
#include "engine/core/component.hpp"

namespace engine {

// A clip event as its handler receives it.
struct AnimationEvent {
  std::string_view name;
  int intArg = 0;
  std::string_view stringArg;
  std::string_view state;
  int layer = 0;
};

// The animation state machine of one model, run by the AnimationService once per frame after
// the tweens and before lateUpdate. That update moves every layer's clip time, raises the clip
// events its window crossed (once per pass of a looping clip, in time order, an event at the
// start time when the state is entered), calls the state behaviours, follows the
// controller's transitions and hands the pose to the model (a PoseSink on this object or a
// child). Requests made by play and crossFade take effect at the layer's next update, so the
// current state reads unchanged until then. Unknown parameters, states and layers log a
// warning and are ignored. Main thread only.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // A controller from a content file under assets/; false (logged) when it cannot be read.
  bool loadController(const std::string& assetPath);
  // Starts over from the defaults of the new controller (null: the animator does nothing).
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void setBool(std::string_view name, bool value);
  void setFloat(std::string_view name, float value);
  void setInteger(std::string_view name, int value);
  // A trigger stays set until a transition uses it or it is reset.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool getBool(std::string_view name) const;  // triggers read as set or not
  float getFloat(std::string_view name) const;
  int getInteger(std::string_view name) const;
  bool hasParameter(std::string_view name) const;

  // Jumps to a state (restarting it when it is the current one) at a normalized time.
  void play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
  // Blends from the current state to another over `normalizedDuration` times the current
  // state's length. A cross-fade asked for during another finishes that one first.
  void crossFade(std::string_view state, float normalizedDuration, int layer = 0);

  AnimatorStateInfo currentState(int layer = 0) const;
  // The state being faded to; invalid when not in a transition.
  AnimatorStateInfo nextState(int layer = 0) const;
  bool isInTransition(int layer = 0) const;
  bool hasState(std::string_view state, int layer = 0) const;
  int layerCount() const;
  float layerWeight(int layer) const;
  void setLayerWeight(int layer, float weight);

  // Multiplies every clip's speed; 0 freezes the model (times, events, transitions).
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  // Every parameter back to its default and every layer to its default state at time 0,
  // entered again at the next update; pending requests are dropped. A play or crossFade asked
  // for before that update replaces entering the default state, so the default state's enter
  // behaviours cannot undo parameters set together with the request. Called from an event or
  // a behaviour, it (like setController) takes effect when the update ends.
  void rebind();

  // The handler of clip events of this name, replacing an earlier one.
  void onEvent(std::string name, std::function<void(const AnimationEvent&)> handler);
  // The factory of state behaviours of this name, for this animator.
  void registerBehaviour(std::string name, StateBehaviourFactory factory);
  // Called at every animation update after the states moved, with the frame's time; a model
  // that moves itself by its animation does it here (our clips carry no root motion).
  void setRootMotionHandler(std::function<void(float dt)> handler);
  // The model to pose; by default the first PoseSink found on this object or its children.
  void setPoseSink(PoseSink* sink);

  // One animation update; called by the AnimationService.
  void advance(float dt);

 private:
  struct StateRun {
    int state = -1;
    double time = 0.0;  // normalized; double so long-looping idles keep their precision
    bool entered = false;
  };
  struct Request {
    int state = -1;
    float normalizedTime = 0.0f;  // play
    float duration = 0.0f;        // crossFade, normalized
    bool fade = false;
  };
  struct LayerRun {
    StateRun current;
    StateRun next;
    bool fading = false;
    double fadeElapsed = 0.0;   // seconds; double so that frames add up exactly enough
    float fadeDuration = 0.0f;  // seconds
    bool needsEnter = true;     // the current state has not been entered yet
    float weight = 1.0f;
    std::optional<Request> pending;
  };
  struct Value {
    bool b = false;
    float f = 0.0f;
    int i = 0;
  };

  void resetRuntime();
  int parameter(std::string_view name, AnimatorController::ParameterType type) const;
  const AnimatorController::State& stateDef(int layer, int state) const;
  AnimatorStateInfo info(int layer, const StateRun& run) const;
  float stateSpeed(const AnimatorController::State& s) const;

  void advanceLayer(int layer, float dt);
  // A request for a state of a layer; none (and a warning) when there is no such state.
  std::optional<Request> requestFor(std::string_view state, int layer) const;
  void applyRequest(int layer, const Request& request);
  void startFade(int layer, int toState, float durationSeconds, float offset);
  void enter(int layer, StateRun& run);
  void exit(int layer, const StateRun& run);
  // Moves a state's time and raises the events in the window it crossed.
  void moveState(int layer, StateRun& run, float dt, double& previousTime);
  void raiseEvents(int layer, const StateRun& run, double from, double to, bool includeFrom);
  void finishFade(int layer);
  bool checkTransitions(int layer, double previousTime);
  bool conditionsHold(const AnimatorController::Transition& t) const;
  void consumeTriggers(const AnimatorController::Transition& t);
  void sendPose();
  void warnOnce(const std::string& what) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<LayerRun> layers_;
  float speed_ = 1.0f;
  bool updating_ = false;
  bool rebindAfterUpdate_ = false;
  // A controller set from a callback during the update, taken at its end.
  std::optional<std::shared_ptr<const AnimatorController>> controllerAfterUpdate_;

  std::map<std::string, std::function<void(const AnimationEvent&)>, std::less<>> handlers_;
  std::map<std::string, StateBehaviourFactory, std::less<>> factories_;
  // Behaviour instances by (layer, state); made on the first entry of the state.
  std::map<std::pair<int, int>, std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;
  std::function<void(float)> rootMotion_;

  PoseSink* sink_ = nullptr;
  Handle<Component> sinkLife_;
  bool sinkExplicit_ = false;
  bool sinkSearched_ = false;
  std::vector<LayerPose> poses_;

  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
