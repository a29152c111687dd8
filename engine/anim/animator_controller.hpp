#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The content of an animation state machine, shared by every Animator that uses it. Read from
// JSON (see assets/anim/README.md for the format); immutable once read.
class AnimatorController {
 public:
  enum class ParameterType { Bool, Float, Int, Trigger };

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
  };

  struct ClipEvent {
    float time = 0.0f;  // normalized, 0..1 of the clip
    std::string handler;
    int intArg = 0;
    std::string stringArg;
  };

  struct BehaviourRef {
    std::string name;
    // Handed to the behaviour's factory; shared so this header needs only the JSON's name.
    std::shared_ptr<const nlohmann::json> params;
  };

  struct State {
    std::string name;
    std::string clip;     // empty: a state that shows nothing (lower layers show through)
    float length = 1.0f;  // seconds of the clip at speed 1
    bool loop = false;
    float speed = 1.0f;
    int speedParameter = -1;        // a float parameter multiplying the speed, or -1
    std::vector<ClipEvent> events;  // by time
    std::vector<BehaviourRef> behaviours;
  };

  enum class ConditionOp { IsTrue, IsFalse, Greater, Less, Equals, NotEquals, Triggered };

  struct Condition {
    int parameter = -1;
    ConditionOp op = ConditionOp::IsTrue;
    float value = 0.0f;
  };

  struct Transition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalized time of the source
    float duration = 0.0f;             // normalized to the source state's length
    float offset = 0.0f;               // normalized start time of the destination
    bool canTransitionToSelf = false;  // "any" transitions only
  };

  struct Layer {
    std::string name;
    float weight = 1.0f;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;  // "any" ones first, then in file order
    int stateIndex(std::string_view name) const;
  };

  // Reads a controller; on malformed content logs one line naming `origin` and returns null.
  static std::shared_ptr<const AnimatorController> fromJson(const nlohmann::json& json,
                                                            const std::string& origin);
  static std::shared_ptr<const AnimatorController> fromText(const std::string& text,
                                                            const std::string& origin);
  // A content file by resource path ("anim/humanoid.controller.json"), read once and shared;
  // null (logged) when missing or bad.
  static std::shared_ptr<const AnimatorController> load(const std::string& assetPath);

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  int parameterIndex(std::string_view name) const;

 private:
  std::vector<Parameter> parameters_;
  std::map<std::string, int, std::less<>> parameterIndex_;
  std::vector<Layer> layers_;
};

}  // namespace engine
