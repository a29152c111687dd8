/*
 * Builds a read-only controller from JSON and refuses a bad one whole. Loading passes the asset's
 * text to the text parser, and that passes a JSON tree to fromJson, where all the checking is
 * done. Parameters are read first, then each layer's states, then its transitions, because later
 * parts name earlier ones and those names are turned into indexes on the spot. A broken rule
 * throws, and a single catch turns that into a log line and a null result, so callers must test
 * for null.
 */
#include "engine/anim/animator_controller.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_cache.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

namespace engine {
namespace {

using json = nlohmann::json;

// Being noreturn, it lets the lookup functions below end in a call to it without returning a
// value. What it throws is caught in fromJson, so call it only from code that runs inside that try
// block.
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what);
}

// On a value that is not an object, find gives end(), so a string or number where an object
// belongs is reported as a missing key. The reference points into the given object and must not
// outlive it.
const json& member(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) fail(std::string("missing \"") + key + "\"");
  return *it;
}

std::string stringOf(const json& object, const char* key) {
  const json& v = member(object, key);
  if (!v.is_string()) fail(std::string("\"") + key + "\" must be a string");
  return v.get<std::string>();
}

// An absent key and an explicit null both give the fallback; a value that cannot be converted is
// an error. Numbers convert between kinds, so 2.7 read as an int becomes 2.
template <class T>
T valueOr(const json& object, const char* key, T fallback) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  try {
    return it->get<T>();
  } catch (const json::exception&) {
    fail(std::string("\"") + key + "\" has the wrong type");
  }
}

AnimatorController::ParameterType parameterType(const std::string& name) {
  using T = AnimatorController::ParameterType;
  if (name == "bool") return T::Bool;
  if (name == "float") return T::Float;
  if (name == "int") return T::Int;
  if (name == "trigger") return T::Trigger;
  fail("unknown parameter type \"" + name + "\"");
}

AnimatorController::ConditionOp conditionOp(const std::string& op) {
  using Op = AnimatorController::ConditionOp;
  if (op == "true") return Op::IsTrue;
  if (op == "false") return Op::IsFalse;
  if (op == ">") return Op::Greater;
  if (op == "<") return Op::Less;
  if (op == "==") return Op::Equals;
  if (op == "!=") return Op::NotEquals;
  if (op == "trigger") return Op::Triggered;
  fail("unknown condition \"" + op + "\"");
}

}  // namespace

// Also used while the layer is still being filled, to find duplicates. States are only appended
// during parsing, so an index handed out stays right.
int AnimatorController::Layer::stateIndex(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::parameterIndex(std::string_view name) const {
  auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

std::shared_ptr<const AnimatorController> AnimatorController::fromJson(const json& root,
                                                                       const std::string& origin) {
  auto c = std::make_shared<AnimatorController>();
  try {
    if (!root.is_object()) fail("the top level must be an object");
    if (auto it = root.find("parameters"); it != root.end()) {
      for (const json& p : *it) {
        Parameter param;
        param.name = stringOf(p, "name");
        param.type = parameterType(stringOf(p, "type"));
        switch (param.type) {
          case ParameterType::Bool:
            param.defaultBool = valueOr(p, "default", false);
            break;
          case ParameterType::Float:
            param.defaultFloat = valueOr(p, "default", 0.0f);
            break;
          case ParameterType::Int:
            param.defaultInt = valueOr(p, "default", 0);
            break;
          // A trigger has no default, so a "default" key on one is ignored.
          case ParameterType::Trigger:
            break;
        }
        if (c->parameterIndex_.count(param.name)) fail("parameter \"" + param.name + "\" twice");
        // Must come before the push_back: the size is still the index the parameter is about to
        // get, and its name has not been moved away yet.
        c->parameterIndex_.emplace(param.name, static_cast<int>(c->parameters_.size()));
        c->parameters_.push_back(std::move(param));
      }
    }

    const json& layers = member(root, "layers");
    if (!layers.is_array() || layers.empty()) fail("\"layers\" must be a non-empty array");
    for (const json& l : layers) {
      Layer layer;
      // Counts the layers already finished, so an unnamed first layer is called "Layer 0".
      layer.name = valueOr<std::string>(l, "name", "Layer " + std::to_string(c->layers_.size()));
      layer.weight = std::clamp(valueOr(l, "weight", 1.0f), 0.0f, 1.0f);
      const std::string where = "layer \"" + layer.name + "\": ";

      const json& states = member(l, "states");
      if (!states.is_array() || states.empty())
        fail(where + "\"states\" must be a non-empty array");
      for (const json& s : states) {
        State state;
        state.name = stringOf(s, "name");
        if (layer.stateIndex(state.name) >= 0) fail(where + "state \"" + state.name + "\" twice");
        state.clip = valueOr<std::string>(s, "clip", "");
        state.length = valueOr(s, "length", 1.0f);
        // Written as a negation so that NaN fails too. Event times in seconds are divided by this
        // length below, so zero must not get through.
        if (!(state.length > 0.0f))
          fail(where + "state \"" + state.name + "\": length must be > 0");
        state.loop = valueOr(s, "loop", false);
        state.speed = valueOr(s, "speed", 1.0f);
        if (auto sp = valueOr<std::string>(s, "speedParameter", ""); !sp.empty()) {
          // Only parameters already read can be found, which is why they are parsed before the
          // layers.
          state.speedParameter = c->parameterIndex(sp);
          if (state.speedParameter < 0 ||
              c->parameters_[static_cast<std::size_t>(state.speedParameter)].type !=
                  ParameterType::Float) {
            fail(where + "speedParameter \"" + sp + "\" is not a float parameter");
          }
        }
        if (auto it = s.find("events"); it != s.end()) {
          for (const json& e : *it) {
            ClipEvent ev;
            ev.handler = stringOf(e, "handler");
            // Event times are stored as a fraction of the clip: 0.5 seconds in a clip of length 2
            // becomes 0.25. When both keys are present, "seconds" wins over "time".
            if (e.contains("seconds")) {
              ev.time = valueOr(e, "seconds", 0.0f) / state.length;
            } else {
              ev.time = valueOr(e, "time", 0.0f);
            }
            // An event placed past the end moves to the end: 3 seconds in a clip of length 2 gives
            // 1.5, stored as 1.
            ev.time = std::clamp(ev.time, 0.0f, 1.0f);
            ev.intArg = valueOr(e, "int", 0);
            ev.stringArg = valueOr<std::string>(e, "string", "");
            state.events.push_back(std::move(ev));
          }
          // Stable, so events at the same time keep their order in the file.
          std::stable_sort(state.events.begin(), state.events.end(),
                           [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        }
        if (auto it = s.find("behaviours"); it != s.end()) {
          for (const json& b : *it) {
            BehaviourRef ref;
            ref.name = stringOf(b, "name");
            // A copy of its own, since the JSON tree may be gone once parsing ends; without
            // "params" it is an empty object.
            ref.params = std::make_shared<const json>(b.value("params", json::object()));
            state.behaviours.push_back(std::move(ref));
          }
        }
        layer.states.push_back(std::move(state));
      }

      const std::string defaultName = valueOr<std::string>(l, "defaultState", layer.states[0].name);
      layer.defaultState = layer.stateIndex(defaultName);
      if (layer.defaultState < 0) fail(where + "no default state \"" + defaultName + "\"");

      // Collected apart so that any-state transitions can be put ahead of the others, whatever
      // their order in the file.
      std::vector<Transition> fromAny;
      std::vector<Transition> fromStates;
      if (auto it = l.find("transitions"); it != l.end()) {
        for (const json& t : *it) {
          Transition tr;
          const std::string from = stringOf(t, "from");
          const std::string to = stringOf(t, "to");
          // "any" is reserved as a source: a state of that name can be a target, but no transition
          // can start from it alone.
          tr.from = from == "any" ? Transition::kAnyState : layer.stateIndex(from);
          if (from != "any" && tr.from < 0)
            fail(where + "transition from unknown \"" + from + "\"");
          tr.to = layer.stateIndex(to);
          if (tr.to < 0) fail(where + "transition to unknown \"" + to + "\"");
          // Giving "exitTime" is enough to switch it on; an explicit "hasExitTime": false still
          // wins.
          tr.hasExitTime = valueOr(t, "hasExitTime", t.contains("exitTime"));
          // Limited only from below, so an exit time above 1 is kept, unlike the offset.
          tr.exitTime = std::max(valueOr(t, "exitTime", 1.0f), 0.0f);
          tr.duration = std::max(valueOr(t, "duration", 0.0f), 0.0f);
          tr.offset = std::clamp(valueOr(t, "offset", 0.0f), 0.0f, 1.0f);
          tr.canTransitionToSelf = valueOr(t, "canTransitionToSelf", false);
          if (auto cs = t.find("conditions"); cs != t.end()) {
            for (const json& cj : *cs) {
              Condition cond;
              const std::string pname = stringOf(cj, "parameter");
              cond.parameter = c->parameterIndex(pname);
              if (cond.parameter < 0)
                fail(where + "condition on unknown parameter \"" + pname + "\"");
              const ParameterType type =
                  c->parameters_[static_cast<std::size_t>(cond.parameter)].type;
              std::string op = valueOr<std::string>(cj, "op", "");
              // A condition on a float or int must name its operator: the "true" filled in here
              // fails the check below.
              if (op.empty()) op = type == ParameterType::Trigger ? "trigger" : "true";
              cond.op = conditionOp(op);
              cond.value = valueOr(cj, "value", 0.0f);
              const bool boolOp = cond.op == ConditionOp::IsTrue || cond.op == ConditionOp::IsFalse;
              // Bools take "true" and "false", triggers only "trigger", floats and ints the four
              // comparisons; ">" on a bool rejects the whole controller.
              const bool fits = type == ParameterType::Bool ? boolOp
                                : type == ParameterType::Trigger
                                    ? cond.op == ConditionOp::Triggered
                                    : !boolOp && cond.op != ConditionOp::Triggered;
              if (!fits) fail(where + "condition \"" + op + "\" does not suit \"" + pname + "\"");
              tr.conditions.push_back(cond);
            }
          }
          // With neither, nothing would say when the transition may start.
          if (tr.conditions.empty() && !tr.hasExitTime) {
            fail(where + "transition " + from + " -> " + to + " needs a condition or an exit time");
          }
          (tr.from == Transition::kAnyState ? fromAny : fromStates).push_back(std::move(tr));
        }
      }
      // File order holds within each group: A to B, any to C, B to A is stored as any to C, A to
      // B, B to A.
      layer.transitions = std::move(fromAny);
      layer.transitions.insert(layer.transitions.end(), fromStates.begin(), fromStates.end());
      c->layers_.push_back(std::move(layer));
    }
  } catch (const std::exception& e) {
    // Exceptions from the JSON library derive from std::exception and end here too, for example
    // when a key is looked up in the wrong kind of value.
    logError("animator controller " + origin + ": " + e.what());
    return nullptr;
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::fromText(const std::string& text,
                                                                       const std::string& origin) {
  // The false makes a syntax error come back as a discarded value instead of an exception; this
  // call is outside fromJson's try block.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    logError("animator controller " + origin + ": not valid JSON");
    return nullptr;
  }
  return fromJson(root, origin);
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& assetPath) {
  // The callback gives null both for text that cannot be read and for text that does not parse.
  // The path doubles as the origin, so log lines name the asset.
  return AssetCache::get<AnimatorController>(assetPath, [](const std::string& path) {
    auto text = Resources::loadText(path);
    return text ? fromText(*text, path) : nullptr;
  });
}

}  // namespace engine
